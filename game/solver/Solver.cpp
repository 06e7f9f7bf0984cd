// Solver.cpp: depth-first search for a win, random playthroughs and static unwinnability rules.
#include "game/solver/Solver.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/puzzle/Rules.h"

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

SolverRun::SolverRun(const ModelLevel& level, long nodeBudget, std::optional<Deadline> deadline,
                     SolverMemory* memory)
    : budget_(nodeBudget),
      deadline_(std::move(deadline)),
      open_(nodeBudget, memory ? &memory->lines : nullptr),
      seen_(memory ? &memory->boards : nullptr) {
    if (std::string why = UnwinnableReason(level); !why.empty()) {
        state_ = State::NoWin;
        reason_ = why;
        return;
    }
    BoardModel root(level);
    reachable_ = root.EverReachable();
    // A lines check cut short is asked again from its start, walking down the states it has
    // not decided yet before it goes on: a slice must reach past the deepest of them, one a
    // unit still to come (and a few for the units at tables).
    const Serving::PerType units = root.UnitsLeftPerType(std::vector<char>(reachable_.size(), 1));
    for (int n : units) minLinesSlice_ += n;
    pending_.emplace(std::move(root));  // entered by the first Step
}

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
        case Visit::Later:
            break;
    }
    return State::Running;
}

SolverRun::Visit SolverRun::Enter(const BoardModel& b, long linesSlice) {
    if (b.Lines().Won()) return Visit::Found;
    if (b.FreeTables() <= 0) return Visit::Dead;
    std::vector<Tap> moves = b.Moves();
    if (moves.empty()) return Visit::Dead;
    const StateKey key = b.Key();
    if (seen_.Find(key)) return Visit::Dead;
    if (!open_.Exhausted()) {
        switch (open_.Check(b.Lines(), b.UnitsLeftPerType(reachable_),
                            std::max(linesSlice, minLinesSlice_))) {
            case OpenBoardSearch::Verdict::Lost:
                seen_.Insert(key, 1);
                if (stack_.empty())
                    reason_ =
                        "no tap sequence wins: even with every unit in reach, every order "
                        "of food types jams the " +
                        std::to_string(b.Lines().Tables()) + " tables";
                return Visit::Dead;
            case OpenBoardSearch::Verdict::Unknown:
                if (!open_.Exhausted()) return Visit::Later;
                break;
            case OpenBoardSearch::Verdict::Winnable:
                break;
        }
    }
    seen_.Insert(key, 1);
    if (++nodes_ > budget_) return Visit::Budget;
    // The clock is read at the first expansion and every 256th after: cheap beside the search.
    if (deadline_ && (nodes_ & 255) == 1 && deadline_->clock() >= deadline_->at) return Visit::Time;
    // Try first the taps that serve the most buyers at once, then keep board order.
    Frame f{{}, 0};
    f.children.reserve(moves.size());
    const std::size_t before = b.BuyersLeft();
    for (const Tap& m : moves) {
        BoardModel next = b;
        next.SendOut(m.row, m.column);
        f.children.push_back({before - next.BuyersLeft(), m, std::move(next)});
    }
    std::stable_sort(f.children.begin(), f.children.end(),
                     [](const Child& x, const Child& y) { return x.served > y.served; });
    stack_.push_back(std::move(f));
    return Visit::Pushed;
}

SolverRun::State SolverRun::Step(long maxNodes) {
    const long limit = maxNodes > std::numeric_limits<long>::max() - Spent()
                           ? std::numeric_limits<long>::max()
                           : Spent() + maxNodes;
    while (state_ == State::Running && Spent() < limit) {
        if (!pending_) {
            Frame& top = stack_.back();
            if (top.next == top.children.size()) {
                // Every tap from here was tried: back to the state before the tap that led here.
                stack_.pop_back();
                if (stack_.empty()) {
                    state_ = State::NoWin;
                    reason_ =
                        "no tap sequence wins: every order the board allows jams the "
                        "tables or leaves no unit a way out (" +
                        std::to_string(seen_.Size()) + " states)";
                    break;
                }
                path_.pop_back();
                continue;
            }
            Child& c = top.children[top.next++];
            path_.push_back(c.tap);
            pending_.emplace(std::move(c.board));
        }
        const Visit v = Enter(*pending_, limit - Spent());
        if (v == Visit::Later) break;  // the lines check of this state goes on next time
        pending_.reset();
        if (v == Visit::Dead) {
            if (stack_.empty()) {
                state_ = State::NoWin;  // decided on the level as given
                if (reason_.empty()) reason_ = "no tap sequence wins: no unit can leave";
                break;
            }
            path_.pop_back();  // nothing to win down there: the next tap from the same state
        } else {
            state_ = After(v);
        }
    }
    return state_;
}

