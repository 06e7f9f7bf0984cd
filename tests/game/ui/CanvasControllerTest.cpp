// CanvasControllerTest.cpp: start of play, pause and resume, the countdown, counters and name.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/main/ExtensionData.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Character.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/LevelCompleted.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace ExtensionTypeCast;

namespace {
std::string TextOf(const FormatTxt* f) { return f->txt->GetText(); }

// A countdown label of the kind a layout may give the HUD (Main's has none).
HudTime* AddCountdown(CanvasController* cc) {
    // The countdown and its text sit on one object, and the controller is then given the
    // reference. The tests read the shown time back through cc->hudTime->txt.
    SceneObject* o = SceneObject::Create("Time");
    auto* t = o->Add<HudTime>();
    t->txt = Ref<UI::Text>(o->Add<UI::Text>());
    cc->hudTime = Ref<HudTime>(t);
    return t;
}
// The counter is not handed to the controller. The caller sets its format and passes it to FtData
// itself, so these tests need no counter in the built HUD.
FormatTxt* AddCounter(const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    auto* f = o->Add<FormatTxt>();
    f->txt = Ref<UI::Text>(o->Add<UI::Text>());
    return f;
}
}  // namespace

// Build alone leaves the game short of play; the first frame makes the switch.
TEST_F(ScreensTest, SceneStartShowsOnlyTheMenuUntilPlayStartsOnTheFirstFrame) {
    Build();
    int playing = 0;
    // The listener is added before the first frame because play starts within that frame; added
    // later it would count 0. Changes to other states add nothing.
    GameController::OnGameStateChange.Add([&](GameState s) { playing += s == GameState::Playing; });
    Frames(1);
    EXPECT_EQ(playing, 1);
    EXPECT_FALSE(cc->menu->ActiveSelf());
    EXPECT_TRUE(cc->hud->ActiveSelf());
    EXPECT_FALSE(cc->pause->ActiveSelf());
    // The element type is spelled out so that panels of different classes can share one list
    // through their base pointer. A bare braced list needs all its elements to have one type.
    for (Component* panel : std::initializer_list<Component*>{
             cc->gameOverComplete.Get(), cc->gameOverUnCompleted.Get(), cc->newBest.Get(),
             cc->levelCompleted.Get()})
        EXPECT_FALSE(Shown(panel));
    // Later frames must not start play again, so the count stays at 1.
    Frames(5);
    EXPECT_EQ(playing, 1);
}

// No frame runs here: the panel's texts are read just as Build made them.
TEST_F(ScreensTest, TheStuckLossPanelReadsAsALoss) {
    Build();
    std::vector<std::string> texts;
    for (UI::Text* t : cc->gameOverComplete->GetSceneObject()->FindAllInChildren<UI::Text>(true))
        texts.push_back(t->GetText());
    // Matches any part of a label and minds upper and lower case, so "COMPLETE" would also catch
    // "LEVEL COMPLETED".
    auto has = [&](const std::string& part) {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("LEVEL FAILED"));
    EXPECT_TRUE(has("Out of moves"));
    EXPECT_FALSE(has("COMPLETE"));
}

// The play time is set before the first frame, so the countdown starts from 30.
TEST_F(ScreensTest, PauseStopsTimeAndTheCountdownAndResumeRestoresTheState) {
    Build();
    AddCountdown(cc.Get());
    GameController::GameTime = 30;
    Frames(2);
    // After two frames slightly less than 30 seconds remain, and the part of a second is cut off,
    // not rounded, so the label already reads 29.
    EXPECT_EQ(cc->hudTime->txt->GetText(), "00:29");

    // Even with a wait of 0 the pause is checked only after a frame has run; the same holds for
    // Resume below.
    cc->Pause(0);
    Frames(1);
    EXPECT_TRUE(cc->pause->ActiveSelf());
    EXPECT_EQ(GameController::State(), GameState::Pause);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // The exact float comparison works because a stopped clock adds nothing at all. The 120 frames
    // would otherwise add two seconds.
    const float counted = cc->PlayTime();
    Frames(120);
    EXPECT_EQ(cc->PlayTime(), counted);

    cc->Resume(0);
    Frames(1);
    EXPECT_FALSE(cc->pause->ActiveSelf());
    EXPECT_EQ(GameController::State(), GameState::Playing);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // The countdown stops at zero and ends nothing.
    Frames(31 * 60);
    // 31 * 60 frames are 31 seconds, more than the 30 the countdown began with, so a countdown
    // without a floor would have gone below zero by now.
    EXPECT_EQ(cc->hudTime->txt->GetText(), "00:00");
    EXPECT_EQ(GameController::State(), GameState::Playing);
}

TEST_F(ScreensTest, PauseIsRefusedOnceTheLevelHasEnded) {
    // Time held under a result panel would stop the reload or the replay for good.
    for (GameState ended : {GameState::GameOver, GameState::LevelCompleted}) {
        // Each end state gets its own Build and a first frame that starts play, so the second pass
        // does not begin in the state the first one left.
        Build();
        Frames(1);
        GameController::State(ended);
        cc->Pause(0);
        Frames(1);
        EXPECT_FALSE(cc->pause->ActiveSelf());
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        // Resume without a pause before it must not turn an ended level back into play.
        cc->Resume(0);
        Frames(1);
        EXPECT_EQ(GameController::State(), ended);
    }
}

