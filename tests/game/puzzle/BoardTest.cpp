// BoardTest.cpp: the board queries find cells and units by board position and see when the
// board is at rest.
#include "../scenes/MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Rules.h"

TEST_F(MainTest, BoardQueriesFindCellsAndUnitsByPosition) {
    UseLevels({Level({"012", "/01", "0-1"}, {"000111222", "000111"}, {"2"})});
    Load(2);
    for (const UsedCell& used : A::LS()->usedCells) {
        GridMap* cell = Board::CellAt(used.row, used.column);
        ASSERT_NE(cell, nullptr) << used.row << "," << used.column;
        EXPECT_NEAR(cell->GetTransform()->Position().x, used.position.x, 1e-5f);
        EXPECT_NEAR(cell->GetTransform()->Position().z, used.position.z, 1e-5f);
    }
    EXPECT_EQ(Board::CellAt(3, 0), nullptr);
    EXPECT_EQ(Board::CellAt(0, 3), nullptr);
    EXPECT_EQ(Board::CellAt(-1, 0), nullptr);

    EXPECT_EQ(Board::UnitAt(0, 1), Unit(0, 1));
    EXPECT_EQ(Board::PlacedAt(1, 0), nullptr) << "an obstacle";
    EXPECT_EQ(Board::PlacedAt(-1, 0), nullptr);
    EXPECT_EQ(Board::UnitAt(1, 0), nullptr) << "an obstacle";
    EXPECT_EQ(Board::UnitAt(2, 1), nullptr) << "a lift's own cell";
    EXPECT_FALSE(Board::TapPoint(1, 0));

    // A unit sent out is no longer on the board, and the board is busy until it has served.
    ASSERT_TRUE(RunUntil(Board::Settled, 60));
    Food* sent = Unit(0, 0);
    ASSERT_TRUE(Board::MarkedToLeave(sent));
    TapUnit(sent);
    EXPECT_EQ(Board::UnitAt(0, 0), nullptr);
    EXPECT_EQ(Board::PlacedAt(0, 0), sent);
    EXPECT_EQ(Board::CellOf(sent), Board::CellAt(0, 0));
    EXPECT_FALSE(Board::MarkedToLeave(sent));
    // The one unit read alone agrees with the whole snapshot, down to the table's number.
    const BoardSnapshot::Unit alone = BoardSnapshot::ReadUnit(*sent);
    const BoardSnapshot all = BoardSnapshot::Read();
    ASSERT_GE(alone.table, 0);
    ASSERT_TRUE(Board::TableOf(sent));
    const int listed = all.tables.at(static_cast<std::size_t>(alone.table)).unit;
    ASSERT_GE(listed, 0);
    EXPECT_EQ(all.units.at(static_cast<std::size_t>(listed)).position.x, alone.position.x);
    EXPECT_EQ(all.units.at(static_cast<std::size_t>(listed)).type, alone.type);
    EXPECT_FALSE(Board::Settled());
    EXPECT_TRUE(RunUntil(Board::Settled, 1200));
    EXPECT_EQ(BoardSnapshot::ReadUnit(*sent).items, Rules::kItemsPerUnit);
    EXPECT_EQ(Errors(), 0);
}
