// FoodsManagerTest.cpp: the dispatcher on the real Main scene: who is served first, and the lose
// timer.
#include "../scenes/MainFixture.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodsManager.h"

TEST_F(MainTest, FirstToArriveGetsTheHead) {
    // One head of type 0 comes up only after the type-2 unit has served the head before it, by
    // which time both type-0 units stand at their tables. The unit tapped second walks the
    // shorter way to its table and arrives first.
    UseLevels({Level({"002"}, {"20", "1"})});
    Load(2);
    Food* late = Unit(0, 1);   // to the left-most table, the longer walk
    Food* early = Unit(0, 0);  // to the middle table
    TapUnit(late);
    TapUnit(early);
    ASSERT_TRUE(RunUntil([&] { return late->imhere && early->imhere; }, 300));
    ASSERT_EQ(FM()->ReadyFood.size(), 2u);
    EXPECT_EQ(FM()->ReadyFood[0].Get(), early);
    EXPECT_EQ(FM()->ReadyFood[1].Get(), late);
    // Neither can take the type-2 head: nobody is picked.
    EXPECT_FALSE(FM()->LastEater);

    Food* server = Unit(0, 2);
    TapUnit(server);
    ASSERT_TRUE(RunUntil([&] { return early->shotCount + late->shotCount > 0; }, 600));
    EXPECT_EQ(early->shotCount, 1);
    EXPECT_EQ(late->shotCount, 0);
    EXPECT_EQ(FM()->LastEater.Get(), early);
}

TEST_F(MainTest, LoseTimerRunsOnlyWhileEveryTableIsHeldAndNobodyIsServed) {
    // Two type-0 units and a type-1 unit. The type-1 unit serves the head "1"; 0.5 s into that
    // its pick ends, but it is still walking to the buyer and taking the item, and by the time
    // it is done the line has moved up and a type-0 unit is picked: the timer never runs.
    UseLevels({Level({"001"}, {"10000"})});
    Load(2);
    Food* a = Unit(0, 0);
    Food* b = Unit(0, 1);
    Food* c = Unit(0, 2);
    TapUnit(a);
    TapUnit(b);
    TapUnit(c);
    bool releasedWhileServing = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_EQ(FM()->overtime, 0.0f);
            releasedWhileServing |= !FM()->LastEater && c->WaitNextBottle;
            return a->shotCount + b->shotCount > 0;
        },
        600));
    EXPECT_TRUE(releasedWhileServing) << "the case the timer must not count";
    EXPECT_TRUE(A::IsPlaying());
}

TEST_F(MainTest, PickEndsHalfASecondAfterItsLastServingStarts) {
    UseLevels({Level({"01"}, {"0", "0", "1"})});
    Load(2);
    Food* f = Unit(0, 0);
    TapUnit(f);
    ASSERT_TRUE(RunUntil([&] { return FM()->LastEater.Get() == f; }, 300));
    EXPECT_EQ(f->shotCount, 2);
    // Its second serving routine takes the second buyer off the list: from that frame on the
    // pick has 0.5 s left (30 frames).
    ASSERT_TRUE(RunUntil([&] { return f->IhaveNothing(); }, 600));
    int frames = 0;
    while (FM()->LastEater && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_FALSE(FM()->waitNext);
    // Released while the unit still walks to or fills from its second buyer.
    EXPECT_TRUE(f->WaitNextBottle);
}
