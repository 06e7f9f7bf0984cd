// Input.h: the primary pointer (mouse button 0 or the first touch), polled once per frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

/// One raw pointer event from a backend or a test script. Positions are pixels from the
/// bottom-left of the window.
struct PointerEvent {
    enum class Kind { Move, Down, Up };
    Kind kind = Kind::Move;
    float x = 0;
    float y = 0;
};

namespace Input {

/// Held at the end of the last poll.
bool Held();
/// Went down during this frame (also when it went up again in the same frame).
bool Down();
/// Was released during this frame.
bool Up();
/// Pixels from the bottom-left; z is 0.
Vector3 Position();

/// Backends and tests queue events between frames; the engine polls them at the frame start.
void Queue(const PointerEvent& e);
/// Keyboard text (UTF-8, with '\b' for a deleted character and '\n' for Enter) that a backend
/// received; like pointer events it is queued between frames and polled at the frame start.
void QueueText(const std::string& chars);
/// The text that arrived for this frame, in order ("" when none). The UI hands it to the
/// focused input field.
const std::string& Text();

/// Engine-internal: folds the queued events into this frame's state.
void Poll();
/// Engine-internal (Engine::Reset): forgets all state, the UI hit test included.
void Reset();

/// Whether the pointer is over an interactive interface element, so the game can ignore presses
/// meant for the interface. Asked of the UI layer's hit test at each poll that brought pointer
/// events (false without a hit test); between events it keeps its last answer.
bool OverInteractiveUI();
/// The UI layer installs its hit test here (pixels from the bottom-left); nullptr removes it.
void SetUiHitTest(std::function<bool(const Vector3&)> test);

}  // namespace Input
