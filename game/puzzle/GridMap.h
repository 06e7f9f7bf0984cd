// GridMap.h: one board cell: what stands on it, its touching cells, and its part of a path search.
#pragma once

#include <cstdint>
#include <vector>

#include "game/main/MB.h"
#include "platform/core/Object.h"

class Collider;
class Food;
class IceCreamLift;

/// A board cell. At creation it probes for the unit above it, reads whether its parent is the
/// exit row ("ExitGrids") and registers with GridManager, which re-parents it. Touching cells
/// are found through the cell's trigger volume.
///
/// The search marks (CallerGrid, imFinding, ExitRoad) mean something only while a search runs;
/// GridManager clears them when it ends.
class GridMap : public MB {
public:
    /// On an exit cell during a search: the walk recorded towards it, the cell beside the exit
    /// first and the start cell last.
    std::vector<Ref<GridMap>> ExitRoad;
    /// Touching cells, by decreasing world z.
    std::vector<Ref<GridMap>> Nieghbours;
    /// During a search: the cell this one was first reached from (none for the start cell).
    Ref<GridMap> CallerGrid;
    bool isExit = false;
    bool isEmpty = false;
    bool imFinding = false;
    Ref<Food> StartFood;
    Ref<IceCreamLift> iceCreamLift;
    bool IsLift = false;

    // Fixed public names of the two flag readers.
    bool _IsExit() const { return isExit; }    // NOLINT(bugprone-reserved-identifier)
    bool _IsEmpty() const { return isEmpty; }  // NOLINT(bugprone-reserved-identifier)

    void OnCreate() override;
    void OnContact(Collider* other) override;

    /// Casts a ray straight up from the cell: empty when nothing is hit; a hit carrying a Food
    /// (on it or a parent) becomes StartFood and gets this cell as its MyGrid.
    void GetFood();
    void CheckOutChance();
    void CanOut();
    /// The unit on this cell has left; a lift cell lets its lift refill it. The flag is unused.
    void SetEmtpy(bool t);
    void Imempty();
    void GetLift(IceCreamLift* ice);
    const std::vector<Ref<GridMap>>& GetRoad() const { return ExitRoad; }

    /// Depth-first search from this cell over empty cells towards empty exit cells. The walk
    /// keeps its own stack (no recursion), so a board of any size costs O(cells + recorded
    /// walks) time and no call depth; the visiting order is that of the recursive walk: at each
    /// cell the first touching empty exit ends the cell, else each touching empty cell other
    /// than the caller is explored in turn, to completion.
    void StartFind(GridMap* tg);
    /// Records into exit cell tm the walk from this cell back to the start cell.
    void Finded(GridMap* tm);
    /// Appends g to ExitRoad unless it is already there.
    void GetRoadGrid(GridMap* g);
    /// Clears the search marks.
    void HandUp();

private:
    // Stamp used by Finded to test membership of ExitRoad in constant time.
    std::uint32_t roadMark_ = 0;
};
