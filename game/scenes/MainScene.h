// MainScene.h: the builder of the game scene "Main": the board's placeholder pool, tables, lines,
// lifts.
#pragma once

#include <vector>

#include "game/main/MB.h"
#include "platform/core/Object.h"

class Collider;
class Transform;

/// Sizes and places of the scene layout. World units; the board's exit row lies at z 0 and the
/// rows behind it towards -z, the tables and the serving row beyond it towards +z, and the buyer
/// lines beyond those, so that the camera behind and above the board sees every walk.
namespace MainLayout {
inline constexpr float kCell = 0.5f;       // distance between neighbouring cells
inline constexpr int kRows = 8;            // board rows of unit placeholders
inline constexpr int kColumns = 7;         // placeholders per row
inline constexpr int kLines = 4;           // buyer lines
inline constexpr int kBuyersPerLine = 40;  // buyer places per line
inline constexpr int kLifts = 3;           // lift objects
inline constexpr int kLiftCapacity = 12;   // queued units per lift
inline constexpr int kFoodTypes = 10;      // colours and buyer item models
inline constexpr float kTableZ = 0.9f;     // where the tables stand
inline constexpr float kHeadZ = 2.0f;      // where a line's head stands (serving row at 1.6)
inline constexpr float kLineSpacing = 0.6f;
inline constexpr float kCellRadius = 0.3f;  // reaches the four orthogonal neighbours only
}  // namespace MainLayout

/// Creates the board cells after the level has been laid out: one per used board position,
/// the exit row under "ExitGrids", each cell a trigger sphere that finds its four orthogonal
/// neighbours. Runs in Start, after the game controller's Start (which lays the level out) and
/// before the board manager's (which expects the cells), by the order of creation.
///
/// Cells never move, so once the first physics step has reported their contacts (and the lifts
/// have found their output cells in the same step) the cell triggers are switched off: they
/// would otherwise be paired with every collider at every step for nothing.
class BoardCells : public MB {
public:
    BoardCells() = default;
    BoardCells(const BoardCells&) = default;

    /// Parent of the exit row's cells; its name, "ExitGrids", is what marks them as exits.
    Ref<Transform> exitRow;
    /// Parent of the other cells.
    Ref<Transform> otherRows;

    void Start() override;
    void FixedUpdate() override;

private:
    std::vector<Ref<Collider>> triggers_;
    bool built_ = false;
    bool settled_ = false;
};

/// Builds every object of "Main" (called by the scene manager inside a creation scope).
void BuildMainScene();
/// Registers the builder of "Main" with the scene manager (idempotent).
void RegisterMainScene();
