// Board.cpp: the board queries, over the scene's managers as they are.
#include "game/puzzle/Board.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodBadge.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TapInput.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace {

// The scene-wide components only when the scene has them: a query never creates one.
template <class T>
T* Existing() {
    return Objects::FindFirst<T>();
}

// A unit standing at the cell: the one the cell knows, or one sliding onto it from a lift.
Food* UnitOn(GridMap* cell) {
    // A cell can still refer to a unit that has been sent to a table, so a set targetTable rules
    // it out.
    if (Food* f = cell->StartFood.Get(); f && !f->targetTable) return f;
    // Only a cell that is taken but holds no usable unit of its own goes on to the search by
    // position.
    if (cell->isEmpty) return nullptr;
    Vector3 at = cell->GetTransform()->Position();
    for (Food* f : Objects::FindAll<Food>()) {
        // Units with a cell, bound for a table or already done are passed over, which leaves those
        // on their way out of a lift.
        if (f->MyGrid || f->targetTable || f->ImDoned) continue;
        Vector3 p = f->GetTransform()->Position();
        // Height is ignored. For a cell at x 2, a unit at x 2.2 counts as standing on it and one
        // at 2.4 does not yet.
        if (std::fabs(p.x - at.x) < 0.3f && std::fabs(p.z - at.z) < 0.3f) return f;
    }
    return nullptr;
}

}  // namespace

