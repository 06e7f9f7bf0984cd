// FoodTest.cpp: a serving unit's tap, walk, serving and departure on the real Main scene.
#include "../scenes/MainFixture.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/TableGrid.h"
#include "game/ui/CameraController.h"
#include "platform/anim/Animator.h"
#include "platform/render/WorldText.h"

namespace {

struct Snapshot {
    std::vector<Vector3> units;
    std::vector<bool> tables;
    std::size_t moving, ready;
    bool finding;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class FoodTest : public MainTest {
protected:
    static Snapshot Take() {
        Snapshot s;
        for (Food* f : Objects::FindAll<Food>()) s.units.push_back(f->GetTransform()->Position());
        for (const Ref<TableGrid>& t : GM()->TableGridsGrids) s.tables.push_back(t->_empty);
        s.moving = FM()->MoveingFood.size();
        s.ready = FM()->ReadyFood.size();
        s.finding = GM()->isFinding;
        return s;
    }
    static bool Refused(const Food* f) { return f->ModelsParent->CurrentState() == "t"; }
};

TEST_F(FoodTest, RefusedTapChangesNothing) {
    Load(1);  // "012" / "012": the middle unit of row 1 is walled in
    Food* f = Unit(1, 1);
    Snapshot before = Take();
    TapUnit(f);
    // The search holds a table for 0.1 s, then gives up and releases it.
    EXPECT_TRUE(GM()->isFinding);
    std::vector<bool> tables = Take().tables;
    EXPECT_EQ(std::count(tables.begin(), tables.end(), false), 1);
    Frames(7);
    EXPECT_TRUE(Refused(f));
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(f->targetTable);
    EXPECT_TRUE(f->Road.empty());
    for (const Ref<TableGrid>& t : GM()->TableGridsGrids) EXPECT_FALSE(t->Spr->ActiveSelf());
    // It can be tapped again.
    TapUnit(f);
    EXPECT_TRUE(GM()->isFinding);
}

TEST_F(FoodTest, RequestDuringASearchIsIgnored) {
    Load(1);
    Food* first = Unit(1, 1);
    Food* second = Unit(1, 0);
    TapUnit(first);
    ASSERT_TRUE(GM()->isFinding);
    TapUnit(second);
    // No second table, no refusal, no search of the second unit's cell.
    int reserved = 0;
    for (const Ref<TableGrid>& t : GM()->TableGridsGrids) reserved += !t->_empty;
    EXPECT_EQ(reserved, 1);
    EXPECT_FALSE(Refused(second));
    EXPECT_FALSE(second->MyGrid->imFinding);
}

TEST_F(FoodTest, WithEveryTableTakenTheRefusalIsImmediate) {
    UseLevels({Level({"0000", "0000"}, {std::string(24, '1')})});
    Load(2);
    for (int c = 0; c < 3; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(GM()->HaveEmptyTable());
    Food* exitUnit = Unit(0, 3);
    TapUnit(exitUnit);
    EXPECT_TRUE(Refused(exitUnit));
    EXPECT_FALSE(exitUnit->targetTable);
    Food* inner = Unit(1, 0);  // its way out is free now, but no table is
    TapUnit(inner);
    EXPECT_TRUE(Refused(inner));
    EXPECT_FALSE(GM()->isFinding);
}

TEST_F(FoodTest, WalksItsCellsThenToItsTable) {
    Load(1);
    Food* front = Unit(0, 0);
    TapUnit(front);
    // From the exit row straight to the table.
    ASSERT_EQ(front->Road.size(), 1u);
    EXPECT_EQ(front->Road[0], front->targetTable->GetTransform()->Position());
    EXPECT_TRUE(CellOf(0, 0)->isEmpty);
    EXPECT_EQ(FM()->MoveingFood.size(), 1u);

    // The unit behind is offered the way out, and walks own cell, exit cell, table.
    Food* behind = Unit(1, 0);
    EXPECT_TRUE(Board::MarkedToLeave(behind));
    TapUnit(behind);
    Frames(6);
    ASSERT_TRUE(behind->targetTable);
    ASSERT_EQ(behind->Road.size(), 3u);
    EXPECT_EQ(behind->Road[0], CellOf(1, 0)->GetTransform()->Position());
    EXPECT_EQ(behind->Road[1], CellOf(0, 0)->GetTransform()->Position());
    EXPECT_EQ(behind->Road[2], behind->targetTable->GetTransform()->Position());
    EXPECT_NE(behind->targetTable.Get(), front->targetTable.Get());

    // A tap on a walking unit does nothing.
    TableGrid* table = behind->targetTable.Get();
    TapUnit(behind);
    EXPECT_EQ(behind->targetTable.Get(), table);
    EXPECT_FALSE(GM()->isFinding);

    // Arrival: at the table, the table highlighted in the unit's colour, ready to be served.
    ASSERT_TRUE(RunUntil([&] { return front->imhere; }, 200));
    EXPECT_EQ(front->GetTransform()->Position(),
              Vector3(front->targetTable->GetTransform()->Position().x, 0,
                      front->targetTable->GetTransform()->Position().z));
    EXPECT_TRUE(front->targetTable->Spr->ActiveSelf());
    EXPECT_EQ(FM()->ReadyFood.front().Get(), front);
}

TEST_F(FoodTest, ServesThreeHeadsInLineOrderWithoutWalkingBack) {
    UseLevels({Level({"01"}, {"0", "0", "01"})});
    Load(2);
    Food* f = Unit(0, 0);
    TapUnit(f);
    ASSERT_TRUE(RunUntil([&] { return f->imhere; }, 200));
    const long arrival = Time::FrameCount();
    ASSERT_TRUE(RunUntil([&] { return f->WaitNextBottle; }, 10));
    EXPECT_GT(Time::FrameCount(),
              arrival);  // serving starts the frame after arrival at the soonest

    std::vector<Buyer*> order;
    for (const Ref<BuyerManager>& m : AllShotManager::Instance()->AllBuyersManagers)
        order.push_back(m->AllBuyers.at(0).Get());
    WorldText* label = f->meshPro.Get();
    EXPECT_FALSE(label->GetSceneObject()->ActiveSelf());
    float tableZ = f->SpotPos.z;
    std::vector<std::string> labels;
    bool walkedBack = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (label->GetSceneObject()->ActiveSelf() &&
                (labels.empty() || labels.back() != label->GetText()))
                labels.push_back(label->GetText());
            if (f->tCount > 0 && f->tCount < 3 && f->GetTransform()->Position().z < tableZ + 0.3f)
                walkedBack = true;
            return f->ImDoned;
        },
        1200));
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(walkedBack);
    // The items sit on the stack in the order of the lines (ascending world x).
    ASSERT_EQ(f->FoodParent->ChildCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f->FoodParent->GetChild(i)->GetSceneObject(), order[i]->fruit.Get());
    EXPECT_EQ(A::LS()->TmpCoin, 3);
    // Done: the table is free again and the unit walks 5 units along +x (within a step; its
    // first step was in the frame it became done) and stays there.
    EXPECT_TRUE(f->targetTable->_empty);
    float x = f->GetTransform()->Position().x;
    Frames(400);
    EXPECT_NEAR(f->GetTransform()->Position().x, x + 5, 2 * f->speed);
    float stopped = f->GetTransform()->Position().x;
    Frames(30);
    EXPECT_EQ(f->GetTransform()->Position().x, stopped);
    // Parked, its count faces the camera, and turns with it.
    Transform* camera = A::CM()->GetTransform();
    EXPECT_EQ(label->GetTransform()->Rotation(), camera->Rotation());
    const Quaternion before = camera->Rotation();
    camera->Rotation(before * Quaternion::Euler(0, 25, 0));
    Frames(1);
    EXPECT_NE(camera->Rotation(), before);
    EXPECT_EQ(label->GetTransform()->Rotation(), camera->Rotation());
}

