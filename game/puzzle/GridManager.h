// GridManager.h: the board's cells and tables, the one path search at a time, and the locked
// tables.
#pragma once

#include <vector>

#include "game/main/Singleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Food;
class GridMap;
class TableGrid;
class Transform;

class GridManager : public Singleton<GridManager> {
public:
    static constexpr const char* kName = "GridManager";

    /// Every cell, in registration order.
    std::vector<Ref<GridMap>> GridMaps;
    /// The walk chosen by the last search: exit cell first, start cell last.
    std::vector<Ref<GridMap>> RoadGrids;
    /// Tables in play, by increasing world x.
    std::vector<Ref<TableGrid>> TableGridsGrids;
    /// Lockable tables: child 0 is the lock, child 1 carries the table.
    Ref<Transform> Lock1;
    Ref<Transform> Lock2;
    bool isFinding = false;
    /// The unit whose search runs, if any.
    Ref<Food> findingFood;
    /// False from the moment the board's cells are made until their first physics step has told
    /// each cell its neighbours and each lift its output cell; taps wait for it.
    bool cellsLinked = true;
    /// Taps that arrived while the unit had to wait (a search of another unit, its lift slide,
    /// cells not yet linked), at most one per unit, in order of arrival.
    std::vector<Ref<Food>> QueuedTaps;

    bool Finding() const { return isFinding; }

    /// Files `cell` under its board position (row 0 is the exit row, column 0 the left-most
    /// used column); the cell builder calls this for every cell it makes.
    void SetCellAt(int row, int column, GridMap* cell);
    /// The cell at that board position, or nullptr when there is none (or it is gone).
    GridMap* CellAt(int row, int column) const;

    /// Brings the extra tables into play by saved level (10 and 20) and marks the units on
    /// exit cells as able to leave.
    void OnStart() override;

    void GetGrid(GridMap* g);
    void GetTable(TableGrid* g);
    /// Reserves and returns the left-most free table, or nullptr.
    TableGrid* ChooseTable();
    /// True when no table in play is free (the name reads the other way round; callers rely on
    /// this meaning).
    bool HaveEmptyTable() const;
    /// Accepts a move request unless a search runs. Returns true only when the request was
    /// accepted and a table reserved: the caller then starts the walk on the unit's cell, and
    /// the answer comes 0.1 s of game time later. Without a free table the unit is refused now.
    bool StartFind(Food* food);
    void TryOutList(Food* food, TableGrid* t);
    void ListFinded(Food* food, TableGrid* t);
    void FindDone();
    /// Cells are being made: taps wait until CellsLinked.
    void CellsUnlinked() { cellsLinked = false; }
    /// Every cell knows its neighbours: the waiting taps run.
    void CellsLinked();
    /// Keeps a tap for a unit that cannot move yet (once per unit).
    void QueueTap(Food* food);
    /// Runs the kept taps in order; a unit that still has to wait is kept again.
    void RunQueuedTaps();
    void AllCheckOutChance();

    /// Puts the shortest walk recorded on any exit cell (first registered on ties) into
    /// RoadGrids, with its exit cell in front; false when none was recorded.
    bool PickRoad();

private:
    bool runningQueue_ = false;
    Routine FindLater(Ref<Food> food, Ref<TableGrid> t);
    /// Cells by board position: cellTable_[row][column].
    std::vector<std::vector<Ref<GridMap>>> cellTable_;
    void UnlockTable(Transform* lock, bool inPlay);
};
