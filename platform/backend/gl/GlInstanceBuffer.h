// GlInstanceBuffer.h: the per-instance data of instanced mesh draws, in one shared buffer.
#pragma once

#include <vector>

#include "platform/backend/gl/GlObjectOwner.h"

struct MeshDraw;

/// One buffer refilled for every instanced draw: each instance's model matrix, colour and main
/// texture scale and offset, read by the mesh programs' a_model0..3, a_instColor and a_instST.
class GlInstanceBuffer : GlObjectOwner {
public:
    using GlObjectOwner::GlObjectOwner;
    ~GlInstanceBuffer();

    /// Makes the buffer (once the entry points are loaded).
    void Create();
    /// Points the per-instance attributes of the bound vertex array at the buffer.
    void Attach() const;
    /// Uploads one instance for each of `items`, in their order.
    void Fill(const std::vector<const MeshDraw*>& items);

private:
    unsigned vbo_ = 0;
    std::vector<float> data_;  // kept between draws for its capacity
};
