// GameControllerTest.cpp: the state event, the end-of-level guards, best-score rules and saved
// effects.
#include <gtest/gtest.h>

#include <vector>

#include "../GameFixture.h"
#include "../scenes/MainFixture.h"
#include "framework/extensions/NumText.h"
#include "game/main/ExtensionData.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "platform/core/Application.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Text.h"

using namespace ExtensionTypeCast;

// Handlers run on every assignment, changed value or not, so the two Playing assignments in a row
// must each reach all three handlers.
TEST_F(GameTest, StateAssignmentRaisesEveryHandlerInOrderAlsoForTheSameValue) {
    std::vector<std::pair<int, GameState>> calls;
    auto& ev = GameController::OnGameStateChange;
    ev.Add([&](GameState s) { calls.push_back({1, s}); });
    // The id that Add returns is kept so that this one handler can be removed later.
    int second = ev.Add([&](GameState s) {
        // The value is stored before the handlers hear of it.
        EXPECT_EQ(GameController::State(), s);
        calls.push_back({2, s});
    });
    // Shares tag 1 with the first handler: an assignment logs 1, 2, 1 while all three are
    // registered, and 1, 1 once the second is removed.
    ev.Add([&](GameState s) { calls.push_back({1, s}); });

    GameController::State(GameState::Playing);
    GameController::State(GameState::Playing);
    ev.Remove(second);
    GameController::State(GameState::Pause);

    using P = std::pair<int, GameState>;
    const std::vector<P> expected = {P{1, GameState::Playing}, P{2, GameState::Playing},
                                     P{1, GameState::Playing}, P{1, GameState::Playing},
                                     P{2, GameState::Playing}, P{1, GameState::Playing},
                                     P{1, GameState::Pause},   P{1, GameState::Pause}};
    EXPECT_EQ(calls, expected);
}

// Both end-of-level calls must return early unless the state is Playing: no event, no saved key,
// no panel, and the HUD stays up.
TEST_F(ScreensTest, EndOfLevelOutsidePlayingChangesNothing) {
    Build();
    Frames(1);  // play starts
    for (GameState from : {GameState::Starting, GameState::Pause, GameState::LevelCompleted,
                           GameState::GameOver, GameState::Settings, GameState::Shifting}) {
        SCOPED_TRACE(static_cast<int>(from));
        // The state is forced before the counting handler is added, so this assignment is not
        // counted in raised.
        GameController::State(from);
        // Emptying the store lets the check below ask whether a key exists. Comparing values would
        // not do, since an absent key reads as its default, and for IsWin that is true.
        Prefs::DeleteAll();
        int raised = 0;
        int id = GameController::OnGameStateChange.Add([&](GameState) { ++raised; });
        // With the store empty the best reads 0, so a score of 50 would be saved as a new best if
        // the guard let the call through.
        GameController::Score = 50;
        gc->GameOver(false);
        gc->LevelCompleted();
        Frames(3);
        // The handler captures raised, which lives for one pass only, so it has to go before the
        // pass ends.
        GameController::OnGameStateChange.Remove(id);
        EXPECT_EQ(GameController::State(), from);
        EXPECT_EQ(raised, 0);
        for (const char* key : {"IsWin", "Score", "Best", "Level"})
            EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_FALSE(Shown(cc->gameOverUnCompleted.Get()));
        EXPECT_FALSE(Shown(cc->newBest.Get()));
        EXPECT_FALSE(Shown(cc->levelCompleted.Get()));
        EXPECT_TRUE(cc->hud->ActiveSelf());
    }
}

// GameOver leaves the Playing state, so the LevelCompleted call in the same frame finds the level
// already ended. The saved level stays 4 instead of becoming 5, and IsWin stays false.
TEST_F(ScreensTest, LevelCompletedAfterGameOverInTheSameLevelIsIgnored) {
    Build();
    Frames(1);
    GameController::Level = 4;
    Prefs::SetInt("Level", 4);
    gc->GameOver(false);
    gc->LevelCompleted();
    Frames(2);
    EXPECT_EQ(GameController::State(), GameState::GameOver);
    EXPECT_EQ(I(Data::Level), 4);
    EXPECT_FALSE(B(Data::IsWin));
    EXPECT_FALSE(Shown(cc->levelCompleted.Get()));
}

