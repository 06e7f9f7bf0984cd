// FrameRenderer.h: something that turns a draw list into pixels without owning a window.
#pragma once

#include <string>

#include "platform/core/Image.h"
#include "platform/math/Vector2Int.h"

struct DrawList;

/// A renderer a windowless backend can hand its frames to (the GPU renderer in an offscreen
/// context), so headless runs still make pictures.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    /// Draws the list into a picture of `size` pixels. A failure is logged, never thrown: the
    /// frame loop goes on.
    virtual void Draw(const DrawList& list, Vector2Int size) = 0;
    /// The last drawn picture, rows from the top; false before the first Draw.
    virtual bool ReadPixels(Image& out) = 0;
    /// Draw calls the last Draw issued.
    virtual int DrawCalls() const = 0;
};