namespace Board {

GridMap* CellAt(int row, int column) {
    GridManager* gm = Existing<GridManager>();
    return gm ? gm->CellAt(row, column) : nullptr;
}

Food* UnitAt(int row, int column) {
    GridMap* cell = CellAt(row, column);
    return cell ? UnitOn(cell) : nullptr;
}

Ref<Food> HandleAt(int row, int column) { return Ref<Food>(UnitAt(row, column)); }

Food* PlacedAt(int row, int column) {
    const auto* ls = Existing<LevelSpawner>();
    if (!ls || row < 0 || column < 0 || row >= static_cast<int>(ls->listOfFoods.size()))
        return nullptr;
    const std::vector<Ref<Transform>>& placed =
        ls->listOfFoods[static_cast<std::size_t>(row)].rowOfFoods;
    // The column is checked against this row's own length, so rows of different lengths are
    // handled.
    if (column >= static_cast<int>(placed.size())) return nullptr;
    const Transform* t = placed[static_cast<std::size_t>(column)].Get();
    return t ? t->GetSceneObject()->Get<Food>() : nullptr;
}

std::vector<Food*> StandingUnits() {
    std::vector<Food*> out;
    for (Food* f : Objects::FindAll<Food>())
        if (f->MyGrid && !f->targetTable && f->foodType >= 0) out.push_back(f);
    return out;
}

GridMap* CellOf(const Food* unit) { return unit ? unit->MyGrid.Get() : nullptr; }

TableGrid* TableOf(const Food* unit) { return unit ? unit->targetTable.Get() : nullptr; }

bool MarkedToLeave(const Food* unit) { return unit && unit->OutChanceShown(); }

std::optional<Vector3> TapPoint(const Food* unit) { return TapInput::TapPoint(unit); }

std::optional<Vector3> TapPoint(int row, int column) {
    Food* unit = UnitAt(row, column);
    return unit ? TapPoint(unit) : std::nullopt;
}

std::optional<float> CellPitch() {
    const auto* ls = Existing<LevelSpawner>();
    if (!ls) return std::nullopt;
    // Infinity means that no pair has been measured; it is still there at the end when there are
    // fewer than two distinct positions.
    float pitch = INFINITY;
    for (const UsedCell& a : ls->usedCells)
        for (const UsedCell& b : ls->usedCells) {
            // The larger of the two axis gaps is the distance here, so on a grid of pitch 1 a side
            // neighbour and a diagonal one both measure 1, and farther cells measure more.
            const float d = std::max(std::fabs(a.position.x - b.position.x),
                                     std::fabs(a.position.z - b.position.z));
            // Leaves out each cell paired with itself, which would make the pitch 0.
            if (d > 1e-4f) pitch = std::min(pitch, d);
        }
    return std::isfinite(pitch) ? std::optional<float>(pitch) : std::nullopt;
}

Food* UnitOnFloor(const Vector3& floor) {
    const std::optional<float> pitch = CellPitch();
    if (!pitch) return nullptr;
    const UsedCell* nearest = nullptr;
    // Starting at half the pitch makes this both the search limit and the best so far: with a
    // pitch of 2, a point more than 1 from every centre on either axis finds nothing.
    float best = *pitch * 0.5f;
    // The spawner is used without a null test because CellPitch has a value only when one exists.
    for (const UsedCell& c : Existing<LevelSpawner>()->usedCells) {
        const float d =
            std::max(std::fabs(floor.x - c.position.x), std::fabs(floor.z - c.position.z));
        if (d <= best) best = d, nearest = &c;
    }
    return nearest ? UnitAt(nearest->row, nearest->column) : nullptr;
}

std::optional<ScreenSpot> SpotOf(int row, int column) {
    Food* unit = UnitAt(row, column);
    GridMap* cell = CellAt(row, column);
    const Camera* cam = Camera::Main();
    const std::optional<float> pitch = CellPitch();
    const Collider* body = unit ? unit->Get<Collider>() : nullptr;
    // One check covers all the parts, so a spot is either complete or absent.
    if (!unit || !cell || !cam || !pitch || !body) return std::nullopt;
    ScreenSpot spot;
    const Vector3 at = cell->GetTransform()->Position();
    const float h = *pitch * 0.5f;
    // The bounds start inside out so that the first projected corner sets all four of them.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (float dx : {-h, h})
        for (float dz : {-h, h}) {
            // Each corner is projected on its own, since a perspective camera does not keep the
            // floor square a rectangle on screen.
            const Vector3 s = cam->WorldToScreenPoint(at + Vector3(dx, 0, dz));
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
            y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
    spot.cell = Rect::MinMaxRect(x0, y0, x1, y1);
    auto flat = [](Vector3 s) { return Vector3(s.x, s.y, 0); };
    spot.figure = flat(cam->WorldToScreenPoint(body->GetBounds().center));
    const FoodBadge* badge = unit->FindInChildren<FoodBadge>();
    // A unit without a badge reports its figure's centre for both points.
    spot.badge =
        badge ? flat(cam->WorldToScreenPoint(badge->GetTransform()->Position())) : spot.figure;
    return spot;
}

bool Settled() {
    if (GameController::State() != GameState::Playing) return false;
    GridManager* gm = Existing<GridManager>();
    FoodsManager* fm = Existing<FoodsManager>();
    AllShotManager* asm_ = Existing<AllShotManager>();
    // Without any one of the three managers there is no board to play, which counts as not
    // settled.
    if (!gm || !fm || !asm_) return false;
    if (gm->isFinding || fm->waitNext) return false;
    std::vector<Buyer*> heads;
    for (const Ref<BuyerManager>& l : asm_->AllBuyersManagers) {
        BuyerManager* line = l.Get();
        // A line that has run empty is skipped before its flags are read, so it cannot keep the
        // board unsettled.
        if (!line || line->AllBuyers.empty()) continue;
        if (line->moving || !line->once) return false;
        // The heads still to be served are collected for the unit loop below, where a matching
        // unit at a table means a serving is about to start.
        if (Buyer* h = line->Lastbuyer.Get(); h && !h->ImDoned) heads.push_back(h);
    }
    for (Food* f : Objects::FindAll<Food>()) {
        // Obstacles and finished units have nothing pending and do not hold the board.
        if (f->foodType < 0 || f->ImDoned) continue;
        if (!f->Road.empty() || f->WaitNextBottle || !f->TargetShoots.empty()) return false;
        if (f->targetTable && (!f->imhere || !f->IsOnceGoneSpot)) return false;
        if (!f->targetTable && !f->MyGrid) return false;  // sliding out of a lift
        // A unit at its table that a head is waiting for will be picked next frame.
        if (f->targetTable && f->shotCount < Rules::kItemsPerUnit)
            for (Buyer* h : heads)
                if (h->EatType == f->foodType) return false;
    }
    return true;
}

}  // namespace Board
