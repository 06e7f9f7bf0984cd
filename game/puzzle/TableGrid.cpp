// TableGrid.cpp: table registration and the grow and shrink routines of its highlight square.
#include "game/puzzle/TableGrid.h"

#include <algorithm>

#include "game/main/GameController.h"
#include "game/puzzle/GridManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteVisual.h"

// Runs a table's highlight through two routines and a frame step. ManOn starts the routine that
// tints the marker and grows the square; BackToBasicCol hides the marker and starts the one that
// shrinks the square. The lightened colour kept in high_ links them to OnFrame, which repaints the
// marker from it while the marker is active. The body colour has to be captured here before
// BackToBasicCol can restore it.
void TableGrid::OnCreate() {
    GridManager::Instance()->GetTable(this);
    basicCol = ren->Material()->GetColor();
}

void TableGrid::ManOn(Color col) { StartRoutine(Blink(col)); }

void TableGrid::BackToBasicCol() {
    serving = false;
    Spr->SetActive(false);
    ren->Material()->SetColor(basicCol);
    StartRoutine(Blink());
}

Routine TableGrid::Blink(Color col) {
    // Each channel moves 30% of its way to 1, alpha included: 0.2 becomes 0.2 + 0.8 * 0.3 = 0.44,
    // and 1 stays 1.
    Color high(col.r + (1 - col.r) * 0.3f, col.g + (1 - col.g) * 0.3f, col.b + (1 - col.b) * 0.3f,
               col.a + (1 - col.a) * 0.3f);
    high_ = high;
    Spr->SetActive(true);
    // The marker must carry a sprite renderer: a checked reference reports it when not.
    Ref<SpriteVisual>(Spr->Get<SpriteVisual>())->SetColor(high);
    Sqr->SetActive(true);
    for (Transform* child : Sqr->GetTransform()->Children())
        if (auto* sr = child->GetSceneObject()->Get<SpriteVisual>()) sr->SetColor(high);
    float t = 0;
    while (true) {
        t += Time::DeltaTime() * 14;
        float u = std::clamp(t, 0.0f, 1.0f);
        // The scale is written before the end test, so the last pass sets exactly 1 even when t
        // overshoots. At 60 frames per second t gains about 0.23 a frame and the loop ends on the
        // fifth.
        Sqr->GetTransform()->LocalScale(Vector3(u, u, u));
        co_await NextBoardFrame();
        if (t >= 1) break;
    }
}

void TableGrid::OnFrame() {
    SceneObject* marker = Spr.Get();
    if (!marker || !marker->ActiveSelf()) return;
    auto* sr = marker->Get<SpriteVisual>();
    if (!sr) return;
    float glow = 0;
    if (serving) {
        glowTime_ += Time::DeltaTime();
        // The beat starts at 0, peaks after 0.2 s and is back at 0 after 0.4 s, so serving begins
        // without a jump in colour.
        glow = GameController::IsReducedMotion
                   ? 0.5f
                   : 0.5f - 0.5f * std::cos(glowTime_ * 2 * MathUtil::PI * 2.5f);
    } else {
        // Restarts the beat from its dark end the next time serving is set.
        glowTime_ = 0;
    }
    // Blends at most 60% towards white; with no glow this puts back the plain highlight colour.
    sr->SetColor(Color::Lerp(high_, Color::White(), 0.6f * glow));
}

Routine TableGrid::Blink() {
    float t = 0;
    while (true) {
        t += Time::DeltaTime() * 10;
        float u = 1 - std::clamp(t, 0.0f, 1.0f);
        Sqr->GetTransform()->LocalScale(Vector3(u, u, u));
        co_await NextBoardFrame();
        if (t >= 1) break;
    }
    // Switched off only once the scale has reached 0, so the square does not vanish midway.
    Sqr->SetActive(false);
}
