// PointerTracker.cpp: touch and mouse ownership of the primary pointer, and the unit change.
#include "platform/core/PointerTracker.h"

// Merges touch and mouse events into one stream of pointer events, with owner_ deciding whose
// events pass. A Down is accepted only while nobody owns the pointer, and the owner's Up or a
// Release frees it. Accepted touch and mouse events go through Make, which converts them to pixels
// and remembers them in last_.
void PointerTracker::SetSurface(float width, float height, int pixelsWide, int pixelsHigh) {
    sx_ = width > 0 ? static_cast<float>(pixelsWide) / width : 1.0f;
    sy_ = height > 0 ? static_cast<float>(pixelsHigh) / height : 1.0f;
    pixelsHigh_ = static_cast<float>(pixelsHigh);
}

PointerEvent PointerTracker::Make(PointerEvent::Kind kind, float x, float y) {
    // With scales of 2 and a height of 600 pixels, the point (10, 20) becomes (20, 560).
    const Vector2 p = ToPixels(x, y);
    last_ = {kind, p.x, p.y};
    return last_;
}

std::optional<PointerEvent> PointerTracker::TouchStart(long id, float x, float y) {
    if (owner_ != Owner::None) return std::nullopt;
    owner_ = Owner::Touch;
    touch_ = id;
    return Make(PointerEvent::Kind::Down, x, y);
}

std::optional<PointerEvent> PointerTracker::TouchMove(long id, float x, float y) {
    // touch_ keeps its old id after a lift, so the owner check is needed too.
    if (owner_ != Owner::Touch || id != touch_) return std::nullopt;
    return Make(PointerEvent::Kind::Move, x, y);
}

std::optional<PointerEvent> PointerTracker::TouchEnd(long id, float x, float y) {
    if (owner_ != Owner::Touch || id != touch_) return std::nullopt;
    owner_ = Owner::None;
    return Make(PointerEvent::Kind::Up, x, y);
}

std::optional<PointerEvent> PointerTracker::MouseDown(float x, float y) {
    if (owner_ != Owner::None) return std::nullopt;
    owner_ = Owner::Mouse;
    return Make(PointerEvent::Kind::Down, x, y);
}

std::optional<PointerEvent> PointerTracker::MouseMove(float x, float y) {
    // Only a touch blocks moves; with no owner they pass as hovering.
    if (owner_ == Owner::Touch) return std::nullopt;
    return Make(PointerEvent::Kind::Move, x, y);
}

std::optional<PointerEvent> PointerTracker::MouseUp(float x, float y) {
    if (owner_ != Owner::Mouse) return std::nullopt;
    owner_ = Owner::None;
    return Make(PointerEvent::Kind::Up, x, y);
}

std::optional<PointerEvent> PointerTracker::Release() {
    if (owner_ == Owner::None) return std::nullopt;
    owner_ = Owner::None;
    // Only the kind changes, so the Up carries the last reported pixel position.
    last_.kind = PointerEvent::Kind::Up;
    return last_;
}