// One row of the best-score table: what is saved and set before the game over, then the best
// value, panel and text expected after it.
struct BestCase {
    const char* name;
    float savedBest;
    float score;
    // Copied to the controller's flag of the same name. It permits the new-best screen and does
    // not say that the best was beaten: the row "Below" has it set with 5 against 10.
    bool isNewBest;
    bool isComplete;
    float bestAfter;
    enum Panel { GameOverFailed, GameOverComplete, NewBestPanel } panel;
    const char* bestShown;  // text of the panel's best counter ("" for the new-best panel)
};

class BestRules : public ScreensTest, public ::testing::WithParamInterface<BestCase> {};

// Saving and showing are separate steps: the state and the saved values change inside the GameOver
// call, while the panel replaces the HUD only after the wait.
TEST_P(BestRules, GameOverWritesScoreWinAndBestAndPicksThePanel) {
    const BestCase& c = GetParam();
    Build();
    // At 60 frames a second, 0.5 s lies between the two checks below: 20 frames are about 0.33 s
    // and 35 frames about 0.58 s. Changing the wait means changing those frame counts too.
    gc->gameOverWaitTime = 0.5f;
    gc->isNewBest = c.isNewBest;
    ExtensionData::Set(Data::Best, c.savedBest);
    Frames(1);
    ASSERT_EQ(GameController::State(), GameState::Playing);
    GameController::Score = c.score;
    GameController::Level = 3;

    gc->GameOver(c.isComplete);
    EXPECT_EQ(GameController::State(), GameState::GameOver);
    EXPECT_FALSE(B(Data::IsWin));
    // The saved score goes back to 0 as the run is over, but the live GameController::Score is
    // kept, since the panel still shows it later.
    EXPECT_EQ(F(Data::Score), 0);
    EXPECT_EQ(F(Data::Best), c.bestAfter);

    // The panel waits for gameOverWaitTime with the HUD still up.
    Frames(20);
    EXPECT_TRUE(cc->hud->ActiveSelf());
    EXPECT_FALSE(Shown(cc->newBest.Get()) || Shown(cc->gameOverUnCompleted.Get()) ||
                 Shown(cc->gameOverComplete.Get()));
    Frames(15);
    EXPECT_FALSE(cc->hud->ActiveSelf());
    EXPECT_EQ(Shown(cc->newBest.Get()), c.panel == BestCase::NewBestPanel);
    EXPECT_EQ(Shown(cc->gameOverUnCompleted.Get()), c.panel == BestCase::GameOverFailed);
    EXPECT_EQ(Shown(cc->gameOverComplete.Get()), c.panel == BestCase::GameOverComplete);
    if (c.panel == BestCase::NewBestPanel) {
        // The new-best panel shows the bare number, whereas the other two put "SCORE " in front of
        // it.
        EXPECT_EQ(cc->newBest->score->txt->GetText(), NumText::Str(c.score));
    } else {
        ::GameOver* panel = c.panel == BestCase::GameOverFailed ? cc->gameOverUnCompleted.Get()
                                                                : cc->gameOverComplete.Get();
        // The panel reads the best after the update, so a score of 15 against a saved 10 shows
        // "BEST 15" even when the new-best screen is switched off.
        EXPECT_EQ(panel->best->txt->GetText(), c.bestShown);
        EXPECT_EQ(panel->score->txt->GetText(), "SCORE " + NumText::Str(c.score));
    }
    EXPECT_EQ(Errors(), 0);
}

// The comparison is strict, so 10 against 10 is no new best. Beating the best saves it whatever
// isNewBest says; the flag only decides between the new-best panel and the ordinary one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestRules,
    ::testing::Values(
        BestCase{"Below", 10, 5, true, false, 10, BestCase::GameOverFailed, "BEST 10"},
        BestCase{"EqualIsNoNewBest", 10, 10, true, false, 10, BestCase::GameOverFailed, "BEST 10"},
        BestCase{"Beaten", 10, 15, true, false, 15, BestCase::NewBestPanel, ""},
        BestCase{"BeatenWithoutNewBestScreen", 10, 15, false, false, 15, BestCase::GameOverFailed,
                 "BEST 15"},
        BestCase{"CompletedRun", 10, 5, true, true, 10, BestCase::GameOverComplete, "BEST 10"}),
    [](const auto& info) { return std::string(info.param.name); });