TEST_F(ScreensTest, WithoutAPausePanelPauseAndResumeChangeNothing) {
    Build();
    Frames(1);
    // With the reference empty there is no panel to show, so Pause must leave the time scale at 1
    // as well as the state.
    cc->pause.Reset();
    cc->Pause(0);
    Frames(2);
    EXPECT_EQ(GameController::State(), GameState::Playing);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The state is set to something other than Playing first. From Playing, a Resume that wrongly
    // went through would end in the same state and go unnoticed.
    GameController::State(GameState::Settings);
    cc->Resume(0);
    Frames(2);
    EXPECT_EQ(GameController::State(), GameState::Settings);
}

TEST_F(ScreensTest, CoinCounterShowsTheSavedTotalExceptWhileAWonLevelIsShown) {
    Build();
    ExtensionData::Set(Data::Coin, 77);
    Frames(1);
    EXPECT_EQ(TextOf(cc->hudCoin.Get()), "77");
    GameController::State(GameState::LevelCompleted);
    // A text the counter would not write itself: if it is still there after two frames, the
    // counter was left alone.
    cc->hudCoin->txt->SetText("counting");
    Frames(2);
    EXPECT_EQ(TextOf(cc->hudCoin.Get()), "counting");
    // Back in play the counter shows the total again, though the total has not changed.
    GameController::State(GameState::Playing);
    Frames(1);
    EXPECT_EQ(TextOf(cc->hudCoin.Get()), "77");
}

TEST_F(ScreensTest, SavedPlayerNameGoesIntoTheInputAndTheInputsTextIsSavedAtPlay) {
    ExtensionData::Set(Data::PlayerName, std::string("Ann"));
    Build();
    // The player exists before the first frame, so the start of play can give it its row; data is
    // checked only after that frame.
    Ref<Player> player(SceneObject::Create("Me")->Add<Player>());
    Ref<UI::InputField> input(SceneObject::Find("PlayerName")->Get<UI::InputField>());
    Frames(1);
    EXPECT_EQ(input->GetText(), "Ann");
    EXPECT_EQ(GameController::PlayerName, "Ann");
    EXPECT_EQ(Str(Data::PlayerName), "Ann");
    ASSERT_TRUE(player->data);
    EXPECT_EQ(player->data->name, "Ann");

    // The Play button takes whatever the input holds, saves it and names the player's row.
    input->SetText("Zoe");
    // No frame runs between Play and the checks, so the held name, the saved name and the row must
    // all change within the call.
    cc->Play();
    EXPECT_EQ(GameController::PlayerName, "Zoe");
    EXPECT_EQ(Str(Data::PlayerName), "Zoe");
    EXPECT_EQ(player->data->name, "Zoe");
    EXPECT_TRUE(player->data->isPlayer);
    EXPECT_EQ(player->data->col, gc->playerCol);
}

TEST_F(ScreensTest, WithoutANameInputTheHeldNameIsSaved) {
    Build();
    // The input is looked up by its object's name, so renaming the object makes the scene one
    // without a name input.
    SceneObject::Find("PlayerName")->Name("SomethingElse");
    GameController::PlayerName = "Zed";
    Frames(1);
    EXPECT_EQ(Str(Data::PlayerName), "Zed");
}

// Each "(data)" in the format is replaced by the value, and a format without one gets the value at
// its end. Whole values show no decimals: 7 gives "7", 2.5 gives "2.5".
TEST_F(ScreensTest, HudCountersUseTheirFormats) {
    Build();
    struct Case {
        FormatTxt* txt;
        std::string format;
        float value;
        std::string shown;
    };
    FormatTxt* score = AddCounter("Score");
    FormatTxt* kills = AddCounter("Kills");
    const Case cases[] = {
        {score, "(data)", 2.5f, "2.5"},
        {score, "LEVEL (data)", 7, "LEVEL 7"},
        {score, "LEVEL ", 7, "LEVEL 7"},
        {kills, "(data) / (data)", 12, "12 / 12"},
    };
    for (const Case& c : cases) {
        c.txt->format = c.format;
        cc->FtData(c.txt, c.value);
        EXPECT_EQ(TextOf(c.txt), c.shown);
    }
    AddCountdown(cc.Get());
    // 59.9 shows as 00:59: the seconds are cut, so 01:00 does not appear early.
    cc->HudTime(59.9f);
    EXPECT_EQ(cc->hudTime->txt->GetText(), "00:59");
    cc->FtData(nullptr, 1);  // an unassigned counter is skipped
}

// A second is 60 frames here. The label stays empty for 59 of them and is written on the 60th.
TEST_F(GameTest, FpsCounterShowsTheFramesOfEachSecond) {
    SceneObject* o = SceneObject::Create("Fps");
    auto* label = o->Add<FormatTxt>();
    label->txt = Ref<UI::Text>(o->Add<UI::Text>());
    auto* fps = o->Add<FpsCounter>();
    fps->fps = Ref<FormatTxt>(label);
    Frames(59);
    EXPECT_EQ(label->txt->GetText(), "");
    Frames(1);
    EXPECT_EQ(label->txt->GetText(), "60");
    // Emptied so that the second "60" has to be a new writing and not the one left from before.
    label->txt->SetText("");
    Frames(59);
    EXPECT_EQ(label->txt->GetText(), "");  // the count starts again after each showing
    Frames(1);
    EXPECT_EQ(label->txt->GetText(), "60");
}