SolveResult Solve(const ModelLevel& level, long nodeBudget, double timeBudgetSeconds,
                  const SolverClock& clock) {
    if (timeBudgetSeconds > 0 && !clock)
        throw std::invalid_argument("Solve: a time budget needs a clock to be read against");
    const double start = clock ? clock() : 0;
    std::optional<SolverRun::Deadline> deadline;
    if (timeBudgetSeconds > 0) deadline = SolverRun::Deadline{clock, start + timeBudgetSeconds};
    SolverRun run(level, nodeBudget, std::move(deadline));
    run.Step(std::numeric_limits<long>::max());
    SolveResult r;
    r.solved = run.GetState() == SolverRun::State::Solved;
    r.exhausted = run.GetState() == SolverRun::State::NoWin;
    r.outOfTime = run.GetState() == SolverRun::State::OutOfTime;
    r.nodes = run.Nodes();
    r.linesNodes = run.LinesNodes();
    if (r.exhausted) {
        r.proofStates = run.ProofStates();
        r.reason = run.Reason();
    }
    if (r.solved) r.taps = run.Taps();
    r.seconds = clock ? clock() - start : 0;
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

std::string UnwinnableReason(const ModelLevel& level) {
    for (std::size_t l = 0; l < level.lines.size(); ++l)
        if (level.lines[l].empty()) return "buyer line " + std::to_string(l) + " has no buyers";
    int lift = 0;
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.columns; ++c)
            if (level.Code(r, c) <= -2 && level.Code(r, c) != ModelLevel::kEmptyCell) {
                if (r == 0)
                    return "lift " + std::to_string(lift) + " has no cell in front of it (row 0)";
                if (level.Code(r - 1, c) < 0 && level.Code(r - 1, c) != ModelLevel::kEmptyCell)
                    return "lift " + std::to_string(lift) +
                           " faces a cell with no unit, so it never releases";
                ++lift;
            }
    // Units that could never leave, even once every other unit had: walled in by obstacles and
    // lifts, or queued in a lift whose output cell is.
    const BoardModel board(level);
    const std::vector<char> reach = board.EverReachable();
    const Serving::PerType units = board.UnitsLeftPerType(reach);
    const Serving::PerType all = board.UnitsLeftPerType(std::vector<char>(reach.size(), 1));
    const Serving::PerType room = board.Lines().RoomPerType();
    const Serving::PerType buyers = board.Lines().WaitingPerType();
    for (std::size_t t = 0; t < buyers.size(); ++t) {
        const int n = buyers[t], can = units[t];
        if (n <= Rules::kItemsPerUnit * can + room[t]) continue;
        std::string why = std::to_string(n) + " buyers of type " + std::to_string(t) +
                          " but only " + std::to_string(can) +
                          " units to serve them (at most 3 each)";
        if (all[t] > can) {
            // Name the first walled-in unit of that type, so the level's author can find it.
            for (int r = 0; r < level.rows; ++r)
                for (int c = 0; c < level.columns; ++c)
                    if (board.CellAt(r, c) == static_cast<int>(t) &&
                        !reach[static_cast<std::size_t>(r) *
                                   static_cast<std::size_t>(level.columns) +
                               static_cast<std::size_t>(c)])
                        return why + "; the unit at row " + std::to_string(r) + ", column " +
                               std::to_string(c) +
                               " is walled in: no way to the exit row even on an emptied board";
            return why + "; " + std::to_string(all[t] - can) +
                   " of them wait in a lift that can never release";
        }
        return why;
    }
    return "";
}
