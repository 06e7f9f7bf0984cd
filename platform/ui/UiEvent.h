// UiEvent.h: the widgets' name for the engine's multicast event.
#pragma once

#include "platform/core/Event.h"

namespace UI {

/// A widget's list of handlers (OnClick, OnValueChanged, ...): the same type as every other
/// event, see Event.
template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace UI
