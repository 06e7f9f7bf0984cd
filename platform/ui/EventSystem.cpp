// EventSystem.cpp: the interface hit test and the per-frame pointer delivery.
#include "platform/ui/EventSystem.h"

#include <functional>
#include <vector>

#include "platform/base/ModuleState.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Interactive.h"
#include "platform/ui/UiRect.h"

namespace UI::EventSystem {

namespace {

// Finds the interface element under a point and turns each frame's pointer and keyboard input into
// widget calls. Dispatch handles press or drag first, then release, then typed text, and finally
// tells the backend about the text focus. Raycast supplies the targets, going through the root
// canvases from top to bottom. The pressed and selected widgets and the open dropdown are shared
// here between frames; handlers may destroy widgets, so pointers are checked again after handlers
// have run.
struct State {
    Ref<Interactive> pressed;
    Ref<Interactive> selected;
    Ref<Dropdown> open;
    // What the backend was last told of the keyboard focus (a new backend has heard nothing).
    const Backend* told = nullptr;
    TextEntry toldEntry = TextEntry::None;
    std::string toldText;
};

State& S() { return ModuleState<State>(); }

Interactive* OwningWidget(Graphic* g) {
    // Climbs from the graphic to the nearest active widget, so a hit on a button's label yields
    // the button. IsInteractable is not tested: a widget that is not interactable still counts as
    // the owner and hides whatever lies behind it.
    for (Transform* t = g->GetTransform(); t; t = t->Parent())
        for (Interactive* s : t->GetSceneObject()->GetAll<Interactive>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

// Last raycast target in hierarchy order under `root` that holds the point.
Graphic* TopmostIn(Canvas* canvas, const Vector2& screen, const Camera* camera) {
    Graphic* best = nullptr;
    // Parents are visited before children and siblings in order, which is also the drawing order,
    // so the last match is the topmost and the walk cannot stop at the first.
    std::function<void(Transform*, bool)> visit = [&](Transform* t, bool parentBlocks) {
        SceneObject* o = t->GetSceneObject();
        if (!o->ActiveSelf()) return;
        bool blocks = parentBlocks;
        // A group that blocks no raycasts does not end the walk, because a group further down with
        // IgnoreParentGroups can make its own subtree hittable again.
        if (const FadeGroup* g = o->Get<FadeGroup>())
            blocks = (g->IgnoreParentGroups() ? true : parentBlocks) && g->BlocksRaycasts();
        if (blocks)
            for (Graphic* gr : o->GetAll<Graphic>())
                if (gr->RaycastTarget() && gr->IsActiveAndEnabled() &&
                    gr->GetUiRect()->ContainsScreenPoint(screen, camera))
                    best = gr;
        for (Transform* child : t->Children()) visit(child, blocks);
    };
    // Groups above the canvas apply too.
    const Transform* parent = canvas->GetTransform()->Parent();
    bool blocks = parent ? FadeGroup::Combined(parent->GetSceneObject()).blocksRaycasts : true;
    visit(canvas->GetTransform(), blocks);
    return best;
}

TextEntry EntryOf(const Interactive* w) {
    const auto* field = dynamic_cast<const InputField*>(w);
    // A null widget ends here as well, since dynamic_cast of null gives null.
    if (!field || field->ReadOnly() || !field->IsInteractable()) return TextEntry::None;
    using CT = InputField::ContentType;
    return field->Content() == CT::IntegerNumber || field->Content() == CT::DecimalNumber
               ? TextEntry::Number
               : TextEntry::Text;
}

// Tells the backend where the keyboard's text goes now, when that changed or text was typed.
void TellTextFocus(State& s, bool typed) {
    Backend* backend = Engine::CurrentBackend();
    if (!backend) return;
    if (s.told != backend) {  // a new backend starts without focus
        s.told = backend;
        s.toldEntry = TextEntry::None;
        s.toldText.clear();
    }
    const auto* field = dynamic_cast<const InputField*>(s.selected.Get());
    const bool focused = field && field->IsFocused() && field->IsActiveAndEnabled();
    const TextEntry entry = focused ? EntryOf(field) : TextEntry::None;
    static const std::string kNoText;
    // An entry other than None implies that field is not null, so GetText is reached only with a
    // real field.
    const std::string& text = entry == TextEntry::None ? kNoText : field->GetText();
    const bool changed = entry != s.toldEntry || text != s.toldText;
    // Typing is reported even if it left the field's text the same, so the backend hears the
    // field's actual content after each input.
    if (!changed && !(typed && entry != TextEntry::None)) return;
    s.toldEntry = entry;
    s.toldText = text;
    backend->TextFocus(entry, text);
}

template <class F>
void Deliver(Interactive* w, const char* what, F&& f) {
    // Handlers called from Dispatch and SetSelected run inside Guard, which receives the widget
    // and the event name.
    ErrorReport::Guard(w, what, [&] { f(); });
}

}  // namespace

// Set once a canvas is constructed; until then Dispatch and EntryAt return at once.
bool g_installed = false;

void Reset() {
    // This also forgets what the backend was told, so the next TellTextFocus starts from no focus.
    S() = State{};
    g_installed = false;
}

void EnsureInstalled() {
    if (g_installed) return;
    g_installed = true;
    Input::SetUiHitTest([](const Vector3& p) {
        // An exception from the hit test is reported and counts as no hit instead of passing into
        // Input.
        try {
            return IsPointerOverInteractive(Vector2(p.x, p.y));
        } catch (...) {
            ErrorReport::Caught(nullptr, "UI hit test");
            return false;
        }
    });
}

Hit Raycast(const Vector2& screen) {
    std::vector<Canvas*> roots = Canvas::RootCanvasesInDrawOrder();
    // Rectangles must be placed before they are tested, or the hit test would use positions from
    // before the latest changes.
    for (Canvas* c : roots) c->UpdateLayout();
    // The list is sorted bottom first, so it is read backwards to meet the topmost canvas first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* c = *it;
        const Camera* camera = nullptr;
        if (c->Mode() == Canvas::RenderMode::WorldSpace) {
            camera = Camera::Main();
            // Without a main camera a world-space canvas cannot be hit, and the canvases below it
            // are still tried.
            if (!camera) continue;
        }
        // The first graphic hit ends the search even when no widget owns it, so a plain panel
        // shields the buttons behind it.
        if (Graphic* g = TopmostIn(c, screen, camera)) return Hit{g, OwningWidget(g)};
    }
    return Hit{};
}

Interactive* WidgetAt(const Vector2& screen) {
    Interactive* w = Raycast(screen).widget;
    return w && w->IsInteractable() ? w : nullptr;
}

bool IsPointerOverInteractive(const Vector2& screen) { return S().open.Get() || WidgetAt(screen); }

TextEntry EntryAt(const Vector2& screen) {
    // With a list open the next press goes to that list, so no field would receive it.
    if (!g_installed || S().open.Get()) return TextEntry::None;
    return EntryOf(WidgetAt(screen));
}

std::string EntryTextAt(const Vector2& screen) {
    if (EntryAt(screen) == TextEntry::None) return {};
    const auto* field = dynamic_cast<const InputField*>(WidgetAt(screen));
    return field ? field->GetText() : std::string();
}

Interactive* Selected() { return S().selected.Get(); }
Interactive* Pressed() { return S().pressed.Get(); }

void SetSelected(Interactive* widget) {
    State& s = S();
    Interactive* before = s.selected.Get();
    if (before == widget) return;
    // Stored before the handlers run, so Selected() already returns the new widget inside
    // OnDeselect.
    s.selected = widget;
    if (before) Deliver(before, "OnDeselect", [&] { before->OnDeselect(); });
    // OnDeselect may have destroyed the new widget, hence the IsAlive test.
    if (widget && IsAlive(widget)) Deliver(widget, "OnSelect", [&] { widget->OnSelect(); });
}

void TypeText(const std::string& chars) {
    if (auto* field = dynamic_cast<InputField*>(Selected())) field->TypeText(chars);
}

Dropdown* OpenDropdown() {
    Dropdown* d = S().open.Get();
    return d && d->IsActiveAndEnabled() ? d : nullptr;
}

void SetOpenDropdown(Dropdown* dropdown) { S().open = dropdown; }

void Dispatch() {
    if (!g_installed) return;  // no canvas was ever made: nothing to route to
    State& s = S();
    Vector3 p3 = Input::Position();
    Vector2 p(p3.x, p3.y);
    if (Input::Down()) {
        // Drops a widget left over from an earlier press whose release never arrived.
        s.pressed.Reset();
        if (Dropdown* list = OpenDropdown()) {
            int item = list->ItemAt(p);
            // The list is closed before Value notifies, so a handler sees it closed and a list
            // that the handler opens stays open.
            SetOpenDropdown(nullptr);
            if (item >= 0) Deliver(list, "OnValueChanged", [&] { list->Value(item); });
        } else {
            Interactive* w = WidgetAt(p);
            // A press on empty space passes null and so clears the selection.
            SetSelected(w);
            // The selection handlers may have destroyed or disabled the widget, so it is checked
            // again before it becomes the pressed one.
            if (w && IsAlive(w) && w->IsInteractable()) {
                s.pressed = w;
                Deliver(w, "OnPointerDown", [&] { w->OnPointerDown(p); });
            }
        }
    } else if (Input::Held()) {
        // Drags go to the widget that took the press, wherever the pointer is now; the frame of
        // the press itself sends none.
        if (Interactive* w = s.pressed.Get(); w && w->IsInteractable())
            Deliver(w, "OnDrag", [&] { w->OnDrag(p); });
    }
    // Not an else branch, so a press and release within one frame still make a click.
    if (Input::Up()) {
        Interactive* w = s.pressed.Get();
        // Cleared before the handlers run, so Pressed() is already null inside OnPointerUp and
        // OnPointerClick.
        s.pressed.Reset();
        if (w) {
            Deliver(w, "OnPointerUp", [&] { w->OnPointerUp(p); });
            // OnPointerUp may have destroyed, disabled or moved the widget, so it is checked and
            // the point is cast afresh. Releasing over something else gives OnPointerUp without a
            // click.
            if (IsAlive(w) && w->IsInteractable() && Raycast(p).widget == w)
                Deliver(w, "OnClick", [&] { w->OnPointerClick(); });
        }
    }
    // Keyboard text goes to the field that the presses above left focused.
    const bool typed = !Input::Text().empty();
    if (typed) {
        if (auto* field = dynamic_cast<InputField*>(Selected()))
            Deliver(field, "TypeText", [&] { field->TypeText(Input::Text()); });
    }
    // Runs last and in every frame, so the backend also learns of focus or text that changed
    // without any input.
    TellTextFocus(s, typed);
}

}  // namespace UI::EventSystem
