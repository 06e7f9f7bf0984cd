// IceCreamLiftTest.cpp: a lift refilling its output cell from its queue, on the real Main scene.
#include "../scenes/MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "platform/render/WorldText.h"

TEST_F(MainTest, LiftReleasesItsQueueInOrderThenEmptiesItsCell) {
    // The lift stands behind the exit cell (0,0) and feeds it; beside it an empty neighbour
    // check: (0,1) holds a unit that is offered the way out when the cell finally empties.
    UseLevels({Level({"01", "-1"}, {"000000", "111222", "111"}, {"012"})});
    Load(2);
    IceCreamLift* lift = A::LS()->listOfLifts[0]->GetSceneObject()->Get<IceCreamLift>();
    GridMap* out = CellOf(0, 0);
    ASSERT_EQ(lift->targetGridmap.Get(), out);
    EXPECT_TRUE(out->IsLift);
    EXPECT_EQ(lift->CountText->GetText(), "3");

    std::vector<int> released;
    std::vector<std::string> counts;
    Food* standing = out->StartFood.Get();
    ASSERT_EQ(standing, Unit(0, 0));
    for (int k = 0; k < 3; ++k) {
        TapUnit(standing);
        ASSERT_TRUE(standing->targetTable) << k;
        counts.push_back(lift->CountText->GetText());
        // The cell stays taken while the next unit slides in (0.5 s); that unit has no cell yet.
        EXPECT_FALSE(out->isEmpty);
        Food* next = lift->Inventroy->GetChild(k)->GetSceneObject()->Get<Food>();
        EXPECT_FALSE(next->MyGrid);
        EXPECT_TRUE(next->IsSliding);
        ASSERT_TRUE(RunUntil([&] { return out->StartFood.Get() == next; }, 40)) << k;
        EXPECT_EQ(next->MyGrid.Get(), out);
        EXPECT_TRUE(Board::MarkedToLeave(next));
        released.push_back(next->foodType);
        standing = next;
        // Wait for a free table before the next departure.
        ASSERT_TRUE(RunUntil([&] { return !GM()->HaveEmptyTable(); }, 60 * 30)) << k;
    }
    EXPECT_EQ(released, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0"}));

    // The fourth departure empties the cell and offers its neighbour the way out.
    Food* neighbourBehind = Unit(1, 1);
    EXPECT_FALSE(Board::MarkedToLeave(neighbourBehind));
    TapUnit(standing);
    ASSERT_TRUE(standing->targetTable);
    EXPECT_TRUE(out->isEmpty);
    EXPECT_FALSE(out->StartFood);
    EXPECT_EQ(lift->CountText->GetText(), "0");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, TapDuringTheLiftSlideRunsWhenTheUnitArrives) {
    UseLevels({Level({"0", "-"}, {"000000"}, {"00"})});
    Load(2);
    IceCreamLift* lift = A::LS()->listOfLifts[0]->GetSceneObject()->Get<IceCreamLift>();
    TapUnit(Unit(0, 0));
    Food* next = lift->Inventroy->GetChild(0)->GetSceneObject()->Get<Food>();
    ASSERT_TRUE(next->IsSliding);
    Frames(24);  // nearly out of the lift: the player sees it and taps it
    ASSERT_TRUE(next->IsSliding);
    TapUnit(next);
    EXPECT_FALSE(next->targetTable);
    EXPECT_EQ(GM()->QueuedTaps.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !next->IsSliding; }, 40));
    // The kept tap ran as the unit reached its cell: it left again, and the next slides in.
    EXPECT_TRUE(next->targetTable);
    EXPECT_TRUE(lift->Inventroy->GetChild(1)->GetSceneObject()->Get<Food>()->IsSliding);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, EmptyLiftEmptiesItsCellOnTheFirstDeparture) {
    UseLevels({Level({"0", "-"}, {"000"}, {""})});
    Load(2);
    IceCreamLift* lift = A::LS()->listOfLifts[0]->GetSceneObject()->Get<IceCreamLift>();
    EXPECT_EQ(lift->CountText->GetText(), "0");
    TapUnit(Unit(0, 0));
    EXPECT_TRUE(CellOf(0, 0)->isEmpty);
}