// Completing a level saves the number of the next one at once, but the live Level keeps its value
// so that the panel can name the level just finished: 7 is saved and "LEVEL 6" is shown.
TEST_F(ScreensTest, LevelCompletedSavesTheNextLevelAndShowsTheCompletedOne) {
    Build();
    gc->levelCompletedWaitTime = 0.25f;
    Frames(1);
    GameController::Level = GameController::NextLevel = 6;
    GameController::Score = 42;
    gc->LevelCompleted();

    EXPECT_EQ(GameController::State(), GameState::LevelCompleted);
    EXPECT_TRUE(B(Data::IsWin));
    // Unlike a game over, which saves 0, a completed level carries its score on.
    EXPECT_EQ(F(Data::Score), 42);
    EXPECT_EQ(I(Data::Level), 7);
    EXPECT_EQ(GameController::Level, 6);

    // At 60 frames a second, 10 frames are about 0.17 s, short of the 0.25 s wait, and 20 frames
    // are about 0.33 s, past it.
    Frames(10);
    EXPECT_FALSE(Shown(cc->levelCompleted.Get()));
    Frames(10);
    EXPECT_TRUE(Shown(cc->levelCompleted.Get()));
    EXPECT_FALSE(cc->hud->ActiveSelf());
    EXPECT_EQ(cc->levelCompleted->level->txt->GetText(), "LEVEL 6");
}

// When a state's button flag is set, a tap elsewhere must leave that state alone; without the
// flag, a tap anywhere moves on to Playing.
TEST_F(ScreensTest, StartAndPauseTapsFollowTheirButtonsFlags) {
    Build();
    struct Case {
        GameState state;
        bool isStartButton, isPauseButton;
        GameState after;
    };
    const Case cases[] = {
        {GameState::Starting, false, false, GameState::Playing},
        {GameState::Starting, true, false, GameState::Starting},
        {GameState::Pause, false, false, GameState::Playing},
        {GameState::Pause, false, true, GameState::Pause},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Each row begins from Playing, whatever state the row before it ended in.
        GameController::State(GameState::Playing);
        if (c.state == GameState::Pause) {
            // Pausing goes through the canvas instead of a bare state assignment, so the tap has
            // to undo a real pause, which includes a time scale of 1 afterwards.
            cc->Pause(0);
            Frames(1);
            ASSERT_EQ(GameController::State(), GameState::Pause);
        } else {
            GameController::State(c.state);
        }
        gc->isStartButton = c.isStartButton;
        gc->isPauseButton = c.isPauseButton;
        // The controller is disabled in these tests; its per-frame step runs by hand inside the
        // frame in which the press is seen.
        Tap();
        Engine::RunFrame();
        // Must directly follow the frame that took in the queued tap; after another frame the
        // press would no longer be new.
        gc->OnFrame();
        Frames(1);
        EXPECT_EQ(GameController::State(), c.after);
        if (c.after == GameState::Playing) {
            EXPECT_EQ(Time::TimeScale(), 1.0f);
        }
        // A row that rightly stays paused is resumed by hand, so the pause does not leak out of
        // its row.
        if (c.state == GameState::Pause && c.after == GameState::Pause) {
            cc->Resume(0);
            Frames(1);
        }
    }
}

