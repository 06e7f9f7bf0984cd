// Buyer.h: one customer in a line, holding the item a unit of its food type takes from it.
#pragma once

#include <vector>

#include "game/main/MB.h"
#include "platform/anim/KeyCurve.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

class BuyerManager;
class Food;
class SceneObject;
class Transform;

class Buyer : public MB {
public:
    /// One item model per food type, indexed by food type.
    std::vector<Ref<SceneObject>> FruitList;
    /// Makes the item model of a food type under the buyer, switched off. When set, the entries
    /// of FruitList start empty and each is made the first time it is selected: a buyer shows one
    /// item, and the scene has hundreds of buyer places, so building every model of every place
    /// at each load would make thousands of objects that never show.
    using ItemMaker = SceneObject* (*)(Transform* buyer, int type);
    ItemMaker makeItem = nullptr;
    Ref<BuyerManager> buyerManager;
    /// The item: the entry of FruitList for EatType.
    Ref<SceneObject> fruit;
    int EatType = 0;
    /// A unit has taken this buyer.
    bool ImDoned = false;
    /// Height profile of the item's flight on [0, 1].
    KeyCurve curve;

    /// Records the wanted type, shows its item and enrols with its line and the register.
    void Init(int c);
    void SelectModel();
    /// The item flies onto `t` (the unit's stack) in 0.5 s of game time; the buyer leaves its
    /// line at once.
    void DoFill(Food* model, Transform* t);
    /// Linear tween of the world position to a over `timer` seconds; on completion, when
    /// `first`, the line names its new head.
    void MoveTarget(Vector3 a, float timer, bool first);
    void SetType(int c);
    void Getit() { ImDoned = true; }

private:
    Routine doMove(Ref<Food> model, Ref<Transform> t, Vector3 landing);
};
