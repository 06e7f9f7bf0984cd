// Solver.h: finds a winning tap sequence on the rules model, and measures random play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/solver/BoardModel.h"

struct SolveResult {
    bool solved = false;
    bool exhausted = false;  // the whole reachable state space was searched: no win exists
    bool outOfTime = false;  // stopped at the time budget, undecided
    std::vector<Tap> taps;
    long nodes = 0;  // states expanded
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
