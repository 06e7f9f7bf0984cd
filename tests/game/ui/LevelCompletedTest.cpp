// LevelCompletedTest.cpp: the won-level panel's coin fly-in, count-up, banking and the next level.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/main/ExtensionData.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LevelCompleted.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

using namespace ExtensionTypeCast;

namespace {

int CountNamed(const std::string& name) {
    int n = 0;
    ObjectRegistry::Get().ForEachObject(
        [&](SceneObject* o) { n += o->Name() == name && !o->IsDestroying(); });
    return n;
}

// The coins in flight: copies of the panel's coin icon, which keep its name beside the two
// icons the interface always has (the panel's own and the HUD counter's).
int FlyingCoins() { return CountNamed("CoinIcon") - 2; }

}  // namespace

class LevelCompletedFlow : public ScreensTest {
protected:
    void Win(int earned, int savedCoins, float panelTime) {
        Build();
        spawner = Ref<LevelSpawner>(SceneObject::Create("LevelSpawner")->Add<LevelSpawner>());
        ExtensionData::Set(Data::Coin, savedCoins);
        ExtensionData::Set(Data::Level, 2);
        cc->levelCompleted->time = panelTime;
        Frames(1);
        GameController::Level = GameController::NextLevel = 2;
        spawner->TmpCoin = earned;
        gc->LevelCompleted();
        Frames(2);  // the panel is shown, then starts
        ASSERT_TRUE(Shown(cc->levelCompleted.Get()));
    }
    std::string HudCoin() const { return cc->hudCoin->txt->GetText(); }

    Ref<LevelSpawner> spawner;
};

TEST_F(LevelCompletedFlow, EarnedCoinsAreBankedAtOnceAndCountedUpAfterTheFirstLanding) {
    Win(35, 100, 0);
    EXPECT_EQ(I(Data::Coin), 135);
    EXPECT_EQ(cc->levelCompleted->tmpTxt->GetText(), "35");
    EXPECT_EQ(HudCoin(), "100");

    int most = 0;
    int firstLanding = -1, reachedTotal = -1;
    for (int f = 0; f < 4 * 60; ++f) {
        Engine::RunFrame();
        most = std::max(most, FlyingCoins());
        if (firstLanding < 0 && cc->levelCompleted->IsFirstCoinIn()) firstLanding = f;
        if (reachedTotal < 0 && HudCoin() == "135") reachedTotal = f;
        if (firstLanding >= 0 && reachedTotal < 0) {
            // Counting where the player sees it: shown, and drawn after (over) the panel.
            const Transform* counter = cc->hudCoin->GetTransform();
            ASSERT_TRUE(counter->GetSceneObject()->ActiveInHierarchy()) << "frame " << f;
            ASSERT_TRUE(cc->levelCompleted->GetSceneObject()->ActiveInHierarchy());
            EXPECT_GT(counter->Parent()->GetSiblingIndex(),
                      cc->levelCompleted->GetTransform()->GetSiblingIndex());
        }
    }
    EXPECT_EQ(most, 20);  // never more than 20 coins fly
    EXPECT_EQ(FlyingCoins(), 0);
    // Landing: 1 s wait, a frame per coin, 0.2 s out, 0.5 s pause, 0.7 s in.
    EXPECT_NEAR(firstLanding / 60.0f, 2.4f, 0.1f);
    // The count-up takes half a second from the first landing.
    EXPECT_NEAR((reachedTotal - firstLanding) / 60.0f, 0.5f, 0.05f);
    EXPECT_EQ(I(Data::Coin), 135);
    EXPECT_EQ(Scenes::PendingScene(), "");  // time 0: no automatic reload
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelCompletedFlow, NothingEarnedFliesNothingAndKeepsTheTotal) {
    Win(0, 100, 0);
    Frames(4 * 60);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_FALSE(cc->levelCompleted->IsFirstCoinIn());
    EXPECT_EQ(I(Data::Coin), 100);
    EXPECT_EQ(HudCoin(), "100");
}

TEST_F(LevelCompletedFlow, PanelTimeReloadsMainBeforeAnyCoinFliesAndTheCoinsAreKept) {
    Scenes::Register("Main", [] {});  // an empty one: the reload is what is watched
    Win(7, 10, 1);
    // The panel was shown one frame ago; its reload comes one second after that.
    Frames(57);
    EXPECT_EQ(Scenes::ActiveSceneName(), "");
    EXPECT_EQ(FlyingCoins(), 0);
    Frames(4);
    EXPECT_EQ(Scenes::ActiveSceneName(), "Main");
    EXPECT_FALSE(cc);  // the old interface is gone
    EXPECT_EQ(I(Data::Coin), 17);
    EXPECT_EQ(I(Data::Level), 3);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The coin copies scatter around the earned coin by up to 0.15 of the screen each way and
// rest there before they fly to the counter; resting, they must leave the place line free to
// read, on tall and short screens alike. On the way to the counter a coin may pass over it.
class CoinScatterShapes : public LevelCompletedFlow,
                          public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CoinScatterShapes, ScatteredCoinsRestClearOfThePlaceLine) {
    backend.Resize(GetParam().first, GetParam().second);
    Win(35, 100, 0);
    SceneObject* icon = cc->levelCompleted->CoinIcon->GetSceneObject();
    // Nothing is drawn here, and drawing is what lays the interface out for the screen each
    // frame: lay the coin out once, as a drawn frame would, before its copies are placed.
    UI::UiRect::Of(icon)->ScreenRect();
    const Rect place = UI::UiRect::Of(cc->levelCompleted->placeTxt->GetSceneObject())->ScreenRect();
    int resting = 0, onPlace = 0, firstOnPlace = -1;
    for (int f = 0; f < 3 * 60; ++f) {
        Engine::RunFrame();
        ObjectRegistry::Get().ForEachObject([&](SceneObject* o) {
            // A copy still at full size has not set off for the counter yet.
            if (o == icon || o->Name() != "CoinIcon" || o->IsDestroying() ||
                o->GetTransform()->Parent() != icon->GetTransform()->Parent() ||
                o->GetTransform()->LocalScale().x < 1)
                return;
            ++resting;
            if (UI::UiRect::Of(o)->ScreenRect().Overlaps(place)) {
                ++onPlace;
                if (firstOnPlace < 0) firstOnPlace = f;
            }
        });
    }
    EXPECT_EQ(onPlace, 0) << "coins lay on the place line from frame " << firstOnPlace;
    EXPECT_GT(resting, 20 * 30);  // each of the 20 copies seen for at least half a second
}

INSTANTIATE_TEST_SUITE_P(Phones, CoinScatterShapes,
                         testing::Values(std::pair{360, 640}, std::pair{390, 844},
                                         std::pair{1080, 2400}, std::pair{768, 1024}));
