// BoardSnapshot.cpp: one walk over the scene's puzzle components, copied into values.
#include "game/puzzle/BoardSnapshot.h"

#include <algorithm>

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/TableGrid.h"
#include "platform/base/Errors.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// The scene-wide components only when the scene has them: a snapshot never creates one.
template <class T>
T* Existing() {
    return Objects::FindFirst<T>();
}

const LevelInfo* LaidOut(const LevelSpawner* ls) {
    // A missing spawner and an index outside levelInfos both give null, which Read takes as no
    // level laid out.
    if (!ls || ls->levelIndex < 0 || ls->levelIndex >= static_cast<int>(ls->levelInfos.size()))
        return nullptr;
    return &ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)];
}

template <class T>
int IndexOf(const std::vector<T*>& list, const T* item) {
    auto at = std::find(list.begin(), list.end(), item);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

BoardSnapshot::Buyer BuyerOf(const Buyer& b) {
    BoardSnapshot::Buyer out;
    out.type = b.EatType;
    out.served = b.ImDoned;
    out.position = b.GetTransform()->Position();
    // Without a fruit, the item position stays as the record was constructed.
    if (b.fruit) out.item = b.fruit->GetTransform()->Position();
    return out;
}

void ReadCells(const LevelInfo& info, BoardSnapshot& s) {
    // Negative sizes become 0, which leaves the board without cells and makes At reject every
    // position.
    s.rows = std::max(0, info.numberOfRows);
    s.columns = std::max(0, info.numberOnEachRow);
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            BoardSnapshot::Cell cell;
            // Level text shorter than the stated size is allowed: positions past its end keep the
            // default code.
            if (r < static_cast<int>(info.StickManPositions.size())) {
                const std::string& row = info.StickManPositions[static_cast<std::size_t>(r)];
                if (c < static_cast<int>(row.size()))
                    cell.code = CharValue(row[static_cast<std::size_t>(c)]);
            }
            // The code tells what the level put at the position, the unit what stands there now,
            // so obstacle and lift cells are not asked for one.
            if (!cell.Obstacle() && !cell.Lift())
                if (const Food* f = Board::UnitAt(r, c)) cell.unit = f->foodType;
            // Exactly one cell is added for each position, row by row, because At computes its
            // index from that layout.
            s.cells.push_back(cell);
        }
}

void ReadLifts(const LevelSpawner& ls, BoardSnapshot& s) {
    for (const Ref<Transform>& t : ls.listOfLifts) {
        Transform* tf = t.Get();
        // Lifts that are gone or inactive are left out, so an index in s.lifts need not match one
        // in listOfLifts.
        if (!tf || !tf->GetSceneObject()->ActiveInHierarchy()) continue;
        BoardSnapshot::Lift lift;
        if (const IceCreamLift* l = tf->GetSceneObject()->Get<IceCreamLift>()) {
            for (const Ref<Food>& f : l->LiftedFoods)
                if (const Food* food = f.Get()) lift.units.push_back(food->foodType);
            // The lift knows its target cell only by pointer, so the position is found by
            // comparing it with the cells of the board. The sizes come from ReadCells, which has
            // to run first.
            for (int r = 0; r < s.rows && !lift.row; ++r)
                for (int c = 0; c < s.columns && !lift.row; ++c)
                    if (l->targetGridmap && Board::CellAt(r, c) == l->targetGridmap.Get()) {
                        lift.row = r;
                        lift.column = c;
                    }
        }
        s.lifts.push_back(std::move(lift));
    }
}

// The tables in play, left to right: the units name the table they are bound for by its place
// in this list.
std::vector<TableGrid*> TablesInPlay(const GridManager* gm) {
    // Null entries are dropped, so a unit without a table finds no match in IndexOf and gets -1.
    std::vector<TableGrid*> tables;
    if (gm)
        for (const Ref<TableGrid>& t : gm->TableGridsGrids)
            if (TableGrid* table = t.Get()) tables.push_back(table);
    return tables;
}

// Tables first, so that the units can say which one they sit at.
std::vector<TableGrid*> ReadTables(const GridManager* gm, BoardSnapshot& s) {
    std::vector<TableGrid*> tables = TablesInPlay(gm);
    // The -1 means that nobody sits here until ReadUnits finds an occupant.
    for (const TableGrid* table : tables) s.tables.push_back({table->_empty, -1});
    return tables;
}

