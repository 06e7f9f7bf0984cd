// Slider.h: a widget that picks a number in a range by dragging along it.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Interactive.h"
#include "platform/ui/UiEvent.h"

namespace UI {

class UiRect;

/// A value between MinValue and MaxValue (either may be the larger), rounded to whole numbers
/// when WholeNumbers is set. Pressing and dragging sets the value from the pointer's position
/// along the slide area: the parent rectangle of the handle (else of the fill, else the
/// slider's own). The fill rectangle's anchors span 0..NormalizedValue and the handle's
/// anchors sit at NormalizedValue along the direction, so the layout shows the value.
/// OnValueChanged gets the new value whenever it changes.
class Slider : public Interactive {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    /// The copy starts without handlers (see UiEvent).
    Slider(const Slider& other);

    float MinValue() const { return min_; }
    /// Re-clamps the value (notifying when it changes). Non-finite bounds throw ContentError.
    void MinValue(float v);
    float MaxValue() const { return max_; }
    void MaxValue(float v);
    bool WholeNumbers() const { return whole_; }
    void WholeNumbers(bool on);
    float Value() const { return value_; }
    /// Clamped into the range (and rounded, half to even, with WholeNumbers). NaN throws
    /// ContentError.
    void Value(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 from MinValue to MaxValue (0 when the range is empty).
    float NormalizedValue() const;
    void NormalizedValue(float t);
    Direction SlideDirection() const { return direction_; }
    void SlideDirection(Direction d);
    UiRect* FillRect() const { return fill_.Get(); }
    void FillRect(UiRect* rt);
    UiRect* HandleRect() const { return handle_.Get(); }
    void HandleRect(UiRect* rt);
    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(const Vector2& screen) override { FollowPointer(screen); }
    void OnDrag(const Vector2& screen) override { FollowPointer(screen); }
    void OnCloned(const CloneMap& map) override;

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void FollowPointer(const Vector2& screen);
    void UpdateVisuals();
    int AxisIndex() const;
    bool Reversed() const;

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<UiRect> fill_;
    Ref<UiRect> handle_;
    UiEvent<float> onValueChanged_;
};

}  // namespace UI
