// Solver.cpp: depth-first search for a win, random playthroughs and static unwinnability rules.
#include "game/solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <unordered_set>

namespace {

struct Search {
    using Clock = std::chrono::steady_clock;
    long budget = 0;
    long nodes = 0;
    bool outOfBudget = false;
    bool outOfTime = false;
    std::optional<Clock::time_point> deadline;
    std::unordered_set<std::uint64_t> seen;
    std::vector<Tap> path;

    bool Run(const BoardModel& b) {
        BoardModel::Status s = b.GetStatus();
        if (s == BoardModel::Status::Won) return true;
        if (s != BoardModel::Status::Playing) return false;
        if (!seen.insert(b.Hash()).second) return false;
        if (++nodes > budget) {
            outOfBudget = true;
            return false;
        }
        // The clock is read at the first expansion and every 1024th after: cheap beside the search.
        if (deadline && (nodes & 1023) == 1 && Clock::now() >= *deadline) {
            outOfBudget = outOfTime = true;
            return false;
        }
        std::vector<Tap> moves = b.Moves();
        // Try first the taps that serve the most buyers at once, then keep board order.
        std::vector<std::pair<std::size_t, Tap>> ranked;
        for (const Tap& m : moves) {
            BoardModel next = b;
            next.TapUnit(m.row, m.column);
            ranked.push_back({b.BuyersLeft() - next.BuyersLeft(), m});
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        for (const auto& [served, m] : ranked) {
            BoardModel next = b;
            next.TapUnit(m.row, m.column);
            path.push_back(m);
            if (Run(next)) return true;
            path.pop_back();
            if (outOfBudget) return false;
        }
        return false;
    }
};

std::uint32_t Next(std::uint32_t& s) {
    // xorshift32: small, fast and plenty for picking taps.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

}  // namespace

SolveResult Solve(const ModelLevel& level, long nodeBudget, double timeBudgetSeconds) {
    SolveResult r;
    Search s;
    s.budget = nodeBudget;
    if (timeBudgetSeconds > 0)
        s.deadline = Search::Clock::now() + std::chrono::duration_cast<Search::Clock::duration>(
                                                std::chrono::duration<double>(timeBudgetSeconds));
    BoardModel start(level);
    r.solved = s.Run(start);
    r.nodes = s.nodes;
    r.exhausted = !r.solved && !s.outOfBudget;
    r.outOfTime = !r.solved && s.outOfTime;
    if (r.solved) r.taps = s.path;
    return r;
}

double RandomWinShare(const ModelLevel& level, int runs, std::uint32_t seed, int maxTaps) {
    if (runs <= 0) return 0;
    std::uint32_t state = seed ? seed : 1;
    int wins = 0;
    for (int run = 0; run < runs; ++run) {
        BoardModel b(level);
        for (int t = 0; t < maxTaps && b.GetStatus() == BoardModel::Status::Playing; ++t) {
            std::vector<Tap> units;
            for (int r = 0; r < level.rows; ++r)
                for (int c = 0; c < level.columns; ++c)
                    if (b.CellAt(r, c) >= 0) units.push_back({r, c});
            if (units.empty()) break;
            const Tap& pick = units[Next(state) % units.size()];
            b.TapUnit(pick.row, pick.column);
        }
        if (b.GetStatus() == BoardModel::Status::Won) ++wins;
    }
    return double(wins) / runs;
}

std::string UnwinnableReason(const ModelLevel& level) {
    for (std::size_t l = 0; l < level.lines.size(); ++l)
        if (level.lines[l].empty()) return "buyer line " + std::to_string(l) + " has no buyers";
    std::map<int, long> units, buyers;
    for (int code : level.cells)
        if (code >= 0) ++units[code];
    for (const auto& q : level.lifts)
        for (int t : q) ++units[t];
    for (const auto& line : level.lines)
        for (int t : line) ++buyers[t];
    for (const auto& [type, n] : buyers)
        if (n > 3 * units[type])
            return std::to_string(n) + " buyers of type " + std::to_string(type) + " but only " +
                   std::to_string(units[type]) + " units to serve them (at most 3 each)";
    int lift = 0;
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.columns; ++c)
            if (level.Code(r, c) <= -2) {
                if (r == 0)
                    return "lift " + std::to_string(lift) + " has no cell in front of it (row 0)";
                if (level.Code(r - 1, c) < 0)
                    return "lift " + std::to_string(lift) +
                           " faces a cell with no unit, so it never releases";
                ++lift;
            }
    return "";
}
