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
#include <string>
#include <vector>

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

    explicit BoardModel(const ModelLevel& level);

    /// Taps the unit at (row, column). Returns false for a refused tap (no unit there, no free
    /// table, or no way out over empty cells), which changes nothing.
    bool TapUnit(int row, int column);
    /// Units that a tap would send out right now, in row-major order.
    std::vector<Tap> Moves() const;

    /// Won when every line is empty; Lost when every table is held by a unit that can get no
    /// further item; Stuck when a table is free but no unit can leave.
    Status GetStatus() const;

    /// Food type of the unit at a cell, -1 for an obstacle, -2 for a lift, -3 for empty.
    int CellAt(int row, int column) const;
    int FreeTables() const;
    std::size_t BuyersLeft() const;
    /// Identifies the state for the solver's memo.
    std::uint64_t Hash() const;

    static constexpr int kEmpty = -3;
    static constexpr int kObstacle = -1;
    static constexpr int kLift = -2;

private:
    struct Seated {
        int type;
        int shots;  // heads assigned so far (every assigned head is served while settling)
    };

    bool CanReachExit(int row, int column) const;
    void Leave(int row, int column);
    void Settle();

    int rows_;
    int columns_;
    std::vector<int> cells_;               // food type, or kEmpty/kObstacle/kLift
    std::vector<int> liftOf_;              // per cell: index of the lift feeding it, or -1
    std::vector<std::vector<int>> lifts_;  // queued types per lift, front first
    std::vector<std::size_t> liftNext_;    // next unit to release per lift
    std::vector<std::vector<int>> lines_;
    std::vector<std::size_t> heads_;  // served buyers per line
    std::vector<Seated> seated_;      // units at tables, in order of arrival
    int tables_;
};
