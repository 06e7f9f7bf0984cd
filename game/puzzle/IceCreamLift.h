// IceCreamLift.h: a dispenser that refills one board cell from its queue of units.
#pragma once

#include <string>
#include <vector>

#include "game/main/MB.h"
#include "platform/core/Object.h"

class Collider;
class Food;
class GridMap;
class WorldText;
class Transform;

/// The lift's own collider is a trigger reaching into the cell in front of it (towards the
/// exit); the first cell it touches becomes the output cell and the trigger switches off.
class IceCreamLift : public MB {
public:
    /// Shows how many units are still inside.
    Ref<WorldText> CountText;
    Ref<GridMap> targetGridmap;
    /// Holds the queued units as children, in queue order.
    Ref<Transform> Inventroy;
    /// Units still inside, first to leave first.
    std::vector<Ref<Food>> LiftedFoods;

    void OnCreate() override;
    void OnContact(Collider* other) override;

    /// Character i gives child i of Inventroy its food type (code minus '0').
    void Init(const std::string& typesOfFood);
    void setText();
    void GetTargetGrid(GridMap* m);
    /// The output cell's unit left: slide the next unit onto it in 0.5 s, or empty the cell.
    void GridEmpty();
};
