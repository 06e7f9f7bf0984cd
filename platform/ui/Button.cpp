// Button.cpp: clicks.
#include "platform/ui/Button.h"

namespace UI {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace UI
