// EventSystem.h: routes the pointer to interface widgets and answers "is the pointer on the UI".
#pragma once

#include <string>

#include "platform/core/TextEntry.h"
#include "platform/math/Vector2.h"

namespace UI {

class Dropdown;
class Graphic;
class Interactive;

/// The pointer router of the interface. Installed by the first canvas: from then on
/// Input::OverInteractiveUI() asks WidgetAt at every input poll, and once per frame, in the
/// frame's UI dispatch step (after every OnFrame, routine step and tween, before OnLateFrame), the
/// frame's press, drag and release are delivered:
///  - a press selects the interactable widget under it (deselecting the previous one: an input
///    field ends its edit) and sends it OnPointerDown;
///  - while the pointer stays down, the pressed widget gets OnDrag each frame;
///  - a release sends OnPointerUp, then OnPointerClick when it lands on the same widget;
///  - the frame's keyboard text (Input::Text) goes to the selected input field, if any;
///  - the backend hears (Backend::TextFocus) when the focused field, its kind or its text
///    changed, and after every frame that typed into it.
/// A press and release in one frame (a tap) is a click. While a dropdown list is open the next
/// press belongs to it (see Dropdown). Each delivery runs under the engine's error guard, so a
/// failing handler is reported and the frame goes on.
///
/// Hit test: root canvases from the top (Canvas draw order); within one, the last element in
/// hierarchy order whose graphic is a raycast target, active and enabled, not under a
/// FadeGroup that lets the pointer through, and whose rectangle holds the point. The press goes
/// to the nearest enabled Interactive at or above that graphic; a non-interactable widget (or a
/// bare graphic) still blocks what lies below. Screen-space canvases use screen pixels;
/// world-space canvases are tested through Camera::Main.
namespace EventSystem {

/// Installs the input hit test once per engine session and turns on Dispatch. Cheap after the
/// first call.
void EnsureInstalled();

struct Hit {
    Graphic* graphic = nullptr;     // topmost raycast target under the point
    Interactive* widget = nullptr;  // the widget it belongs to, if any (maybe not interactable)
};
/// Points and pointers are valid until objects are destroyed (the end of the frame).
Hit Raycast(const Vector2& screen);
/// The interactable widget under the point, or nullptr.
Interactive* WidgetAt(const Vector2& screen);
/// A widget would take a press here (an open dropdown list takes every press).
bool IsPointerOverInteractive(const Vector2& screen);
/// What a press here would hand the keyboard to: the kind of the input field that would take
/// it, or None. A web page asks this inside its touch handler, the only place where a phone
/// browser lets it open the on-screen keyboard.
TextEntry EntryAt(const Vector2& screen);
/// The text of the field a press here would hand the keyboard to ("" when none): the page's
/// keyboard input starts from it, so the first backspace already deletes from the field.
std::string EntryTextAt(const Vector2& screen);

/// The widget of the last press (nullptr after a press on nothing).
Interactive* Selected();
/// Changes the selection, sending OnDeselect and OnSelect.
void SetSelected(Interactive* widget);
/// The widget pressed and still held, or nullptr.
Interactive* Pressed();
/// Keyboard text for the selected input field (see InputField::TypeText); ignored otherwise.
void TypeText(const std::string& chars);

Dropdown* OpenDropdown();
/// Used by Dropdown::Show/Hide; opening one list closes any other.
void SetOpenDropdown(Dropdown* dropdown);

/// Delivers this frame's pointer events: the frame's UI dispatch step (does nothing before
/// EnsureInstalled).
void Dispatch();
/// Engine-internal (Engine::Reset, after Input::Reset): no press, selection or open list, and
/// not installed until the next canvas asks.
void Reset();

}  // namespace EventSystem

}  // namespace UI
