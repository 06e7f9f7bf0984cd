// Solver.cpp: depth-first search for a win, random playthroughs and static unwinnability rules.
#include "game/solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <unordered_set>

namespace {

// The state must not be zero, because shifts and xors of zero give zero for good. The caller's
// variable advances with each call, and the returned number is the new state itself.
std::uint32_t Next(std::uint32_t& s) {
    // xorshift32: small, fast and plenty for picking taps.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

}  // namespace

SolverRun::SolverRun(const ModelLevel& level, long nodeBudget,
                     std::optional<Clock::time_point> deadline)
    : budget_(nodeBudget), deadline_(deadline) {
    Visit v = Enter(BoardModel(level));
    // A dead root is handled here because After would report Running, and Step would then read the
    // back of an empty stack.
    state_ = v == Visit::Dead ? State::NoWin : After(v);
}

// Dead and Pushed both mean the search goes on; the other results end it.
SolverRun::State SolverRun::After(Visit v) {
    switch (v) {
        case Visit::Found:
            return State::Solved;
        case Visit::Budget:
            return State::OutOfBudget;
        case Visit::Time:
            return State::OutOfTime;
        case Visit::Dead:
        case Visit::Pushed:
            break;
    }
    return State::Running;
}

// Files a state into the search: a finished or repeated state is answered at once, and a playable
// new one is pushed with its taps in trial order. The win test comes before the budget, so a
// winning state costs no node.
SolverRun::Visit SolverRun::Enter(const BoardModel& b) {
    BoardModel::Status s = b.GetStatus();
    if (s == BoardModel::Status::Won) return Visit::Found;
    if (s != BoardModel::Status::Playing) return Visit::Dead;
    // Different tap orders often lead to the same board; it is expanded only the first time its
    // hash appears.
    if (!seen_.insert(b.Hash()).second) return Visit::Dead;
    // The node that goes over the budget is still counted: with a budget of 100 the search stops
    // on the 101st.
    if (++nodes_ > budget_) return Visit::Budget;
    // The clock is read at the first expansion and every 1024th after: cheap beside the search.
    if (deadline_ && (nodes_ & 1023) == 1 && Clock::now() >= *deadline_) return Visit::Time;
    // Try first the taps that serve the most buyers at once, then keep board order.
    std::vector<std::pair<std::size_t, Tap>> ranked;
    for (const Tap& m : b.Moves()) {
        BoardModel next = b;
        next.TapUnit(m.row, m.column);
        // Taps only ever reduce the buyers left, so the unsigned difference cannot wrap: 12 before
        // and 9 after ranks the tap at 3.
        ranked.push_back({b.BuyersLeft() - next.BuyersLeft(), m});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    Frame f{b, {}, 0};
    for (const auto& r : ranked) f.order.push_back(r.second);
    stack_.push_back(std::move(f));
    return Visit::Pushed;
}

// Runs for up to maxNodes more expansions and can be called again, as the stack and path keep the
// position. While the search runs, path_ has one tap fewer than stack_ has frames, because the
// root was reached without a tap.
SolverRun::State SolverRun::Step(long maxNodes) {
    // Adding first could overflow: with 5 nodes done and the largest long as maxNodes, the limit
    // is capped at that largest value.
    const long limit = maxNodes > std::numeric_limits<long>::max() - nodes_
                           ? std::numeric_limits<long>::max()
                           : nodes_ + maxNodes;
    while (state_ == State::Running && nodes_ < limit) {
        Frame& top = stack_.back();
        if (top.next == top.order.size()) {
            // Every tap from here was tried: back to the state before the tap that led here.
            stack_.pop_back();
            if (stack_.empty()) {
                state_ = State::NoWin;
                break;
            }
            // Must follow the empty check, since the root frame has no tap in path_ to remove.
            path_.pop_back();
            continue;
        }
        // The cursor moves on and the board is copied before Enter, whose push onto stack_ may
        // invalidate top.
        const Tap m = top.order[top.next++];
        BoardModel child = top.board;
        child.TapUnit(m.row, m.column);
        path_.push_back(m);
        const Visit v = Enter(child);
        if (v == Visit::Dead)
            path_.pop_back();  // nothing to win down there: the next tap from the same state
        else
            state_ = After(v);
    }
    return state_;
}

SolveResult Solve(const ModelLevel& level, long nodeBudget, double timeBudgetSeconds) {
    std::optional<SolverRun::Clock::time_point> deadline;
    // Zero or a negative time budget means no deadline.
    if (timeBudgetSeconds > 0)
        deadline = SolverRun::Clock::now() + std::chrono::duration_cast<SolverRun::Clock::duration>(
                                                 std::chrono::duration<double>(timeBudgetSeconds));
    SolverRun run(level, nodeBudget, deadline);
    run.Step(std::numeric_limits<long>::max());
    SolveResult r;
    r.solved = run.GetState() == SolverRun::State::Solved;
    // True only when the whole search ended without a win. If solved, exhausted and outOfTime are
    // all false, the node budget ran out.
    r.exhausted = run.GetState() == SolverRun::State::NoWin;
    r.outOfTime = run.GetState() == SolverRun::State::OutOfTime;
    r.nodes = run.Nodes();
    if (r.solved) r.taps = run.Taps();
    return r;
}

// Plays random games and returns the share won. The same seed repeats the same picks, and zero or
// fewer runs give 0.
double RandomWinShare(const ModelLevel& level, int runs, std::uint32_t seed, int maxTaps) {
    if (runs <= 0) return 0;
    std::uint32_t state = seed ? seed : 1;
    int wins = 0;
    for (int run = 0; run < runs; ++run) {
        BoardModel b(level);
        // Picks include blocked units, so a refused tap also uses up one of maxTaps; a game still
        // open at the limit counts as not won.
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

// Looks for simple proofs that a level cannot be won. An empty result means only that none of
// these rules applied, not that a win exists.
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
                // Row 0 is ruled out first because the next check reads the row in front. A lift
                // releases only when a unit leaves that cell, as in BoardModel::Leave, so a cell
                // that starts without one never triggers it.
                if (r == 0)
                    return "lift " + std::to_string(lift) + " has no cell in front of it (row 0)";
                if (level.Code(r - 1, c) < 0)
                    return "lift " + std::to_string(lift) +
                           " faces a cell with no unit, so it never releases";
                ++lift;
            }
    return "";
}
