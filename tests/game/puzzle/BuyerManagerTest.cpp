// BuyerManagerTest.cpp: buyer lines on the real Main scene: order, head, moving up, running empty.
#include "../scenes/MainFixture.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

TEST_F(MainTest, LinesAndBuyersAreOrderedByWorldPosition) {
    UseLevels({Level({"0"}, {"012", "120", "201"})});
    Load(2);
    AllShotManager* all = AllShotManager::Instance();
    ASSERT_EQ(all->AllBuyersManagers.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_LT(all->AllBuyersManagers[i - 1]->GetTransform()->Position().x,
                  all->AllBuyersManagers[i]->GetTransform()->Position().x);
    EXPECT_EQ(all->AllBuyers.size(), 9u);

    // Whatever order buyers enrol in, the line keeps them by ascending z, the head first.
    BuyerManager* line = all->AllBuyersManagers[0].Get();
    std::vector<Ref<Buyer>> buyers = line->AllBuyers;
    line->AllBuyers.clear();
    for (auto it = buyers.rbegin(); it != buyers.rend(); ++it) line->GetBuyer(it->Get());
    for (std::size_t i = 1; i < line->AllBuyers.size(); ++i)
        EXPECT_LE(line->AllBuyers[i - 1]->GetTransform()->Position().z,
                  line->AllBuyers[i]->GetTransform()->Position().z);
    EXPECT_EQ(line->Lastbuyer.Get(), line->AllBuyers.front().Get());
    // Each buyer holds the item of the type it wants, and only that one: the models of other
    // types are made when a type first asks for them, under the buyer.
    Buyer* head = line->AllBuyers.front().Get();
    EXPECT_EQ(head->EatType, 0);
    EXPECT_EQ(head->fruit.Get(), head->FruitList[0].Get());
    EXPECT_TRUE(head->fruit->ActiveSelf());
    EXPECT_EQ(head->FruitList[1].Get(), nullptr);
    head->SetType(1);
    ASSERT_NE(head->FruitList[1].Get(), nullptr);
    EXPECT_EQ(head->fruit.Get(), head->FruitList[1].Get());
    EXPECT_TRUE(head->fruit->ActiveSelf());
    EXPECT_EQ(head->fruit->GetTransform()->Parent(), head->GetTransform());
    EXPECT_EQ(head->fruit->Get<Renderer>()->SharedMaterial(),
              head->FruitList[0]->Get<Renderer>()->SharedMaterial());
}

TEST_F(MainTest, LineMovesUpAndHasNoHeadForTwoTenthsOfASecond) {
    UseLevels({Level({"0"}, {"0000000"})});
    Load(2, 16);  // the first move's belt scroll takes 0.2 s too
    BuyerManager* line = AllShotManager::Instance()->AllBuyersManagers.at(0).Get();
    Material* belt = line->ConveyRen->SharedMaterial().get();
    // The first frame's move scrolls the belt by half a texture too.
    EXPECT_FLOAT_EQ(belt->MainTextureOffset().y, 0.5f);
    // The first five buyers are scaled up; the sixth waits until it moves into the first five.
    EXPECT_NEAR(line->AllBuyers[4]->GetTransform()->GetChild(0)->LocalScale().x, 1.15f, 1e-5f);
    EXPECT_NEAR(line->AllBuyers[5]->GetTransform()->GetChild(0)->LocalScale().x, 1.0f, 1e-5f);
    Buyer* second = line->AllBuyers[1].Get();
    Vector3 headPlace = line->TargetPos->Position();
    EXPECT_NEAR(line->AllBuyers[0]->GetTransform()->Position().z, headPlace.z, 1e-5f);
    EXPECT_NEAR(second->GetTransform()->Position().z, headPlace.z + 0.225f, 1e-5f);
    EXPECT_NEAR(
        second->GetTransform()->Position().y - line->AllBuyers[0]->GetTransform()->Position().y,
        0.05f, 1e-5f);

    Food* f = Unit(0, 0);
    TapUnit(f);
    ASSERT_TRUE(RunUntil([&] { return !line->Lastbuyer; }, 400));
    EXPECT_TRUE(line->moving);
    EXPECT_EQ(line->AllBuyers.size(), 6u);
    // Headless frames are exactly 1/60 s. The head's 0.2 s tween takes its first step in the
    // frame the head was served (tweens advance after routines), so its 12th step, and the new
    // head, come 11 frames later.
    int frames = 0;
    while (!line->Lastbuyer && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(line->Lastbuyer.Get(), second);
    EXPECT_FALSE(line->moving);
    EXPECT_NEAR(second->GetTransform()->Position().z, headPlace.z, 1e-5f);
    EXPECT_NEAR(line->AllBuyers[4]->GetTransform()->GetChild(0)->LocalScale().x, 1.15f, 1e-5f);
    EXPECT_FLOAT_EQ(belt->MainTextureOffset().y, 1.0f);
}

TEST_F(MainTest, EveryLineRunningEmptyCompletesTheLevelOnce) {
    UseLevels({Level({"012"}, {"000", "111", "222"})});
    Load(2);
    ASSERT_TRUE(PlayToEnd(60 * 60));
    EXPECT_TRUE(A::IsLevelCompleted());
    std::vector<std::string> counts;
    for (const auto& e : log)
        if (e.message.size() == 4 && e.message[1] == ' ') counts.push_back(e.message);
    EXPECT_EQ(counts, (std::vector<std::string>{"1  3", "2  3", "3  3"}));
    EXPECT_EQ(AllShotManager::Instance()->linecount, 3);
    EXPECT_EQ(ExtensionTypeCast::I(Data::Level), 3);  // saved once: 2 + 1
}

TEST_F(MainTest, LineWithoutBuyersNeverCounts) {
    UseLevels({Level({"0"}, {"000", ""})});
    Load(2);
    ASSERT_FALSE(PlayToEnd(60 * 20));
    EXPECT_EQ(AllShotManager::Instance()->linecount, 1);
    EXPECT_EQ(AllShotManager::Instance()->AllBuyersManagers.size(), 2u);
}
