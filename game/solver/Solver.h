// Solver.h: finds a winning tap sequence on the rules model, and measures random play.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/solver/BoardModel.h"
#include "game/solver/OpenBoardSearch.h"
#include "game/solver/StateKey.h"
#include "game/solver/StateTable.h"

/// A monotonic clock in seconds. The solver reads no clock of its own, so a search depends on
/// its inputs and budgets alone; a caller with a time budget passes the real clock.
using SolverClock = std::function<double()>;

/// Table memory kept from one search to the next: a search that ends gives its chunks back
/// here rather than to the system, and the next takes them up again without touching new
/// memory (see StateTable). The hint keeps one for as long as it lives.
struct SolverMemory {
    StateTable<StateKey>::Pool boards;
    OpenBoardSearch::Memo::Pool lines;
};

struct SolveResult {
    bool solved = false;
    bool exhausted = false;  // proven: no tap sequence wins (see reason)
    bool outOfTime = false;  // stopped at the time budget, undecided
    std::vector<Tap> taps;
    long nodes = 0;        // board states expanded
    long linesNodes = 0;   // states of the lines and tables alone expanded (OpenBoardSearch)
    long proofStates = 0;  // when exhausted: states proven lost, board and lines alone
    double seconds = 0;    // time of the search on the clock given (0 without one)
    std::string reason;    // when exhausted: why no tap sequence wins
};

/// The search of Solve, run a slice at a time, so a caller can spread it over frames: the same
/// states in the same order, so the same answer as Solve with the same budget.
///
/// How it decides: first the level's static rules (UnwinnableReason); then the lines and tables
/// alone with every unit in reach (OpenBoardSearch), which proves most jams without the board;
/// then depth-first over board states, remembered exactly by their StateKey (taps that commute
/// meet again in the same state and are searched once), where every new state whose lines and
/// tables are lost even with every unit in reach is cut at once. Taps that serve the most buyers
/// at once are tried first, then board order.
class SolverRun {
public:
    enum class State { Running, Solved, NoWin, OutOfBudget, OutOfTime };
    /// The reading of `clock` past which the search gives up.
    struct Deadline {
        SolverClock clock;
        double at = 0;
    };

    /// With a deadline it gives up (OutOfTime) once the clock has passed it. memory: where the
    /// tables' memory comes from and goes back to (none: their own). Only the static rules run
    /// here (a pass over the board); the search starts at the first Step.
    SolverRun(const ModelLevel& level, long nodeBudget,
              std::optional<Deadline> deadline = std::nullopt, SolverMemory* memory = nullptr);
    /// Expands about maxNodes more board states unless the search ends first. Each costs a few
    /// microseconds on the largest boards, plus the lines-alone check of each new state (each
    /// lines state expanded counts as one more board state against maxNodes and the budget).
    /// A lines check may take a little more than maxNodes (about the units on the board) so
    /// that any slice makes progress.
    State Step(long maxNodes);
    State GetState() const { return state_; }
    /// The winning taps once Solved.
    const std::vector<Tap>& Taps() const { return path_; }
    long Nodes() const { return nodes_; }
    long LinesNodes() const { return open_.Nodes(); }
    /// States proven lost so far: board states searched to the end, lines states proven lost.
    long ProofStates() const { return static_cast<long>(seen_.Size()) + open_.LostStates(); }
    /// Once NoWin: why.
    const std::string& Reason() const { return reason_; }

private:
    struct Child {
        std::size_t served;  // buyers the tap serves at once
        Tap tap;
        BoardModel board;  // after the tap
    };
    struct Frame {
        std::vector<Child> children;  // best first
        std::size_t next = 0;
    };
    // Later: the lines check of the state needs more than the slice left.
    enum class Visit { Found, Dead, Pushed, Budget, Time, Later };
    Visit Enter(const BoardModel& b, long linesSlice);
    /// The search's state after a visit that was not a dead end.
    static State After(Visit v);
    long Spent() const { return nodes_ + open_.Nodes(); }

    long budget_;
    std::optional<Deadline> deadline_;
    long nodes_ = 0;
    State state_ = State::Running;
    std::vector<char> reachable_;  // cells a unit could leave from on an emptied board
    long minLinesSlice_ = 16;      // see the constructor
    OpenBoardSearch open_;
    StateTable<StateKey> seen_;  // board states searched to the end, or being searched
    std::vector<Frame> stack_;
    std::optional<BoardModel> pending_;  // the state to enter next (path_ leads to it)
    std::vector<Tap> path_;
    std::string reason_;
};

/// Depth-first search over settled states with a memo of states already seen. Moves that serve
/// a waiting line head at once are tried first. Gives up after `nodeBudget` expansions, or once
/// `timeBudgetSeconds` have passed on `clock` when that is above 0 (a time budget without a
/// clock throws std::invalid_argument).
SolveResult Solve(const ModelLevel& level, long nodeBudget = 2000000, double timeBudgetSeconds = 0,
                  const SolverClock& clock = {});

/// Share (0..1) of `runs` playthroughs that win when every tap picks a unit on the board
/// uniformly at random (refused taps included, as a player's would be), each run ending when the
/// level is won, lost or can go no further, or after `maxTaps` taps. Deterministic for a seed.
double RandomWinShare(const ModelLevel& level, int runs = 200, std::uint32_t seed = 1,
                      int maxTaps = 2000);

/// Checks on a level that make it unwinnable whatever the player does, without searching: a
/// line with no buyers, a lift that can never release, and more buyers of a type than the units
/// of it that could ever reach the exit row (on a board emptied of every other unit) can serve.
/// "" when none applies.
std::string UnwinnableReason(const ModelLevel& level);
