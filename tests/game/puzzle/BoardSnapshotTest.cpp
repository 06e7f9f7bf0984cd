// BoardSnapshotTest.cpp: one read of the running board gives what the dump, the solver's view
// and the state hash each take from it.
#include "../scenes/MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/solver/LiveBoard.h"
#include "platform/base/Errors.h"
#include "platform/core/Objects.h"

namespace {

int ServedInLines(const BoardSnapshot& s) {
    int served = 0;
    for (const auto& line : s.lines)
        for (const BoardSnapshot::Buyer& b : line) served += b.served;
    return served;
}

}  // namespace

TEST_F(MainTest, SnapshotReadsCellsLiftsLinesAndTablesAsTheyStand) {
    // Row 1 holds an obstacle; the lift at row 2, column 1 releases onto row 1, column 1.
    UseLevels({Level({"012", "/01", "0-1"}, {"000111222", "000111"}, {"2"})});
    Load(2);
    BoardSnapshot s = BoardSnapshot::Read();
    ASSERT_TRUE(s.laidOut);
    EXPECT_EQ(s.source, "LevelData/level_01.json");
    ASSERT_EQ(s.rows, 3);
    ASSERT_EQ(s.columns, 3);
    EXPECT_EQ(s.At(0, 2).unit, 2);
    EXPECT_TRUE(s.At(1, 0).Obstacle());
    EXPECT_FALSE(s.At(1, 0).unit);
    EXPECT_TRUE(s.At(2, 1).Lift());
    EXPECT_FALSE(s.At(2, 1).unit) << "a lift's own cell holds no unit";
    ASSERT_EQ(s.lifts.size(), 1u);
    EXPECT_EQ(s.lifts[0].units, std::vector<int>{2});
    EXPECT_EQ(s.lifts[0].row, 1);
    EXPECT_EQ(s.lifts[0].column, 1);
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].size(), 9u);
    EXPECT_EQ(s.lines[1].size(), 6u);
    EXPECT_EQ(ServedInLines(s), 0);
    for (const BoardSnapshot::Table& t : s.tables) {
        EXPECT_TRUE(t.free);
        EXPECT_EQ(t.unit, -1);
    }
    EXPECT_THROW(s.At(3, 0), IndexOutOfRangeError);
    EXPECT_THROW(s.At(0, -1), IndexOutOfRangeError);

    // A unit sent to a table: the table holds it, and a buyer it served stays in its line,
    // marked, until it has walked off. The solver's view leaves that buyer out.
    ASSERT_TRUE(RunUntil(Board::Settled, 60));
    TapUnit(Unit(0, 0));
    ASSERT_TRUE(RunUntil([] { return ServedInLines(BoardSnapshot::Read()) > 0; }, 600));
    s = BoardSnapshot::Read();
    EXPECT_FALSE(s.At(0, 0).unit);
    const auto seat = std::find_if(s.tables.begin(), s.tables.end(),
                                   [](const BoardSnapshot::Table& t) { return t.unit >= 0; });
    ASSERT_NE(seat, s.tables.end());
    EXPECT_FALSE(seat->free);
    const BoardSnapshot::Unit& seated = s.units.at(static_cast<std::size_t>(seat->unit));
    EXPECT_EQ(seated.type, 0);
    EXPECT_EQ(seated.table, seat - s.tables.begin());
    std::optional<ModelLevel> model = LiveBoard::Snapshot();
    ASSERT_TRUE(model);
    std::size_t inLines = 0, waiting = 0;
    for (const auto& line : s.lines) inLines += line.size();
    for (const auto& line : model->lines) waiting += line.size();
    EXPECT_EQ(waiting + static_cast<std::size_t>(ServedInLines(s)), inLines);
    EXPECT_GE(s.buyers.size(), inLines) << "every buyer of the scene, in a line or not";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, WithoutALaidOutLevelTheSnapshotIsEmptyAndCreatesNothing) {
    const BoardSnapshot s = BoardSnapshot::Read();
    EXPECT_FALSE(s.laidOut);
    EXPECT_EQ(s.rows, 0);
    EXPECT_TRUE(s.cells.empty() && s.units.empty() && s.lines.empty() && s.tables.empty());
    EXPECT_FALSE(LiveBoard::Snapshot());
    EXPECT_EQ(Objects::FindFirst<GridManager>(true), nullptr);
    EXPECT_EQ(Objects::FindFirst<LevelSpawner>(true), nullptr);
    EXPECT_THROW(s.At(0, 0), IndexOutOfRangeError);
}
