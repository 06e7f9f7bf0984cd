// IceCreamLift.cpp: filling a lift's queue and releasing it, one unit per departure.
#include "game/puzzle/IceCreamLift.h"

#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelInfo.h"
#include "platform/anim/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/WorldText.h"

// Feeds one board cell from a queue of waiting units. Init fills the queue from a string with one
// character per unit, and contact with a cell links the lift to it. After that, GridMap::SetEmtpy
// passes the cell's emptying to GridEmpty, which slides in the front unit or, once the queue is
// empty, lets the cell become empty. The link must exist before GridEmpty runs.
void IceCreamLift::OnCreate() {
    if (Transform* label = CountText->GetTransform()->Parent())
        label->Rotation(Quaternion::Identity());
}

void IceCreamLift::OnContact(Collider* other) {
    if (!other) return;
    if (GridMap* cell = other->FindInParent<GridMap>(true)) GetTargetGrid(cell);
}

void IceCreamLift::Init(const std::string& typesOfFood) {
    for (std::size_t i = 0; i < typesOfFood.size(); ++i) {
        Transform* slot = Inventroy->GetChild(static_cast<int>(i));
        Food* f = Ref<Food>(slot->GetSceneObject()->Get<Food>()).Checked();
        f->foodType = CharValue(typesOfFood[i]);
        f->Init(0, "");
        LiftedFoods.emplace_back(f);
    }
    setText();
}

void IceCreamLift::setText() { CountText->SetText(std::to_string(LiftedFoods.size())); }

void IceCreamLift::GetTargetGrid(GridMap* m) {
    targetGridmap = m;
    m->iceCreamLift = this;
    m->IsLift = true;
    // With its own collider off, the lift can't have this target replaced by a later contact with
    // another cell.
    if (Collider* own = Get<Collider>()) own->Enabled(false);
}

void IceCreamLift::GridEmpty() {
    GridMap* cell = targetGridmap.Checked();
    if (LiftedFoods.empty()) {
        cell->Imempty();
    } else {
        Ref<Food> next = LiftedFoods.front();
        LiftedFoods.erase(LiftedFoods.begin());
        Food* f = next.Checked();
        // Imempty is not called on this path, so the cell's isEmpty flag stays unchanged during
        // the slide.
        f->go()->SetActive(true);
        f->IsSliding = true;
        Vector3 c = cell->tf()->Position();
        Ref<GridMap> out(cell);
        Tween::Move(f->tf(), Vector3(c.x, f->tf()->Position().y, c.z), 0.5f)
            .OnComplete([next, out] {
                next->IsSliding = false;
                next->SetOutChance(true);
                // The probe casts upward from the cell, so it waits until the unit stands there.
                out->GetFood();
                // A tap that came during the slide runs now that the unit stands on its cell.
                GridManager::Instance()->RunQueuedTaps();
            });
    }
    setText();
}
