// LoadingScreen.cpp: a triangle wave on the loading text's alpha.
#include "game/main/LoadingScreen.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void LoadingScreen::OnCreate() { loadingText = Ref<UI::Text>(FindInChildren<UI::Text>(true)); }

float LoadingScreen::PulseAlpha(float t) {
    // fmod keeps the sign of t; game time is never negative, but a negative t still lands in
    // [0, 2) this way.
    float m = std::fmod(t, 2.0f);
    if (m < 0) m += 2.0f;
    // Opaque at even seconds (the boot usually ends within the first), faintest at odd ones:
    // a text that faded out entirely would leave the screen blank while it loads.
    return 1.0f - (1.0f - kFaintest) * (1.0f - std::fabs(m - 1.0f));
}

void LoadingScreen::OnFrame() {
    UI::Text* text = loadingText.Checked();
    Color c = text->GetColor();
    c.a = PulseAlpha(Time::TimeSinceStart());
    text->SetColor(c);
}
