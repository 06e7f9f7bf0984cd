// BoardModel.h: a pure model of the puzzle's rules, for the solver and level checks.
//
// The model plays the game one tap at a time and lets everything settle between taps: the unit
// walks to its table, the dispatcher hands out line heads to the units at tables in order of
// arrival (each takes every free head of its type, one per line, up to three in all), served
// units leave and free their tables, lifts slide their next unit onto their output cell. This
// matches the real game as long as each tap waits until the board is at rest, which is how the
// autoplay drives it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/solver/Serving.h"
#include "game/solver/StateKey.h"

struct LevelInfo;

/// The board and its surroundings as the rules see them.
struct ModelLevel {
    int rows = 0;
    int columns = 0;
    std::vector<int> cells;               // rows*columns cell codes, row 0 (the exit row) first
    std::vector<std::vector<int>> lines;  // per buyer line, head first
    std::vector<std::vector<int>>
        lifts;  // per lift (row-major order of lift cells), first out first
    int tables = 3;
    /// A unit at a table: its food type and the items it has been given (0..2), in order of
    /// arrival. Empty for a level at its start.
    struct SeatedUnit {
        int type = 0;
        int shots = 0;
    };
    std::vector<SeatedUnit> seated;

    /// A cell code for a board position whose unit has left (a level has none).
    static constexpr int kEmptyCell = -1000;

    int Code(int r, int c) const {
        return cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(c)];
    }

    /// Decodes a level asset; `tables` is how many tables are in play at that level number.
    static ModelLevel FromLevel(const LevelInfo& level, int tables);
};

struct Tap {
    int row = 0;
    int column = 0;
    bool operator==(const Tap&) const = default;
};

class BoardModel {
public:
    enum class Status { Playing, Won, Lost, Stuck };

    /// Throws std::length_error for a board, line or table count past what a StateKey holds
    /// (far beyond the scene's pool).
    explicit BoardModel(const ModelLevel& level);

    /// Taps the unit at (row, column). Returns false for a refused tap (no unit there, no free
    /// table, or no way out over empty cells), which changes nothing.
    bool TapUnit(int row, int column);
    /// TapUnit for a tap that Moves() just listed: the way out is not searched again. Throws
    /// std::logic_error when there is no unit at the cell or no free table.
    void SendOut(int row, int column);
    /// Units that a tap would send out right now, in row-major order.
    std::vector<Tap> Moves() const;

    /// Won when every line is empty; Lost when every table is held by a unit that can get no
    /// further item; Stuck when a table is free but no unit can leave.
    Status GetStatus() const;

    /// Food type of the unit at a cell, -1 for an obstacle, -2 for a lift, -3 for empty.
    int CellAt(int row, int column) const;
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int FreeTables() const { return serving_.FreeTables(); }
    std::size_t BuyersLeft() const { return serving_.BuyersLeft(); }
    const Serving& Lines() const { return serving_; }
    /// Units per food type still to come that could reach the exit row on a board
    /// emptied of units: on cells with `reachable` set (row-major), or queued in a lift whose
    /// output cell has it set.
    Serving::PerType UnitsLeftPerType(const std::vector<char>& reachable) const;
    /// Per cell (row-major): whether a unit there could reach the exit row once every other
    /// unit had left; obstacles and lifts stay where they are.
    std::vector<char> EverReachable() const;
    /// The lift feeding each cell (row-major), -1 for none.
    int LiftOf(int row, int column) const;

    /// The state as a level to start from, in the form LiveBoard::Snapshot gives for the real
    /// board: emptied cells, what each lift still holds, the buyers still waiting (lines served
    /// to the end left out), the units at tables.
    ModelLevel Position() const;

    /// Identifies the state exactly (see StateKey).
    StateKey Key() const;

    static constexpr int kEmpty = -3;
    static constexpr int kObstacle = -1;
    static constexpr int kLift = -2;

private:
    /// What never changes during play, shared by every copy.
    struct Fixed {
        std::vector<int> liftOf;              // per cell: index of the lift feeding it, or -1
        std::vector<std::vector<int>> lifts;  // queued types per lift, front first
    };

    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    /// Per cell: joined to an exit cell over cells that pass (exit cells included).
    template <class Passable>
    std::vector<char> FloodFromExitRow(Passable passable) const;
    /// Per cell: an empty cell joined over empty cells to an empty exit cell.
    std::vector<char> OpenToExit() const;
    bool CanLeave(int row, int column, const std::vector<char>& open) const;
    void Leave(int row, int column);

    int rows_;
    int columns_;
    std::vector<int> cells_;  // food type, or kEmpty/kObstacle/kLift
    std::shared_ptr<const Fixed> fixed_;
    std::vector<std::size_t> liftNext_;  // next unit to release per lift
    Serving serving_;
};
