// UIButton.cpp: the button actions.
#include "game/ui/UIButton.h"

#include "game/ui/CanvasController.h"
#include "game/ui/GameSettings.h"
#include "game/ui/Sound.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRect.h"

// Keeps the listener's id so that OnTeardown can take the same listener off again. Without a
// UI::Button on the object nothing is bound, though Click can still be called directly.
void UIButton::OnCreate() {
    UI::Button* b = Get<UI::Button>();
    if (!b) return;
    // The button lives on the same object, so it never outlives this component by more than
    // the teardown; the Ref covers that.
    listener_ = b->OnClick().AddListener([self = Ref<UIButton>(this)] {
        if (UIButton* u = self.Get()) u->Click();
    });
}

void UIButton::OnTeardown() {
    if (UI::Button* b = Get<UI::Button>()) b->OnClick().RemoveListener(listener_);
}

void UIButton::Click() {
    // The sound is asked for before the action and whatever `type` holds.
    A::Sound(Sfx::Button);
    switch (type) {
        case UIButtonType::Pause:
            A::CC()->Pause(0);
            break;
        case UIButtonType::Settings:
            A::GS()->Settings();
            break;
        case UIButtonType::Replay:
            A::Replay(0);
            break;
        case UIButtonType::Resume:
            A::CC()->Resume(0);
            break;
        case UIButtonType::Play:
            A::CC()->Play();
            break;
        case UIButtonType::Save:
            A::GS()->Save();
            break;
        case UIButtonType::Done:
            A::GS()->Done();
            break;
        case UIButtonType::Clear:
            A::GS()->Clear();
            break;
    }
}

namespace {
Vector3 CentreOf(SceneObject* o) { return UI::UiRect::Of(o)->ScreenRect().Center(); }
}  // namespace

Vector3 UIButton::ScreenCentre() const { return CentreOf(go()); }

bool UIButton::Reachable(const Component& c, Vector3& centre) {
    UI::Button* button = c.Get<UI::Button>();
    // `centre` is written once these tests pass, even if the press test below then fails, so its
    // value means something to a caller only on true.
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    centre = CentreOf(c.GetSceneObject());
    return UI::EventSystem::WidgetAt(Vector2(centre.x, centre.y)) == button;
}

UIButton* UIButton::FirstShowing(UIButtonType type) {
    // Reachable reads rectangles but does not refresh layouts itself, so they are brought up to
    // date once here, before the loop.
    UI::Canvas::UpdateLayouts();
    for (UIButton* b : Objects::FindAll<UIButton>()) {
        Vector3 centre;
        // IsActiveAndEnabled here asks about this component; Reachable asks the same of the
        // UI::Button beside it. Both must hold.
        if (b->type == type && b->IsActiveAndEnabled() && Reachable(*b, centre)) return b;
    }
    return nullptr;
}
