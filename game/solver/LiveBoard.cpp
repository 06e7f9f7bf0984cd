// LiveBoard.cpp: reading the board, lines, lifts and tables of the running scene.
#include "game/solver/LiveBoard.h"

#include <cmath>
#include <string>

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"

namespace {

// The scene-wide components only when the scene has them: the queries never create one.
template <class T>
T* Existing() {
    return Objects::FindObjectOfType<T>();
}

std::string CellName(int row, int column) {
    return "Cell " + std::to_string(row) + "," + std::to_string(column);
}

// A unit standing at the cell: the one the cell knows, or one sliding onto it from a lift.
Food* UnitOn(GridMap* cell) {
    if (Food* f = cell->StartFood.Get(); f && !f->targetTable) return f;
    if (cell->isEmpty) return nullptr;
    Vector3 at = cell->GetTransform()->Position();
    for (Food* f : Objects::FindObjectsOfType<Food>()) {
        if (f->MyGrid || f->targetTable || f->ImDoned) continue;
        Vector3 p = f->GetTransform()->Position();
        if (std::fabs(p.x - at.x) < 0.3f && std::fabs(p.z - at.z) < 0.3f) return f;
    }
    return nullptr;
}

const LevelInfo* LaidOut(const LevelSpawner* ls) {
    if (!ls || ls->levelIndex < 0 || ls->levelIndex >= static_cast<int>(ls->levelInfos.size()))
        return nullptr;
    return &ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)];
}

bool Waiting(const Food* f) { return f && f->targetTable && !f->ImDoned && f->shotCount < 3; }

}  // namespace

namespace LiveBoard {

GridMap* CellAt(int row, int column) {
    GridManager* gm = Existing<GridManager>();
    if (!gm) return nullptr;
    const std::string name = CellName(row, column);
    for (const Ref<GridMap>& g : gm->GridMaps)
        if (GridMap* cell = g.Get(); cell && cell->GetSceneObject()->Name() == name) return cell;
    return nullptr;
}

Food* UnitAt(int row, int column) {
    GridMap* cell = CellAt(row, column);
    return cell ? UnitOn(cell) : nullptr;
}

bool Settled() {
    if (GameController::State() != GameState::Playing) return false;
    GridManager* gm = Existing<GridManager>();
    FoodsManager* fm = Existing<FoodsManager>();
    AllShotManager* asm_ = Existing<AllShotManager>();
    if (!gm || !fm || !asm_) return false;
    if (gm->isFinding || fm->waitNext) return false;
    std::vector<Buyer*> heads;
    for (const Ref<BuyerManager>& l : asm_->AllBuyersManagers) {
        BuyerManager* line = l.Get();
        if (!line || line->AllBuyers.empty()) continue;
        if (line->moving || !line->once) return false;
        if (Buyer* h = line->Lastbuyer.Get(); h && !h->ImDoned) heads.push_back(h);
    }
    for (Food* f : Objects::FindObjectsOfType<Food>()) {
        if (f->foodType < 0 || f->ImDoned) continue;
        if (!f->Road.empty() || f->WaitNextBottle || !f->TargetShoots.empty()) return false;
        if (f->targetTable && (!f->imhere || !f->IsOnceGoneSpot)) return false;
        if (!f->targetTable && !f->MyGrid) return false;  // sliding out of a lift
        // A unit at its table that a head is waiting for will be picked next frame.
        if (f->targetTable && f->shotCount < 3)
            for (Buyer* h : heads)
                if (h->EatType == f->foodType) return false;
    }
    return true;
}

std::optional<ModelLevel> Snapshot() {
    LevelSpawner* ls = Existing<LevelSpawner>();
    GridManager* gm = Existing<GridManager>();
    AllShotManager* asm_ = Existing<AllShotManager>();
    const LevelInfo* info = LaidOut(ls);
    if (!info || !gm || !asm_) return std::nullopt;
    ModelLevel m = ModelLevel::FromLevel(*info, static_cast<int>(gm->TableGridsGrids.size()));

    // Units where they stand now; obstacles and lifts stay where the level put them.
    std::vector<std::vector<int>> lifts;
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.columns; ++c) {
            int& code = m.cells[static_cast<std::size_t>(r * m.columns + c)];
            if (code == -1) continue;
            if (code <= -2) {
                // The lift that feeds the cell in front of it, with the units still inside.
                std::vector<int> queue;
                GridMap* out = r > 0 ? CellAt(r - 1, c) : nullptr;
                for (IceCreamLift* lift : Objects::FindObjectsOfType<IceCreamLift>())
                    if (out && lift->targetGridmap.Get() == out)
                        for (const Ref<Food>& f : lift->LiftedFoods)
                            if (f) queue.push_back(f->foodType);
                lifts.push_back(std::move(queue));
                continue;
            }
            Food* f = UnitAt(r, c);
            code = f ? f->foodType : ModelLevel::kEmptyCell;
        }
    m.lifts = std::move(lifts);

    // Buyers still waiting, head first; a line served to the end leaves the model.
    m.lines.clear();
    for (const Ref<BuyerManager>& l : asm_->AllBuyersManagers) {
        std::vector<int> line;
        if (BuyerManager* bm = l.Get())
            for (const Ref<Buyer>& b : bm->AllBuyers)
                if (b && !b->ImDoned) line.push_back(b->EatType);
        if (!line.empty()) m.lines.push_back(std::move(line));
    }

    // Units at tables still wanting items, in order of arrival.
    m.seated.clear();
    std::vector<const Food*> seen;
    auto seat = [&](const Food* f) {
        if (!Waiting(f) || std::find(seen.begin(), seen.end(), f) != seen.end()) return;
        seen.push_back(f);
        m.seated.push_back({f->foodType, f->shotCount});
    };
    if (FoodsManager* fm = Existing<FoodsManager>())
        for (const Ref<Food>& f : fm->ReadyFood) seat(f.Get());
    for (const Food* f : Objects::FindObjectsOfType<Food>()) seat(f);
    return m;
}

}  // namespace LiveBoard