// Score, time scale and frame rate are first set to values other than those expected, so each
// check passes only if OnQuit really wrote it.
TEST_F(GameTest, QuittingClearsTheSavedScoreAndRestoresTime) {
    Application::TargetFrameRate(30);
    auto* gc = SceneObject::Create("GameController")->Add<GameController>();
    ExtensionData::Set(Data::Score, 12.0f);
    Time::TimeScale(0);
    gc->OnQuit();
    EXPECT_EQ(F(Data::Score), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

// The canvas shows the menu as built and swaps it for the HUD on the first frame, with no player
// in the scene and no error logged.
TEST_F(ScreensTest, PlayWithoutPlayerSwapsMenuForHud) {
    Build();
    EXPECT_TRUE(cc->menu->ActiveSelf());
    Frames(1);
    EXPECT_EQ(GameController::State(), GameState::Playing);
    EXPECT_FALSE(cc->menu->ActiveSelf());
    EXPECT_TRUE(cc->hud->ActiveSelf());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, SceneStartLoadsTheCountersAndAnnouncesStartingBeforeTheHudAndTheLevel) {
    struct Case {
        const char* name;
        bool saved;  // false: a first run with an empty store
        // The FirstRun row holds the defaults of the saved keys, so level is 1 and vibration is on
        // although nothing was stored.
        int level, coin, diamond, skin;
        float score, best;
        bool vibration;
    };
    const Case cases[] = {
        {"FirstRun", false, 1, 0, 0, 0, 0, 0, true},
        {"Saved", true, 2, 12, 3, 2, 4.5f, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed before each row: FirstRun must find no keys at all, and Saved must find only its
        // own.
        Prefs::DeleteAll();
        if (c.saved) {
            ExtensionData::Set(Data::Level, c.level);
            ExtensionData::Set(Data::Coin, c.coin);
            ExtensionData::Set(Data::Diamond, c.diamond);
            ExtensionData::Set(Data::PlayerSkinIdx, c.skin);
            ExtensionData::Set(Data::Score, c.score);
            ExtensionData::Set(Data::Best, c.best);
            ExtensionData::Set(Data::IsVibration, c.vibration);
        }
        // Leftovers of an earlier level that scene start must overwrite.
        GameController::Kills = 5;
        GameController::Life = 7;
        // Set to the opposite of the expected value, so the check fails if scene start leaves it
        // untouched.
        GameController::IsVibration = !c.vibration;

        std::vector<GameState> heard;
        // "?" and -2 differ from the expected "" and -1, so a handler that never heard Starting
        // cannot pass for one that heard it in time.
        std::string coinAtStarting = "?";
        int levelAtStarting = -2;
        // Added before the load, because Starting is raised while the scene starts.
        int id = GameController::OnGameStateChange.Add([&](GameState s) {
            heard.push_back(s);
            if (s != GameState::Starting) return;
            coinAtStarting = A::CC()->hudCoin->txt->GetText();
            levelAtStarting = A::LS()->levelIndex;
        });
        Scenes::Load("Main");
        Frames(1);
        // The handler captures locals of this pass and must not outlive them.
        GameController::OnGameStateChange.Remove(id);

        // Handlers hear Starting before the HUD is filled and the level laid out, then play
        // starts in the same first frame.
        EXPECT_EQ(heard, (std::vector<GameState>{GameState::Starting, GameState::Playing}));
        EXPECT_EQ(coinAtStarting, "");
        EXPECT_EQ(levelAtStarting, -1);

        EXPECT_EQ(GameController::Level, c.level);
        EXPECT_EQ(GameController::Coin, c.coin);
        EXPECT_EQ(GameController::Diamond, c.diamond);
        EXPECT_EQ(GameController::PlayerSkinIdx, c.skin);
        EXPECT_EQ(GameController::Score, c.score);
        EXPECT_EQ(GameController::IsVibration, c.vibration);
        EXPECT_EQ(GameController::Kills, 0);
        EXPECT_EQ(GameController::Life, 1);
        EXPECT_EQ(GameController::GameTime, A::GC()->gameTime);
        // Levels count from 1 and the spawner's index from 0, so saved level 2 is laid out as
        // index 1; -1 above means that no level is laid out yet.
        EXPECT_EQ(A::LS()->levelIndex, c.level - 1);

        CanvasController* cc = A::CC();
        EXPECT_EQ(cc->hudCoin->txt->GetText(), std::to_string(c.coin));
        // Counters that play never changes are not part of this layout.
        EXPECT_FALSE(cc->hudScore || cc->hudBest || cc->hudDiamond || cc->hudKills || cc->hudLife ||
                     cc->hudTime);
        EXPECT_EQ(cc->hudLevelBar->lvlTxt->GetText(), "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(Errors(), 0);
    }
}
