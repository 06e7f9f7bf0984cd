// The rules model and its solver on small boards whose answers can be worked out by hand.
#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

#include "../scenes/MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Rules.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"

namespace {

ModelLevel Level(int rows, int cols, const std::string& cells, std::vector<std::string> lines,
                 std::vector<std::string> lifts = {}, int tables = 3) {
    ModelLevel m;
    m.rows = rows;
    m.columns = cols;
    for (char ch : cells) m.cells.push_back(ch - '0');
    for (auto& l : lines) {
        m.lines.emplace_back();
        for (char ch : l) m.lines.back().push_back(ch - '0');
    }
    for (auto& q : lifts) {
        m.lifts.emplace_back();
        for (char ch : q) m.lifts.back().push_back(ch - '0');
    }
    m.tables = tables;
    return m;
}

TEST(BoardModel, ServingFollowsArrivalAndFreesTables) {
    // One line wanting 0,0,0 then 1,1,1: the unit of type 1 waits at its table until the
    // three 0s are gone, then takes its three.
    BoardModel b(Level(1, 2, "10", {"000111"}));
    ASSERT_TRUE(b.TapUnit(0, 0));
    EXPECT_EQ(b.FreeTables(), 2) << "type 1 cannot be served yet and holds its table";
    ASSERT_TRUE(b.TapUnit(0, 1));
    EXPECT_EQ(b.GetStatus(), BoardModel::Status::Won);
    EXPECT_EQ(b.FreeTables(), 3);
}

TEST(BoardModel, RefusedTapsChangeNothing) {
    // Row 1 is walled in by obstacles: its unit has no way to the exit row.
    BoardModel b(Level(2, 2, "/001", {"000111"}));
    const StateKey before = b.Key();
    EXPECT_FALSE(b.TapUnit(1, 1)) << "no way out";
    EXPECT_FALSE(b.TapUnit(0, 0)) << "an obstacle is no unit";
    EXPECT_FALSE(b.TapUnit(5, 5)) << "off the board";
    EXPECT_EQ(b.Key(), before);
    ASSERT_TRUE(b.TapUnit(0, 1));
    EXPECT_TRUE(b.TapUnit(1, 1)) << "the vacated exit cell opens the way";
}

TEST(BoardModel, LiftRefillsItsCellInOrderThenEmpties) {
    // A lift on row 1 feeds cell (0, 0): after its unit leaves, the lift's units come out in
    // queue order, and once the queue is empty the cell empties.
    BoardModel b(Level(2, 1, "0-", {"000111222"}, {"12"}));
    EXPECT_EQ(b.CellAt(1, 0), BoardModel::kLift);
    ASSERT_TRUE(b.TapUnit(0, 0));
    EXPECT_EQ(b.CellAt(0, 0), 1);
    ASSERT_TRUE(b.TapUnit(0, 0));
    EXPECT_EQ(b.CellAt(0, 0), 2);
    ASSERT_TRUE(b.TapUnit(0, 0));
    EXPECT_EQ(b.CellAt(0, 0), BoardModel::kEmpty);
    EXPECT_EQ(b.GetStatus(), BoardModel::Status::Won);
}

TEST(BoardModel, FullTablesThatNobodyCanServeLose) {
    BoardModel b(Level(1, 4, "0123", {"333000111222"}));
    ASSERT_TRUE(b.TapUnit(0, 0));
    ASSERT_TRUE(b.TapUnit(0, 1));
    ASSERT_TRUE(b.TapUnit(0, 2));
    EXPECT_EQ(b.GetStatus(), BoardModel::Status::Lost);
    EXPECT_FALSE(b.TapUnit(0, 3)) << "no table left";
}

TEST(Solver, FindsTheOnlyOrderThatWinsAndReplaysIt) {
    ModelLevel level = Level(1, 4, "0123", {"333000111222"});
    SolveResult r = Solve(level);
    ASSERT_TRUE(r.solved);
    ASSERT_EQ(r.taps.size(), 4u);
    EXPECT_EQ(r.taps[0], (Tap{0, 3})) << "type 3 must go first";
    BoardModel b(level);
    for (const Tap& t : r.taps) ASSERT_TRUE(b.TapUnit(t.row, t.column));
    EXPECT_EQ(b.GetStatus(), BoardModel::Status::Won);
    double share = RandomWinShare(level, 200, 7);
    // Random play loses exactly when unit 3 is the last of the four to be tapped: 1 in 4.
    EXPECT_GT(share, 0.6);
    EXPECT_LT(share, 0.9);
    EXPECT_EQ(RandomWinShare(level, 200, 7), share) << "deterministic for a seed";
}

// Every state the rules model can reach, breadth first and without any of the solver's cuts:
// the length of the shortest winning tap sequence, or -1 when none wins.
int ShortestWin(const ModelLevel& level) {
    std::vector<BoardModel> frontier{BoardModel(level)};
    std::unordered_set<StateKey, StateKeyHash> seen{frontier[0].Key()};
    for (int taps = 0; !frontier.empty(); ++taps) {
        std::vector<BoardModel> next;
        for (const BoardModel& b : frontier) {
            if (b.GetStatus() == BoardModel::Status::Won) return taps;
            for (const Tap& t : b.Moves()) {
                BoardModel c = b;
                c.TapUnit(t.row, t.column);
                if (seen.insert(c.Key()).second) next.push_back(std::move(c));
            }
        }
        frontier = std::move(next);
    }
    return -1;
}

// Boards with known answers: the fewest taps that win, or the reason none does, one case for
// each way the solver proves a level lost.
struct KnownBoard {
    const char* name;
    ModelLevel level;
    int shortest;        // -1: cannot be won
    const char* reason;  // the start of the reason when it cannot
};

std::vector<KnownBoard> KnownBoards() {
    return {
        {"the unit the first head wants goes first", Level(1, 4, "0123", {"333000111222"}), 4, ""},
        {"two of three units are enough", Level(2, 3, "012333", {"000111"}), 2, ""},
        {"a unit dug out from behind another", Level(2, 2, "1/0/", {"000111"}), 2, ""},
        {"a lift's queue serves the last buyers", Level(2, 1, "0-", {"000111222"}, {"12"}), 3, ""},
        {"a line with no buyers", Level(1, 1, "0", {"000", ""}), -1, "buyer line 1 has no buyers"},
        {"more buyers than a type's units can serve", Level(1, 1, "0", {"0000"}), -1,
         "4 buyers of type 0 but only 1 units"},
        {"a line wants a type no unit has", Level(1, 1, "0", {"0001"}), -1,
         "1 buyers of type 1 but only 0 units"},
        {"the only unit of a type walled in by crates", Level(3, 2, "00///1", {"000111"}), -1,
         "3 buyers of type 1 but only 0 units to serve them (at most 3 each); the unit at row 2, "
         "column 1 is walled in"},
        {"a lift on the exit row", Level(1, 2, "0-", {"000000"}, {"0"}), -1,
         "lift 0 has no cell in front of it"},
        {"a lift facing a crate", Level(2, 1, "/-", {"000"}, {"0"}), -1,
         "lift 0 faces a cell with no unit"},
        {"every order of types jams one table", Level(1, 3, "012", {"120201"}, {}, 1), -1,
         "no tap sequence wins: even with every unit in reach"},
        {"digging the first wanted unit out takes one table too many",
         Level(3, 3, "/0//2//1/", {"111000222"}, {}, 2), -1,
         "no tap sequence wins: every order the board allows"},
    };
}

TEST(Solver, DecidesEveryKnownBoardAsTheFullSearchDoes) {
    for (const KnownBoard& k : KnownBoards()) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(ShortestWin(k.level), k.shortest) << "the case itself";
        const SolveResult r = Solve(k.level);
        if (k.shortest >= 0) {
            ASSERT_TRUE(r.solved);
            EXPECT_GE(r.taps.size(), static_cast<std::size_t>(k.shortest));
            BoardModel b(k.level);
            for (const Tap& t : r.taps) ASSERT_TRUE(b.TapUnit(t.row, t.column));
            EXPECT_EQ(b.GetStatus(), BoardModel::Status::Won);
        } else {
            EXPECT_TRUE(r.exhausted);
            EXPECT_EQ(r.reason.rfind(k.reason, 0), 0u) << r.reason;
        }
    }
}

