// Slider.cpp: value constraints, pointer following and the fill/handle layout.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace UI {

namespace {
// Keeps a number inside a range and shows it by moving anchors. A change of value or bounds goes
// through Set, which constrains, stores, redoes the layout and then raises the event if asked.
// Pointer input gets there through FollowPointer, NormalizedValue and Value, while direction and
// rectangle setters only redo the layout.
void CheckFinite(float v, const char* what) {
    if (!std::isfinite(v))
        throw ContentError(std::string("slider ") + what + " must be a finite number");
}
}  // namespace

Slider::Slider(const Slider& other)
    : Interactive(other),
      min_(other.min_),
      max_(other.max_),
      whole_(other.whole_),
      value_(other.value_),
      direction_(other.direction_),
      fill_(other.fill_),
      handle_(other.handle_) {}

float Slider::Constrain(float v) const {
    // std::clamp needs the lower bound first, so swapped bounds are ordered here: with min 10 and
    // max 0, 12 becomes 10.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::nearbyint(v) : v;
}

void Slider::Set(float v, bool notify) {
    // NaN would pass through std::clamp unchanged; infinities are let through and end at a bound.
    if (std::isnan(v)) throw ContentError("slider value must be a number");
    float c = Constrain(v);
    bool changed = c != value_;
    value_ = c;
    // Needed even for an unchanged value, since a new bound shifts its normalised position: 8 sits
    // at 0.8 in 0..10 but at a third in 7..10. Handlers run after it and see the finished layout.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::Value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::MinValue(float v) {
    CheckFinite(v, "minimum");
    min_ = v;
    Set(value_, true);
}

void Slider::MaxValue(float v) {
    CheckFinite(v, "maximum");
    max_ = v;
    Set(value_, true);
}

void Slider::WholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    if (min_ == max_) return 0;
    // Swapped bounds work because both differences change sign: min 10, max 0 and value 7.5 give
    // -2.5 / -10 = 0.25.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::NormalizedValue(float t) {
    if (std::isnan(t)) throw ContentError("slider value must be a number");
    Value(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SlideDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::FillRect(UiRect* rt) {
    fill_ = rt;
    UpdateVisuals();
}

void Slider::HandleRect(UiRect* rt) {
    handle_ = rt;
    UpdateVisuals();
}

int Slider::AxisIndex() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    int axis = AxisIndex();
    float n = NormalizedValue();
    if (UiRect* f = fill_.Get()) {
        Vector2 lo(0, 0), hi(1, 1);
        // For n = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed; the other axis stays at
        // 0..1.
        if (Reversed())
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        f->AnchorMin(lo);
        f->AnchorMax(hi);
    }
    if (UiRect* h = handle_.Get()) {
        Vector2 lo(0, 0), hi(1, 1);
        lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
        h->AnchorMin(lo);
        h->AnchorMax(hi);
    }
}

void Slider::FollowPointer(const Vector2& screen) {
    const UiRect* area = nullptr;
    // Measured against the parent because the handle itself moves with the value.
    if (UiRect* h = handle_.Get()) area = h->ParentRect();
    if (!area)
        if (UiRect* f = fill_.Get()) area = f->ParentRect();
    if (!area) area = GetUiRect();
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(screen, local)) return;
    ::Rect r = area->GetRect();
    int axis = AxisIndex();
    float size = axis == 0 ? r.width : r.height;
    if (!(size > 0)) return;
    // Local points are relative to the pivot, so the minimum edge is subtracted: with width 200
    // and minimum -100, a pointer at 50 gives 150 / 200 = 0.75.
    float t = std::clamp((local[axis] - r.Min()[axis]) / size, 0.0f, 1.0f);
    NormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnCloned(const CloneMap& map) {
    Interactive::OnCloned(map);
    map.Remap(fill_);
    map.Remap(handle_);
}

}  // namespace UI
