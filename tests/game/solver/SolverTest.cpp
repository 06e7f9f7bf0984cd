// The rules model and its solver on small boards whose answers can be worked out by hand.
#include <gtest/gtest.h>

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

TEST(Solver, ReportsNoSolutionWhenTheSpaceIsExhausted) {
    // Two tables, three types each waiting behind another: every order jams.
    SolveResult r = Solve(Level(1, 3, "012", {"120201"}, {}, 1));
    EXPECT_FALSE(r.solved);
    EXPECT_TRUE(r.exhausted);
}

TEST(Solver, StaticRulesNameTheReason) {
    struct Case {
        ModelLevel level;
        const char* reason;
    };
    const Case cases[] = {
        {Level(1, 1, "0", {"000", ""}), "buyer line 1 has no buyers"},
        {Level(1, 1, "0", {"0000"}), "4 buyers of type 0 but only 1 units"},
        {Level(1, 2, "0-", {"000"}, {"0"}), "lift 0 has no cell in front of it"},
        {Level(2, 1, "/-", {"000"}, {"0"}), "lift 0 faces a cell with no unit"},
        {Level(2, 1, "0-", {"000000"}, {"0"}), ""},
    };
    for (const Case& c : cases) {
        std::string why = UnwinnableReason(c.level);
        if (*c.reason == 0)
            EXPECT_EQ(why, "");
        else
            EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
    }
}

}  // namespace
