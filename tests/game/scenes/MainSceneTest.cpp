// MainSceneTest.cpp: what the Main scene is made of: pool, cells, tables by level, camera view.
#include "MainFixture.h"

TEST_F(MainTest, PoolHoldsEveryShippedLevelWithHeadroom) {
    Load(1);
    LevelSpawner* ls = A::LS();
    ASSERT_GE(ls->listOfFoods.size(), 8u);
    for (const ListOfFoods& row : ls->listOfFoods) EXPECT_GE(row.rowOfFoods.size(), 7u);
    ASSERT_GE(ls->listOfBuyers.size(), 4u);
    ASSERT_GE(ls->listOfLifts.size(), 3u);
    EXPECT_GE(ls->AllGameColors.size(), 10u);
    for (const Ref<Transform>& lift : ls->listOfLifts)
        EXPECT_GE(lift->GetSceneObject()->GetComponent<IceCreamLift>()->Inventroy->ChildCount(),
                  12);

    std::vector<std::string> frames;
    for (const Ref<Transform>& b : ls->listOfBorders) frames.push_back(b->GetSceneObject()->Name());
    for (const LevelInfo& info : ls->levelInfos) {
        ASSERT_TRUE(info.Valid()) << info.loadError;
        EXPECT_LE(info.numberOfRows, static_cast<int>(ls->listOfFoods.size())) << info.source;
        EXPECT_LE(info.numberOfBallPlacements, static_cast<int>(ls->listOfBuyers.size()))
            << info.source;
        for (const std::string& line : info.BallPositions)
            EXPECT_LE(line.size(), 40u) << info.source;
        for (const std::string& lift : info.StickMansInsideLift)
            EXPECT_LE(lift.size(), 12u) << info.source;
        std::string name =
            std::to_string(info.numberOfRows) + "x" + std::to_string(info.numberOnEachRow);
        EXPECT_NE(std::find(frames.begin(), frames.end(), name), frames.end()) << name;
    }
}

TEST_F(MainTest, CellsAreMadeForUsedPositionsAndFindTheirNeighbours) {
    UseLevels({Level({"010", "1/0", "010"}, {"000000000", "111111111"})});
    Load(2);
    GridManager* gm = GM();
    ASSERT_EQ(gm->GridMaps.size(), 9u);
    int exits = 0;
    for (const Ref<GridMap>& g : gm->GridMaps) {
        exits += g->isExit;
        // Re-parented under the board manager, keeping the world place.
        EXPECT_EQ(g->GetTransform()->Parent(), gm->GetTransform());
    }
    EXPECT_EQ(exits, 3);
    GridMap* centre = CellOf(1, 1);
    ASSERT_EQ(centre->Nieghbours.size(), 4u);
    // Decreasing world z: the exit side first.
    EXPECT_EQ(centre->Nieghbours.front().Get(), CellOf(0, 1));
    EXPECT_EQ(centre->Nieghbours.back().Get(), CellOf(2, 1));
    EXPECT_EQ(CellOf(0, 0)->Nieghbours.size(), 2u);
    // Units are paired with their cells; the obstacle cell is taken but holds no unit.
    EXPECT_EQ(CellOf(2, 2)->StartFood.Get(), Unit(2, 2));
    EXPECT_EQ(Unit(2, 2)->MyGrid.Get(), CellOf(2, 2));
    EXPECT_FALSE(centre->isEmpty);
    EXPECT_FALSE(centre->StartFood);
    // Only the exit row is marked as able to leave at the start.
    EXPECT_GT(OutlineWidth(Unit(0, 0)), 1.0f);
    EXPECT_LT(OutlineWidth(Unit(1, 0)), 1.0f);
}

TEST_F(MainTest, ExtraTablesComeIntoPlayAtLevelsTenAndTwenty) {
    struct Case {
        int level;
        std::size_t tables;
        bool lock1Open, lock2Open;
    };
    const Case cases[] = {{1, 3, false, false},
                          {9, 3, false, false},
                          {10, 4, true, false},
                          {19, 4, true, false},
                          {20, 5, true, true}};
    for (const Case& c : cases) {
        Load(c.level);
        GridManager* gm = GM();
        EXPECT_EQ(gm->TableGridsGrids.size(), c.tables) << "level " << c.level;
        EXPECT_EQ(!gm->Lock1->GetChild(0)->GetSceneObject()->ActiveSelf(), c.lock1Open) << c.level;
        EXPECT_EQ(gm->Lock1->GetChild(1)->GetSceneObject()->ActiveSelf(), c.lock1Open) << c.level;
        EXPECT_EQ(gm->Lock2->GetChild(1)->GetSceneObject()->ActiveSelf(), c.lock2Open) << c.level;
        for (std::size_t i = 1; i < gm->TableGridsGrids.size(); ++i)
            EXPECT_LT(gm->TableGridsGrids[i - 1]->GetTransform()->Position().x,
                      gm->TableGridsGrids[i]->GetTransform()->Position().x);
    }
    // At level 10 the unlocked table is the left-most, so it is handed out first.
    Load(10);
    Food* f = Unit(0, 0);
    TapUnit(f);
    EXPECT_EQ(f->targetTable.Get(),
              GM()->Lock1->GetChild(1)->GetSceneObject()->GetComponentInChildren<TableGrid>());
}

TEST_F(MainTest, CameraSeesTheWholeLargestBoard) {
    Load(6);
    for (Food* f : BoardUnits()) {
        // Some part of every unit's body shows, even behind a lift, and a tap there reaches it.
        Vector3 s = ScreenOf(f);
        EXPECT_GT(s.x, 0);
        EXPECT_LT(s.x, Engine::ScreenWidth());
        EXPECT_GT(s.y, 0);
        EXPECT_LT(s.y, Engine::ScreenHeight());
        EXPECT_EQ(TapInput::UnitAt(s), f) << f->GetSceneObject()->Name();
    }
}
