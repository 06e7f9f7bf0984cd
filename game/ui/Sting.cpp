// Sting.cpp: the flash and the title's knock of a lost level.
#include "game/ui/Sting.h"

#include <algorithm>

#include "game/main/GameController.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

void Sting::OnFrame() {
    // The test comes before the add, so the frame that passes the longer time still runs and
    // writes the end values: a clear flash and scale 1.
    if (age_ > std::max(flashTime, punchTime)) return;
    age_ += DT();
    if (UI::Image* f = flash.Get()) {
        Color c = f->GetColor();
        c.a = strength * std::clamp(1 - age_ / flashTime, 0.0f, 1.0f);
        f->SetColor(c);
    }
    if (Transform* t = punch.Get()) {
        const float u =
            GameController::IsReducedMotion ? 0.0f : std::clamp(1 - age_ / punchTime, 0.0f, 1.0f);
        // Squaring u makes the shrink fast at first: halfway, u is 0.5 and the scale already
        // 1.125.
        t->LocalScale(Vector3::One() * (1 + 0.5f * u * u));
    }
}

void Sting::OnCloned(const CloneMap& map) {
    map.Remap(flash);
    map.Remap(punch);
}
