// Board.h: what stands where on the running board, for whoever plays it from outside.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

class Food;
class GridMap;
class TableGrid;

/// Read-only queries over the Main scene's board by board position (row 0 is the exit row,
/// column 0 the left-most used column). They never create a scene-wide component: without a
/// laid-out board they find nothing. The pointers are valid for the current callback or frame.
namespace Board {

/// The cell at that position, from the table the cell builder fills; nullptr when unused.
GridMap* CellAt(int row, int column);

/// The unit standing at that position: the one its cell holds, or one sliding onto it from a
/// lift; nullptr when none (or the unit has set out for a table).
Food* UnitAt(int row, int column);

/// A handle to the unit standing at that position, for a caller that keeps it past the frame:
/// it reads as absent once the unit is torn down. Empty when no unit stands there.
Ref<Food> HandleAt(int row, int column);

/// The unit of the scene's placeholder at that position: still the same unit after it has set
/// out or left; nullptr where the level put an obstacle or a lift, or outside the placeholders.
Food* PlacedAt(int row, int column);

/// The units standing on their cells, in creation order: obstacles, units inside or sliding out
/// of a lift, and units sent out are left out.
std::vector<Food*> StandingUnits();

/// The cell a unit was put on (it keeps it after it has set out); nullptr while the unit is in
/// a lift or sliding out of one.
GridMap* CellOf(const Food* unit);

/// The table a unit is bound for once it has been sent out; nullptr while it stands on the board.
TableGrid* TableOf(const Food* unit);

/// Whether the unit shows the thicker outline of one that may leave: from the moment its cell
/// first has a way out until it walks off.
bool MarkedToLeave(const Food* unit);

/// Screen point (pixels from the bottom-left, z 0) where a tap reaches the unit: the middle of
/// its body, or the first part of it that shows (TapInput::TapPoint); nullopt when none does.
std::optional<Vector3> TapPoint(const Food* unit);
/// The same for the unit at that position; nullopt when no unit stands there.
std::optional<Vector3> TapPoint(int row, int column);

/// Distance between neighbouring cell centres of the laid-out board; nullopt before the
/// layout or on a board of one cell.
std::optional<float> CellPitch();

/// The unit standing on the cell whose square (half the pitch around its centre either way)
/// holds this point of the floor: the nearest cell's, so a point between two cells counts for
/// the nearer; nullptr off the board or on an empty cell.
Food* UnitOnFloor(const Vector3& floor);

/// Where a player sees a unit, in screen pixels from the bottom-left.
struct ScreenSpot {
    Rect cell;       // bounding rectangle of its cell's square on the floor
    Vector3 figure;  // centre of its figure (head and body)
    Vector3 badge;   // centre of its symbol badge
};
/// The screen spot of the unit at that position; nullopt without a unit, a main camera or a
/// cell pitch.
std::optional<ScreenSpot> SpotOf(int row, int column);

/// Nothing is moving or pending on the board while playing: no unit walking, serving or sliding
/// out of a lift, no line moving up, no search running, and no unit at a table that a line's
/// head is waiting for. A tap then meets the board the rules model describes.
bool Settled();

}  // namespace Board
