// GridManager.cpp: table hand-out, the timed path search, and the tables unlocked by level.
#include "game/puzzle/GridManager.h"

#include <algorithm>

#include "game/main/ExtensionData.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TableGrid.h"
#include "platform/base/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {
// Ends the search however the unit's reaction ends: a search left running would refuse every
// later tap for the rest of the level.
struct FindDoneOnExit {
    GridManager* gm;
    ~FindDoneOnExit() { gm->FindDone(); }
};
}  // namespace

// The two locks are judged separately against the saved level: at level 12 the first table opens
// and the second stays locked.
void GridManager::OnStart() {
    int level = ExtensionTypeCast::I(Data::Level);
    UnlockTable(Lock1.Checked(), level >= Rules::kFirstExtraTableLevel);
    UnlockTable(Lock2.Checked(), level >= Rules::kSecondExtraTableLevel);
    AllCheckOutChance();
}

void GridManager::SetCellAt(int row, int column, GridMap* cell) {
    if (row < 0 || column < 0)
        throw IndexOutOfRangeError(static_cast<long long>(row < 0 ? row : column), std::size_t{0},
                                   "board position");
    // Rows and columns only grow, so cells may be filed in any order and rows may differ in
    // length. Filing column 3 first leaves columns 0 to 2 as empty references, which CellAt
    // reports as nullptr.
    if (cellTable_.size() <= static_cast<std::size_t>(row))
        cellTable_.resize(static_cast<std::size_t>(row) + 1);
    std::vector<Ref<GridMap>>& cells = cellTable_[static_cast<std::size_t>(row)];
    if (cells.size() <= static_cast<std::size_t>(column))
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = Ref<GridMap>(cell);
}

GridMap* GridManager::CellAt(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= cellTable_.size()) return nullptr;
    const std::vector<Ref<GridMap>>& cells = cellTable_[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(column)].Get();
}

void GridManager::UnlockTable(Transform* lock, bool inPlay) {
    if (inPlay) {
        // The table registers itself when its object comes alive.
        lock->GetChild(0)->GetSceneObject()->SetActive(false);
        lock->GetChild(1)->GetSceneObject()->SetActive(true);
        return;
    }
    TableGrid* table = lock->GetChild(1)->GetSceneObject()->FindInChildren<TableGrid>(true);
    if (!table) return;
    // A table that stays locked must leave the list: otherwise ChooseTable could reserve it, and
    // HaveEmptyTable would count it as free and hold back the stuck timer in FoodsManager.
    TableGridsGrids.erase(std::remove_if(TableGridsGrids.begin(), TableGridsGrids.end(),
                                         [&](const Ref<TableGrid>& t) { return t.Get() == table; }),
                          TableGridsGrids.end());
}

void GridManager::GetGrid(GridMap* g) {
    GridMaps.emplace_back(g);
    g->tf()->SetParent(tf(), true);
}

void GridManager::GetTable(TableGrid* g) {
    TableGridsGrids.emplace_back(g);
    // Sorting again at each registration keeps the left-to-right order that ChooseTable depends
    // on, even when a table unlocked later registers last. A reference whose table is gone sorts
    // as x = 0.
    std::stable_sort(TableGridsGrids.begin(), TableGridsGrids.end(),
                     [](const Ref<TableGrid>& a, const Ref<TableGrid>& b) {
                         float xa = a ? a->tf()->Position().x : 0,
                               xb = b ? b->tf()->Position().x : 0;
                         return xa < xb;
                     });
}

TableGrid* GridManager::ChooseTable() {
    for (const Ref<TableGrid>& r : TableGridsGrids) {
        TableGrid* t = r.Get();
        if (t && t->_empty) {
            // The table is reserved before any path is known, so a search that fails has to set
            // the flag back, as TryOutList does.
            t->_empty = false;
            return t;
        }
    }
    return nullptr;
}

bool GridManager::HaveEmptyTable() const {
    for (const Ref<TableGrid>& r : TableGridsGrids)
        if (const TableGrid* t = r.Get(); t && t->_empty) return false;
    return true;
}

