// UIButton.h: a button of the game's screens that does one of the fixed button actions.
#pragma once

#include "game/main/Enum.h"
#include "game/main/MB.h"

/// Binds itself to the click of the UI::Button on its object. Pause, Resume and Play go to
/// the screen controller, Replay reloads the scene at once, Settings, Save, Done and Clear go to
/// the settings panel.
class UIButton : public MB {
public:
    UIButtonType type = UIButtonType::Pause;

    void OnCreate() override;
    void OnTeardown() override;
    /// The action of `type`; any other value does nothing.
    void Click();

    /// The first active, interactable button of `type` (in scene order) that a press at its
    /// centre would reach, not one covered by a panel shown over it; nullptr when none shows.
    static UIButton* FirstShowing(UIButtonType type);
    /// Centre of the button's rectangle in screen pixels from the bottom-left (z 0).
    Vector3 ScreenCentre() const;
    /// Whether the UI::Button on c's object is active, interactable and reached by a press at
    /// its centre (not covered by a panel); the centre goes to `centre`. Layouts must be current.
    static bool Reachable(const Component& c, Vector3& centre);

private:
    int listener_ = 0;
};