TEST_F(FoodTest, SingleServingWalksBackToItsSpotFacingForward) {
    UseLevels({Level({"01"}, {"0", "11"})});
    Load(2);
    Food* f = Unit(0, 0);
    TapUnit(f);
    ASSERT_TRUE(RunUntil([&] { return f->tCount == 1; }, 400));
    EXPECT_FALSE(f->ImDoned);
    ASSERT_TRUE(RunUntil([&] { return f->GetTransform()->Position() == f->SpotPos; }, 300));
    EXPECT_EQ(f->GetTransform()->Rotation(), Quaternion::Identity());
    EXPECT_FALSE(f->targetTable->_empty);  // it keeps its table
}

TEST_F(FoodTest, FindShotsTakesFreeHeadsOfItsTypeUpToThree) {
    UseLevels({Level({"0000"}, {"00", "00", "00", "10"})});
    Load(2);
    Frames(2);
    AllShotManager* all = AllShotManager::Instance();
    Food* f = Unit(0, 0);
    Food* g = Unit(0, 1);
    struct Case {
        Food* unit;
        int shotCountBefore;
        bool headTaken;  // the first line's head already assigned to another unit
        bool assigned;
        int shotCountAfter;
    };
    const Case cases[] = {
        {f, 3, false, false, 3},  // a full unit takes nothing
        {f, 2, false, true, 3},   // one more, from the first line
        {g, 0, true, true, 2},    // skips the taken head; the line wanting type 1 is skipped too
    };
    for (const Case& c : cases) {
        for (const Ref<BuyerManager>& m : all->AllBuyersManagers)
            for (const Ref<Buyer>& b : m->AllBuyers) b->ImDoned = false;
        all->AllBuyersManagers[0]->Lastbuyer->ImDoned = c.headTaken;
        c.unit->shotCount = c.shotCountBefore;
        c.unit->TargetShoots.clear();
        EXPECT_EQ(c.unit->FindShots(all), c.assigned);
        EXPECT_EQ(c.unit->shotCount, c.shotCountAfter);
        EXPECT_EQ(c.unit->TargetShoots.size(),
                  static_cast<std::size_t>(c.shotCountAfter - c.shotCountBefore));
    }
    // Re-entry guard.
    f->Imfindingshots = true;
    f->shotCount = 0;
    EXPECT_FALSE(f->FindShots(all));
}