bool GridManager::StartFind(Food* food) {
    if (isFinding) return false;
    isFinding = true;
    TableGrid* t = ChooseTable();
    if (t) {
        findingFood = food;
        StartRoutine(FindLater(Ref<Food>(food), Ref<TableGrid>(t)));
        return true;
    }
    // The guard ends the search after CantMove has returned or thrown, so queued taps run only
    // once this refusal is complete.
    FindDoneOnExit done{this};
    food->CantMove();
    return false;
}

Routine GridManager::FindLater(Ref<Food> food, Ref<TableGrid> t) {
    // The caller starts the walk on the unit's cell only after StartFind has returned true.
    // Without this wait PickRoad would read the exit cells before any walk was recorded. Both
    // arguments are held as Ref because either object may go away meanwhile.
    co_await WaitSeconds(0.1f);
    TryOutList(food.Get(), t.Get());
}

// An exit cell no walk reached has an empty ExitRoad and is skipped, so it can't win as the
// shortest. With recorded walks of 6 and 4 cells the second wins, and RoadGrids gets 5 entries:
// the exit cell, then the 4.
bool GridManager::PickRoad() {
    RoadGrids.clear();
    std::size_t best = 10000000;
    GridMap* bestCell = nullptr;
    for (const Ref<GridMap>& r : GridMaps) {
        GridMap* c = r.Get();
        if (!c) continue;
        std::size_t n = c->ExitRoad.size();
        if (n > 0 && n < best) {
            best = n;
            bestCell = c;
        }
    }
    if (!bestCell) return false;
    RoadGrids.reserve(best + 1);
    RoadGrids.emplace_back(bestCell);
    RoadGrids.insert(RoadGrids.end(), bestCell->ExitRoad.begin(), bestCell->ExitRoad.end());
    return true;
}

void GridManager::TryOutList(Food* food, TableGrid* t) {
    if (PickRoad() && food) {
        ListFinded(food, t);
        return;
    }
    // A unit that went away while its search waited is treated like a unit with no way out, so
    // the table and the search are never left held.
    FindDoneOnExit done{this};
    if (t) t->_empty = true;
    if (food) food->CantMove();
}

void GridManager::ListFinded(Food* food, TableGrid* t) {
    // The table stays reserved on success. RoadGrids is a separate list, so the HandUp calls made
    // when the guard fires clear each cell's ExitRoad but leave the chosen walk intact.
    FindDoneOnExit done{this};
    food->ListFinded(RoadGrids, t);
}

// Queued taps must run last: one of them may start a new search at once, which needs isFinding
// false and clean cells. Clearing the marks afterwards would wipe what that search had recorded.
void GridManager::FindDone() {
    isFinding = false;
    findingFood.Reset();
    for (const Ref<GridMap>& r : GridMaps)
        if (GridMap* g = r.Get()) g->HandUp();
    RunQueuedTaps();
}

void GridManager::CellsLinked() {
    cellsLinked = true;
    RunQueuedTaps();
}

void GridManager::QueueTap(Food* food) {
    for (const Ref<Food>& r : QueuedTaps)
        if (r.Get() == food) return;
    QueuedTaps.emplace_back(food);
}

void GridManager::RunQueuedTaps() {
    // A tap run here can end a search at once (a refusal), which would come back here.
    if (runningQueue_ || QueuedTaps.empty()) return;
    runningQueue_ = true;
    std::vector<Ref<Food>> waiting;
    // Swapping the list out lets a unit that must still wait queue itself again during the loop
    // without disturbing the iteration. Its tap is kept for the next call rather than retried
    // here.
    waiting.swap(QueuedTaps);
    for (const Ref<Food>& r : waiting)
        if (Food* f = r.Get()) f->Move();
    runningQueue_ = false;
}

void GridManager::AllCheckOutChance() {
    for (const Ref<GridMap>& r : GridMaps)
        if (GridMap* g = r.Get()) g->CheckOutChance();
}
