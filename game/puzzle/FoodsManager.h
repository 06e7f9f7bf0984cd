// FoodsManager.h: the dispatcher: who at a table is served next, and when the player is stuck.
#pragma once

#include <vector>

#include "game/main/Singleton.h"
#include "platform/core/Object.h"

class AllShotManager;
class Food;

/// Each frame: releases the current pick 0.5 s after its assigned list ran dry, picks the first
/// arrived unit (in order of arrival) that can take a line head, and ends the level as lost
/// when for 3 s of game time no unit is picked, no table is free and every unit that left the
/// board stands at its table.
class FoodsManager : public Singleton<FoodsManager> {
public:
    static constexpr const char* kName = "FoodsManager";

    std::vector<Ref<Food>> AllFoods;
    /// In order of arrival; never shrinks.
    std::vector<Ref<Food>> ReadyFood;
    /// In order of departure; never shrinks.
    std::vector<Ref<Food>> MoveingFood;
    Ref<AllShotManager> allShotManager;
    Ref<Food> LastEater;
    bool waitNext = false;
    /// Seconds the picked unit has had nothing assigned.
    float dly = 0;
    /// Seconds the stuck condition has held.
    float overtime = 0;

    void OnCreate() override;
    void OnFrame() override;

    void GetFood(Food* f);
    void GetMoveingFood(Food* f);
    void BottleReady(Food* f);
    void FoodFull(Food* f);
    void CheckFoods();
};
