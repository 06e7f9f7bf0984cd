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
    /// The text's alpha from PulseAlpha of the game time.
    void OnFrame() override;

    /// The faintest the text gets: the colours are chosen to read at this alpha too.
    static constexpr float kFaintest = 0.7f;
    /// A triangle wave of period 2 s: 1 at even seconds, kFaintest at odd ones.
    static float PulseAlpha(float t);
};
