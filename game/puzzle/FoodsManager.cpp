// FoodsManager.cpp: the per-frame pick of the next unit to serve and the stuck timer.
#include "game/puzzle/FoodsManager.h"

#include <algorithm>

#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/Rules.h"
#include "platform/core/Time.h"

void FoodsManager::OnCreate() { allShotManager = AllShotManager::Instance(); }

void FoodsManager::OnFrame() {
    // The pick and both timers hold with the board: a pause must not let a serving start.
    if (A::BoardHeld()) return;
    CheckFoods();
}

void FoodsManager::GetFood(Food* f) { AllFoods.emplace_back(f); }
void FoodsManager::GetMoveingFood(Food* f) { MoveingFood.emplace_back(f); }
void FoodsManager::BottleReady(Food* f) { ReadyFood.emplace_back(f); }

void FoodsManager::FoodFull(Food* f) {
    auto it = std::find_if(AllFoods.begin(), AllFoods.end(),
                           [&](const Ref<Food>& r) { return r.Get() == f; });
    if (it != AllFoods.end()) AllFoods.erase(it);
}

void FoodsManager::CheckFoods() {
    float dt = Time::DeltaTime();

    if (Food* last = LastEater.Get(); last && last->IhaveNothing()) {
        dly += dt;
        if (dly >= 0.5f) {
            LastEater.Reset();
            waitNext = false;
        }
    }

    if (!waitNext) {
        dly = 0;
        for (const Ref<Food>& r : ReadyFood) {
            Food* f = r.Get();
            if (!f || f->ImDoned) continue;
            if (f->FindShots(allShotManager.Checked())) {
                LastEater = f;
                waitNext = true;
                dly = 0;
                break;
            }
        }
    }

    if (!LastEater && GridManager::Instance()->HaveEmptyTable()) {
        bool allArrived =
            std::all_of(MoveingFood.begin(), MoveingFood.end(), [](const Ref<Food>& r) {
                const Food* f = r.Get();
                return !f || f->imhere;
            });
        // The pick is released 0.5 s after a unit's last buyer is assigned, but the walk to that
        // buyer and the item's flight go on for seconds: that unit is still being served, and
        // its table frees when it is done.
        bool serving = std::any_of(ReadyFood.begin(), ReadyFood.end(), [](const Ref<Food>& r) {
            const Food* f = r.Get();
            return f && !f->ImDoned && (f->WaitNextBottle || !f->TargetShoots.empty());
        });
        if (allArrived && !serving) {
            overtime += dt;
            if (overtime >= Rules::kLoseSeconds) A::GameOver(true);
            return;
        }
    }
    overtime = 0;
}
