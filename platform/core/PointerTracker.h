// PointerTracker.h: the one primary pointer from a window system's touches and mouse.
#pragma once

#include <optional>

#include "platform/core/Input.h"
#include "platform/math/Vector2.h"

/// Window systems report positions in their own units (a browser: CSS pixels) from the top-left
/// of the surface; the engine wants drawable pixels from the bottom-left. The first touch that
/// goes down while nothing is held becomes the pointer until it lifts or is cancelled; other
/// fingers, and the mouse while a finger is down, are ignored (and the other way round), so a
/// second finger never moves or releases the pointer.
class PointerTracker {
public:
    /// The surface is `width` x `height` in event units and `pixelsWide` x `pixelsHigh` drawable
    /// pixels (a browser: CSS size and canvas size, which differ by the device pixel ratio).
    void SetSurface(float width, float height, int pixelsWide, int pixelsHigh);

    std::optional<PointerEvent> TouchStart(long id, float x, float y);
    std::optional<PointerEvent> TouchMove(long id, float x, float y);
    /// A lifted or cancelled touch; the pointer is released where it was last seen.
    std::optional<PointerEvent> TouchEnd(long id, float x, float y);

    std::optional<PointerEvent> MouseDown(float x, float y);
    /// Moves are passed on only while no finger holds the pointer.
    std::optional<PointerEvent> MouseMove(float x, float y);
    std::optional<PointerEvent> MouseUp(float x, float y);

    /// Where a point in event units lies in drawable pixels from the bottom-left.
    Vector2 ToPixels(float x, float y) const { return Vector2(x * sx_, pixelsHigh_ - y * sy_); }

    /// Forgets the pointer (the page lost focus): a held pointer is released at its last place.
    std::optional<PointerEvent> Release();

private:
    enum class Owner { None, Touch, Mouse };
    PointerEvent Make(PointerEvent::Kind kind, float x, float y);

    Owner owner_ = Owner::None;
    long touch_ = 0;
    PointerEvent last_{};
    float sx_ = 1, sy_ = 1;
    float pixelsHigh_ = 0;
};
