// BuyerManager.cpp: a line's registration, its head, and moving it up after each serving.
#include "game/puzzle/BuyerManager.h"

#include <algorithm>

#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Buyer.h"
#include "game/ui/Sound.h"
#include "platform/anim/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

// Keeps one line of buyers sorted by world z, offers its head to the units and closes the gap
// after each serving. Buyers enrol through GetBuyer; the first frame then registers the line,
// names the head and sends everyone to their places. ShotDone removes the served buyer, clears the
// head and starts a move, and the first buyer's tween ends that move by calling GetLastBuyer. The
// belt texture scrolls alongside in its own routine.
void BuyerManager::OnStart() {
    Transform* belt = ConveyRen->GetTransform();
    Vector3 p = belt->Position();
    belt->Position(Vector3(tf()->Position().x, p.y, p.z));
    belt->GetSceneObject()->SetActive(true);
}

void BuyerManager::OnFrame() {
    if (once) return;
    once = true;
    AllShotManager::Instance()->GetManger(this);
    GetLastBuyer();
    SetBuyersPos(0.01f);
}

void BuyerManager::GetBuyer(Buyer* b) {
    // The list is kept sorted by world z, so placing the newcomer is the same as sorting again
    // (buyers of equal z keep no particular order), at linear rather than n log n cost.
    float z = b->tf()->Position().z;
    auto at = std::upper_bound(
        AllBuyers.begin(), AllBuyers.end(), z,
        [](float v, const Ref<Buyer>& x) { return v < (x ? x->tf()->Position().z : 0); });
    AllBuyers.insert(at, Ref<Buyer>(b));
}

void BuyerManager::GetLastBuyer() {
    moving = false;
    Lastbuyer = AllBuyers.empty() ? Ref<Buyer>() : AllBuyers.front();
}

void BuyerManager::ShotDone(Buyer* b) {
    AllBuyers.erase(std::remove_if(AllBuyers.begin(), AllBuyers.end(),
                                   [&](const Ref<Buyer>& r) { return r.Get() == b; }),
                    AllBuyers.end());
    // With no head set, Food::FindShots skips this line until the front buyer has arrived and
    // GetLastBuyer names it.
    Lastbuyer.Reset();
    SetBuyersPos(0.2f);
    if (AllBuyers.empty()) {
        A::Sound(Sfx::LineEmptied);
        AllShotManager::Instance()->OutManger(this);
    }
}

void BuyerManager::SetBuyersPos(float timer) {
    moving = true;
    rOffY += 0.5f;
    Vector3 head = TargetPos->Position();
    for (std::size_t i = 0; i < AllBuyers.size(); ++i) {
        Buyer* b = AllBuyers[i].Checked();
        float fi = static_cast<float>(i);
        Vector3 target = head + Vector3(0, 0, 0.225f * fi);
        Transform* parent = b->tf()->Parent();
        Vector3 lift(0, 0.05f * fi + 0.1f, 0);
        // The lift is measured in the parent's space, so the parent's height and scale count;
        // buyer 2 gets a local height of 0.2. Without a parent the same number is a world height.
        target.y = parent ? parent->TransformPoint(lift).y : lift.y;
        b->MoveTarget(target, timer, i == 0);
        if (i < 5) Tween::Scale(b->tf()->GetChild(0), Vector3(1.15f, 1.15f, 1.15f), timer);
    }
    if (timer != 0) {
        StartRoutine(txtureMove());
    } else {
        Vector2 off = ConveyRen->Material()->MainTextureOffset();
        ConveyRen->Material()->MainTextureOffset(Vector2(off.x, rOffY));
    }
}

Routine BuyerManager::txtureMove() {
    float s = ConveyRen->Material()->MainTextureOffset().y;
    float t = 0;
    while (t < 1) {
        t += 5 * Time::DeltaTime();
        // t can pass 1 on the last frame; the clamp makes the belt stop exactly at rOffY.
        float u = std::clamp(t, 0.0f, 1.0f);
        Vector2 off = ConveyRen->Material()->MainTextureOffset();
        ConveyRen->Material()->MainTextureOffset(Vector2(off.x, s + (rOffY - s) * u));
        co_await NextBoardFrame();
    }
}