// Spread over slices of a few states each, as the hint runs it, the search comes to the same
// answer with the same taps: a slice cut inside a lines check goes on from there. The searches
// share their table memory, as the hint's do, and none sees what an earlier one stored.
TEST(Solver, SlicedSearchGivesTheSameAnswer) {
    SolverMemory memory;
    for (const KnownBoard& k : KnownBoards()) {
        SCOPED_TRACE(k.name);
        const SolveResult whole = Solve(k.level);
        SolverRun run(k.level, 2000000, std::nullopt, &memory);
        int slices = 0;
        while (run.Step(1) == SolverRun::State::Running) ASSERT_LT(++slices, 100000);
        EXPECT_EQ(run.GetState() == SolverRun::State::Solved, whole.solved);
        EXPECT_EQ(run.GetState() == SolverRun::State::NoWin, whole.exhausted);
        if (whole.solved) {
            EXPECT_EQ(run.Taps(), whole.taps);
        }
    }
}

// The time budget is read on the caller's clock: past the deadline at the first check the
// search stops undecided, whatever the machine's speed; without a clock a time budget is
// refused.
TEST(Solver, TimeBudgetRunsOnTheClockGiven) {
    const ModelLevel level = KnownBoards()[0].level;
    double now = 100;
    const SolveResult late = Solve(level, 2000000, 0.5, [&now] { return now += 1; });
    EXPECT_TRUE(late.outOfTime);
    EXPECT_FALSE(late.solved);
    EXPECT_GT(late.seconds, 0.5);
    const SolveResult inTime = Solve(level, 2000000, 10, [] { return 100.0; });
    EXPECT_TRUE(inTime.solved);
    EXPECT_EQ(inTime.seconds, 0);
    EXPECT_THROW(Solve(level, 2000000, 1), std::invalid_argument);
}

