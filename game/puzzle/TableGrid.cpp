// TableGrid.cpp: table registration and the grow and shrink routines of its highlight square.
#include "game/puzzle/TableGrid.h"

#include <algorithm>

#include "game/puzzle/GridManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteVisual.h"

void TableGrid::OnCreate() {
    GridManager::Instance()->GetTable(this);
    basicCol = ren->Material()->GetColor();
}

void TableGrid::ManOn(Color col) { StartRoutine(Blink(col)); }

void TableGrid::BackToBasicCol() {
    Spr->SetActive(false);
    ren->Material()->SetColor(basicCol);
    StartRoutine(Blink());
}

Routine TableGrid::Blink(Color col) {
    Color high(col.r + (1 - col.r) * 0.3f, col.g + (1 - col.g) * 0.3f, col.b + (1 - col.b) * 0.3f,
               col.a + (1 - col.a) * 0.3f);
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
        Sqr->GetTransform()->LocalScale(Vector3(u, u, u));
        co_await NextBoardFrame();
        if (t >= 1) break;
    }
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
    Sqr->SetActive(false);
}
