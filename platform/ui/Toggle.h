// Toggle.h: an on/off widget that flips when clicked.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Interactive.h"
#include "platform/ui/UiEvent.h"

namespace UI {

class Text;

/// Flips on each click. The check mark graphic, when set, is enabled exactly while the toggle is
/// on, and the state label, when set, says which state it is in. OnValueChanged gets the new state
/// whenever it changes (not when set to the same value).
class Toggle : public Interactive {
public:
    Toggle() = default;
    /// The copy starts without handlers (see UiEvent).
    Toggle(const Toggle& other)
        : Interactive(other),
          isOn_(other.isOn_),
          graphic_(other.graphic_),
          label_(other.label_),
          onText_(other.onText_),
          offText_(other.offText_) {}

    bool IsOn() const { return isOn_; }
    void IsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void CheckGraphic(Graphic* g);
    /// A text that shows `onText` while the toggle is on and `offText` while it is off.
    void StateLabel(Text* label, std::string onText, std::string offText);
    Text* StateLabel() const { return label_.Get(); }

    void OnPointerClick() override { IsOn(!isOn_); }
    void OnCloned(const CloneMap& map) override;

private:
    void ShowState();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<Text> label_;
    std::string onText_, offText_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace UI
