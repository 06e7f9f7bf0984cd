// Button.h: a widget that runs its handlers when clicked.
#pragma once

#include "platform/ui/Interactive.h"
#include "platform/ui/UiEvent.h"

namespace UI {

/// Clicked when the pointer is pressed and released over it (both over the same button, in one
/// frame or across frames). Handlers run in the frame's UI dispatch (see EventSystem).
class Button : public Interactive {
public:
    Button() = default;
    /// The copy starts without handlers (see UiEvent).
    Button(const Button& other) : Interactive(other) {}

    UiEvent<>& OnClick() { return onClick_; }
    /// Runs the handlers as a click does; nothing while not interactable.
    void Press();
    void OnPointerClick() override { Press(); }

private:
    UiEvent<> onClick_;
};

}  // namespace UI
