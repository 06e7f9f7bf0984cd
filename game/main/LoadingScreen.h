// LoadingScreen.h: the loading text that pulses while the services start.
#pragma once

#include "game/main/MB.h"

namespace UI {
class Text;
}

class LoadingScreen : public MB {
public:
    Ref<UI::Text> loadingText;

    /// Finds the first text label on this object or below it.
    void OnCreate() override;
    /// Alpha 1 - |(t mod 2) - 1| with t the game time: 0 at even seconds, 1 at odd ones.
    void OnFrame() override;

    static float PulseAlpha(float t);
};