// The real game, headless, wins the known boards with the solver's taps, each tap once the
// board is at rest (the rules model describes a board at rest).
class SolverInGame : public MainTest {};

TEST_F(SolverInGame, TheSolversTapsWinTheKnownBoardsInTheGame) {
    for (const KnownBoard& k : KnownBoards()) {
        if (k.shortest < 0) continue;
        SCOPED_TRACE(k.name);
        const ModelLevel& m = k.level;
        ASSERT_EQ(m.tables, Rules::TablesAtLevel(1));
        std::vector<std::string> rows(static_cast<std::size_t>(m.rows));
        for (int r = 0; r < m.rows; ++r)
            for (int c = 0; c < m.columns; ++c) {
                const int code = m.Code(r, c);
                rows[static_cast<std::size_t>(r)] += code >= 0    ? char('0' + code)
                                                     : code == -1 ? '/'
                                                                  : '-';
            }
        auto text = [](const std::vector<int>& types) {
            std::string out;
            for (int t : types) out += char('0' + t);
            return out;
        };
        std::vector<std::string> lines, lifts;
        for (const auto& l : m.lines) lines.push_back(text(l));
        for (const auto& q : m.lifts) lifts.push_back(text(q));
        UseLevels({Level(rows, lines, lifts)});
        Load(1);
        const SolveResult r = Solve(m);
        ASSERT_TRUE(r.solved);
        for (const ::Tap& t : r.taps) {
            ASSERT_TRUE(RunUntil([] { return Board::Settled(); }, 3600));
            ASSERT_NE(Board::UnitAt(t.row, t.column), nullptr);
            TapUnit(Board::UnitAt(t.row, t.column));
        }
        EXPECT_TRUE(RunUntil([] { return A::IsLevelCompleted(); }, 3600));
    }
}

// The cuts are sound: on small random boards (crates, a lift, one to three tables, lines that
// often jam) the solver says "cannot be won" exactly when the full search finds no win.
TEST(Solver, AgreesWithTheFullSearchOnSmallRandomBoards) {
    std::mt19937 rng(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int lost = 0, won = 0;
    for (int n = 0; n < 400; ++n) {
        const int rows = pick(1, 3), cols = pick(2, 4), types = pick(2, 4);
        std::string cells;
        std::vector<std::string> lifts;
        for (int i = 0; i < rows * cols; ++i) {
            const int roll = pick(0, 9);
            if (roll == 0 && i >= cols && lifts.empty()) {
                cells += '-';
                lifts.emplace_back();
                for (int k = pick(1, 2); k > 0; --k) lifts.back() += char('0' + pick(0, types - 1));
            } else {
                cells += roll == 1 ? '/' : char('0' + pick(0, types - 1));
            }
        }
        std::vector<std::string> lines(static_cast<std::size_t>(pick(1, 3)));
        for (char c : cells)
            if (c >= '0')
                for (int k = 0; k < 3; ++k)
                    lines[static_cast<std::size_t>(pick(0, int(lines.size()) - 1))] += c;
        for (auto& q : lifts)
            for (char c : q)
                for (int k = 0; k < 3; ++k)
                    lines[static_cast<std::size_t>(pick(0, int(lines.size()) - 1))] += c;
        for (auto& l : lines)
            if (l.empty()) l = "0";
        const ModelLevel level = Level(rows, cols, cells, lines, lifts, pick(1, 3));
        const int shortest = ShortestWin(level);
        const SolveResult r = Solve(level);
        ASSERT_EQ(r.solved, shortest >= 0) << cells << " " << r.reason;
        ASSERT_EQ(r.exhausted, shortest < 0) << cells;
        (shortest < 0 ? lost : won) += 1;
    }
    EXPECT_GT(lost, 30) << "enough boards that cannot be won";
    EXPECT_GT(won, 50);
}

}  // namespace
