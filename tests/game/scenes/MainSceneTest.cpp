// MainSceneTest.cpp: what the Main scene is made of: pool, cells, tables by level, camera view.
#include "MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/LevelFit.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/TableGrid.h"
#include "game/puzzle/TapInput.h"
#include "game/scenes/MainLayout.h"

TEST_F(MainTest, TheBuilderMakesThePoolThatLevelsAreCheckedAgainst) {
    Load(1);
    LevelSpawner* ls = A::LS();
    EXPECT_EQ(ls->Pool(), MainLayout::kPool);
    // Pool counts the row slots; each must hold a unit for a level to stand on it.
    for (std::size_t r = 0; r < ls->listOfFoods.size(); ++r)
        for (std::size_t c = 0; c < ls->listOfFoods[r].rowOfFoods.size(); ++c)
            EXPECT_TRUE(Board::PlacedAt(int(r), int(c))) << "an empty slot at " << r << "," << c;

    std::vector<std::string> frames;
    for (const Ref<Transform>& b : ls->listOfBorders) frames.push_back(b->GetSceneObject()->Name());
    for (const LevelInfo& info : ls->levelInfos) {
        ASSERT_TRUE(info.Valid()) << info.loadError;
        std::optional<LevelMisfit> misfit = LevelFit(info, MainLayout::kPool);
        EXPECT_FALSE(misfit) << info.source << ": " << misfit->Text();
        std::string name =
            std::to_string(info.numberOfRows) + "x" + std::to_string(info.numberOnEachRow);
        EXPECT_NE(std::find(frames.begin(), frames.end(), name), frames.end()) << name;
    }
}

TEST_F(MainTest, ALevelAsLargeAsThePoolLaysOutWithoutError) {
    const PoolLimits& pool = MainLayout::kPool;
    // Every row full, the last row's first cells lifts filled to the brim, every line full.
    std::vector<std::string> rows(static_cast<std::size_t>(pool.rows),
                                  std::string(static_cast<std::size_t>(pool.cellsPerRow), '0'));
    std::vector<std::string> lifts;
    for (int k = 0; k < pool.lifts; ++k) {
        rows.back()[static_cast<std::size_t>(k)] = '-';
        lifts.emplace_back(static_cast<std::size_t>(pool.unitsPerLift), '1');
    }
    rows[0][0] = static_cast<char>('0' + pool.foodTypes - 1);
    std::vector<std::string> lines(static_cast<std::size_t>(pool.lines),
                                   std::string(static_cast<std::size_t>(pool.buyersPerLine), '0'));
    LevelInfo level = Level(rows, lines, lifts);
    ASSERT_FALSE(LevelFit(level, pool));
    UseLevels({level});
    Load(2);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(GM()->GridMaps.size(), static_cast<std::size_t>(pool.rows * pool.cellsPerRow));

    // One more of anything does not fit, and is refused before anything is switched on.
    level.BallPositions[0] += '0';
    ASSERT_TRUE(LevelFit(level, pool));
    UseLevels({level});
    log.clear();
    Load(2);
    EXPECT_EQ(Errors(), 1);
    for (const Ref<Transform>& line : A::LS()->listOfBuyers)
        EXPECT_FALSE(line->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(GM()->GridMaps.empty());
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
    EXPECT_EQ(Board::CellOf(Unit(2, 2)), CellOf(2, 2));
    EXPECT_FALSE(centre->isEmpty);
    EXPECT_FALSE(centre->StartFood);
    // Only the exit row is marked as able to leave at the start.
    EXPECT_TRUE(Board::MarkedToLeave(Unit(0, 0)));
    EXPECT_FALSE(Board::MarkedToLeave(Unit(1, 0)));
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
    EXPECT_EQ(Board::TableOf(f),
              GM()->Lock1->GetChild(1)->GetSceneObject()->FindInChildren<TableGrid>());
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
        EXPECT_EQ(TapInput::UnitAt(s), f) << "a unit of type " << BoardSnapshot::ReadUnit(*f).type;
    }
}
