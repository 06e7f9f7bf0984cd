// LiveBoard.h: the running "Main" scene's board as the rules model sees it.
#pragma once

#include <optional>

#include "game/solver/BoardModel.h"

class Food;
class GridMap;

/// Read-only queries of the laid-out board; none of them creates or changes anything. Rows and
/// columns are the level's: row 0 is the exit row, column 0 the left-most used column.
namespace LiveBoard {

/// The board cell at a used position, or nullptr.
GridMap* CellAt(int row, int column);
/// The unit standing at that position (also one sliding onto it from a lift), or nullptr.
Food* UnitAt(int row, int column);
/// Nothing is moving or pending: no unit walking or serving, no line moving, no lift sliding,
/// no search running, and the state is Playing. The model matches the game only then.
bool Settled();
/// The board as it stands, for the solver: the units on their cells, the buyers still waiting
/// in each line, the units still in each lift, and the units at tables with the items they have
/// been given. nullopt when no level is laid out.
std::optional<ModelLevel> Snapshot();

}  // namespace LiveBoard
