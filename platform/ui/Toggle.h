// Toggle.h: an on/off widget that flips when clicked.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Interactive.h"
#include "platform/ui/UiEvent.h"

namespace UI {

/// Flips on each click. The check mark graphic, when set, is enabled exactly while the toggle is
/// on. OnValueChanged gets the new state whenever it changes (not when set to the same value).
class Toggle : public Interactive {
public:
    Toggle() = default;
    /// The copy starts without handlers (see UiEvent).
    Toggle(const Toggle& other)
        : Interactive(other), isOn_(other.isOn_), graphic_(other.graphic_) {}

    bool IsOn() const { return isOn_; }
    void IsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void CheckGraphic(Graphic* g);

    void OnPointerClick() override { IsOn(!isOn_); }
    void OnCloned(const CloneMap& map) override;

private:
    void ShowState();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace UI
