// LiveBoard.cpp: reading the board, lines, lifts and tables of the running scene.
#include "game/solver/LiveBoard.h"

#include <algorithm>
#include <string>

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Rules.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"

namespace {

// The scene-wide components only when the scene has them: the queries never create one.
template <class T>
T* Existing() {
    return Objects::FindFirst<T>();
}

const LevelInfo* LaidOut(const LevelSpawner* ls) {
    if (!ls || ls->levelIndex < 0 || ls->levelIndex >= static_cast<int>(ls->levelInfos.size()))
        return nullptr;
    return &ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)];
}

bool Waiting(const Food* f) {
    return f && f->targetTable && !f->ImDoned && f->shotCount < Rules::kItemsPerUnit;
}

}  // namespace

namespace LiveBoard {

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
            int& code = m.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(m.columns) +
                                static_cast<std::size_t>(c)];
            if (code == -1) continue;
            if (code <= -2) {
                // The lift that feeds the cell in front of it, with the units still inside.
                std::vector<int> queue;
                GridMap* out = r > 0 ? Board::CellAt(r - 1, c) : nullptr;
                for (IceCreamLift* lift : Objects::FindAll<IceCreamLift>())
                    if (out && lift->targetGridmap.Get() == out)
                        for (const Ref<Food>& f : lift->LiftedFoods)
                            if (f) queue.push_back(f->foodType);
                lifts.push_back(std::move(queue));
                continue;
            }
            Food* f = Board::UnitAt(r, c);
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
    for (const Food* f : Objects::FindAll<Food>()) seat(f);
    return m;
}

}  // namespace LiveBoard
