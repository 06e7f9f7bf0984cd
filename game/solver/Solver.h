// Solver.h: finds a winning tap sequence on the rules model, and measures random play.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/solver/BoardModel.h"

struct SolveResult {
    bool solved = false;
    bool exhausted = false;  // the whole reachable state space was searched: no win exists
    bool outOfTime = false;  // stopped at the time budget, undecided
    std::vector<Tap> taps;
    long nodes = 0;  // states expanded
};

/// The search of Solve, run a slice at a time, so a caller can spread it over frames: the same
/// states in the same order, so the same answer as Solve with the same budget.
class SolverRun {
public:
    using Clock = std::chrono::steady_clock;
    enum class State { Running, Solved, NoWin, OutOfBudget, OutOfTime };

    /// With a deadline it gives up (OutOfTime) once the clock has passed it.
    SolverRun(const ModelLevel& level, long nodeBudget,
              std::optional<Clock::time_point> deadline = std::nullopt);
    /// Expands about maxNodes more states (each costs a few microseconds on the largest boards)
    /// unless the search ends first.
    State Step(long maxNodes);
    State GetState() const { return state_; }
    /// The winning taps once Solved.
    const std::vector<Tap>& Taps() const { return path_; }
    long Nodes() const { return nodes_; }

private:
    struct Frame {
        BoardModel board;
        std::vector<Tap> order;  // taps to try from board, best first
        std::size_t next = 0;
    };
    enum class Visit { Found, Dead, Pushed, Budget, Time };
    Visit Enter(const BoardModel& b);
    /// The search's state after a visit that was not a dead end.
    static State After(Visit v);

    long budget_;
    std::optional<Clock::time_point> deadline_;
    long nodes_ = 0;
    State state_ = State::Running;
    std::unordered_set<std::uint64_t> seen_;
    std::vector<Frame> stack_;
    std::vector<Tap> path_;
};

/// Depth-first search over settled states with a memo of states already seen. Moves that serve
/// a waiting line head at once are tried first. Gives up after `nodeBudget` expansions, or once
/// `timeBudgetSeconds` have passed when that is above 0.
SolveResult Solve(const ModelLevel& level, long nodeBudget = 2000000, double timeBudgetSeconds = 0);

/// Share (0..1) of `runs` playthroughs that win when every tap picks a unit on the board
/// uniformly at random (refused taps included, as a player's would be), each run ending when the
/// level is won, lost or can go no further, or after `maxTaps` taps. Deterministic for a seed.
double RandomWinShare(const ModelLevel& level, int runs = 200, std::uint32_t seed = 1,
                      int maxTaps = 2000);

/// Checks on a level that make it unwinnable whatever the player does; "" when none applies.
std::string UnwinnableReason(const ModelLevel& level);