BoardSnapshot::Unit UnitOf(const Food& f, const std::vector<TableGrid*>& tables) {
    BoardSnapshot::Unit u;
    u.type = f.foodType;
    u.position = f.GetTransform()->Position();
    u.rotation = f.GetTransform()->Rotation();
    u.items = f.tCount;
    u.buyers = f.shotCount;
    u.waitingForItem = f.WaitNextBottle;
    u.arrived = f.imhere;
    u.done = f.ImDoned;
    u.roadLength = static_cast<int>(f.Road.size());
    // The table is stored as an index into s.tables, so the record holds no pointer into the
    // scene.
    u.table = IndexOf(tables, f.targetTable.Get());
    return u;
}

void ReadUnits(const std::vector<TableGrid*>& tables, BoardSnapshot& s) {
    // This one list gives both the order of s.units and the indices in s.ready, so the two agree:
    // the food at place 4 is unit 4.
    const std::vector<Food*> foods = Objects::FindAll<Food>();
    for (const Food* f : foods) {
        const BoardSnapshot::Unit u = UnitOf(*f, tables);
        // Of several units bound to one table, the last one not done sits there.
        if (u.table >= 0 && !u.done)
            s.tables[static_cast<std::size_t>(u.table)].unit = static_cast<int>(s.units.size());
        // Added only after the table entry took the size of s.units, which was then this unit's
        // own index: 2 for the third unit.
        s.units.push_back(u);
    }
    if (const FoodsManager* fm = Existing<FoodsManager>()) {
        // Ready entries that are not among the units found above are dropped, so each index in
        // s.ready points at a unit.
        for (const Ref<Food>& f : fm->ReadyFood)
            if (int at = IndexOf(foods, f.Get()); at >= 0) s.ready.push_back(at);
        s.loseTimer = fm->overtime;
        s.serveDelay = fm->dly;
    }
}

void ReadBuyers(BoardSnapshot& s) {
    if (const AllShotManager* all = Existing<AllShotManager>())
        for (const Ref<BuyerManager>& l : all->AllBuyersManagers) {
            std::vector<BoardSnapshot::Buyer> line;
            if (const BuyerManager* m = l.Get())
                for (const Ref<Buyer>& b : m->AllBuyers)
                    if (const Buyer* buyer = b.Get()) line.push_back(BuyerOf(*buyer));
            // A line that is gone still adds an empty list, which keeps the places in s.lines
            // equal to those in AllBuyersManagers.
            s.lines.push_back(std::move(line));
        }
    // This second list is taken from the scene and not from the lines, so it also holds buyers
    // that have left their line's list.
    for (const Buyer* b : Objects::FindAll<Buyer>()) s.buyers.push_back(BuyerOf(*b));
}

}  // namespace

// The order matters: ReadCells sets the sizes that ReadLifts uses, and ReadTables fills the list
// that ReadUnits writes occupants into. A missing manager leaves its part at the defaults.
BoardSnapshot BoardSnapshot::Read() {
    BoardSnapshot s;
    s.state = GameController::State();
    const LevelSpawner* ls = Existing<LevelSpawner>();
    const GridManager* gm = Existing<GridManager>();
    if (const LevelInfo* info = LaidOut(ls)) {
        s.laidOut = true;
        s.source = info->source;
        ReadCells(*info, s);
    }
    if (ls) {
        s.coins = ls->TmpCoin;
        ReadLifts(*ls, s);
    }
    ReadUnits(ReadTables(gm, s), s);
    ReadBuyers(s);
    s.searching = gm && gm->isFinding;
    return s;
}

BoardSnapshot::Unit BoardSnapshot::ReadUnit(const Food& unit) {
    // The table list is built as in Read, so the unit's table index means the same as in a
    // snapshot taken at that moment.
    return UnitOf(unit, TablesInPlay(Existing<GridManager>()));
}

const BoardSnapshot::Cell& BoardSnapshot::At(int row, int column) const {
    // Both indices are checked, because on a board 5 wide, row 0 with column 5 would otherwise
    // quietly return the first cell of row 1.
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        throw IndexOutOfRangeError("board position " + std::to_string(row) + ", " +
                                   std::to_string(column) + " is off the " + std::to_string(rows) +
                                   " x " + std::to_string(columns) + " board");
    // With 5 columns, row 2 and column 1 give index 11.
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                 static_cast<std::size_t>(column)];
}
