// BoardCells.h: the component that makes the board's cells once the level is laid out.
#pragma once

#include <vector>

#include "game/main/MB.h"
#include "platform/core/Object.h"

class Collider;
class Transform;

/// Creates the board cells after the level has been laid out: one per used board position,
/// the exit row under "ExitGrids", each cell a trigger sphere that finds its four orthogonal
/// neighbours. Runs in OnStart, after the game controller's OnStart (which lays the level out) and
/// before the board manager's (which expects the cells), by the order of creation.
///
/// Cells never move, so once the first physics step has reported their contacts (and the lifts
/// have found their output cells in the same step) the cell triggers are switched off: they
/// would otherwise be paired with every collider at every step for nothing.
class BoardCells : public MB {
public:
    /// Parent of the exit row's cells; its name, "ExitGrids", is what marks them as exits.
    Ref<Transform> exitRow;
    /// Parent of the other cells.
    Ref<Transform> otherRows;

    void OnStart() override;
    void OnFixedStep() override;

private:
    std::vector<Ref<Collider>> triggers_;
    bool built_ = false;
    bool settled_ = false;
};
