// EndOfLevelTest.cpp: pauses, the settings panel and replays around the moment a level ends,
// pressed as a player would, on the buttons that show.
#include <functional>

#include "MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameSettings.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/UIButton.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

// Two one-unit levels: the tap on the only unit wins level 1.
const std::vector<std::string> kWinRows = {"0"};
const std::vector<std::string> kWinLines = {"0"};
// Three units nobody wants fill the three tables: lost 3 s after the third arrives.
const std::vector<std::string> kLossRows = {"000", "111"};
const std::vector<std::string> kLossLines = {"111111111"};

}  // namespace

class EndOfLevel : public MainTest {
protected:
    /// Taps the button of this type where it shows; false when none can be reached.
    bool Press(UIButtonType type) {
        UIButton* b = UIButton::FirstShowing(type);
        if (!b) return false;
        const Vector3 c = b->ScreenCentre();
        backend.QueueTap(c.x, c.y);
        Frames(2);  // the tap is seen, then the panel routine's 0-second wait ends
        return true;
    }

    /// Level 1 with the taps that win it (or lose it).
    void Start(bool win) {
        Load(1);
        for (int c = 0; c < (win ? 1 : 3); ++c) TapUnit(Unit(0, c));
    }

    /// Frames from the start until the level has ended.
    int FramesToEnd(bool win) {
        Start(win);
        int n = 0;
        while (A::IsPlaying() && n < 60 * 60) {
            Frames(1);
            ++n;
        }
        EXPECT_FALSE(A::IsPlaying());
        return n;
    }

    /// At frame `at` of the level: pause, maybe open and close the settings on top of it, then
    /// resume. A button that no longer shows (the level ended first) is simply not pressed.
    /// Whether the pause took.
    bool PauseAround(int at, bool withSettings) {
        Frames(at);
        if (!Press(UIButtonType::Pause)) return false;
        const bool paused = A::IsPause();
        Frames(30);
        if (withSettings && Press(UIButtonType::Settings)) {
            Frames(30);
            EXPECT_TRUE(Press(UIButtonType::Done)) << "no Done button is showing";
            Frames(30);
        }
        if (A::IsPause()) {
            EXPECT_TRUE(Press(UIButtonType::Resume)) << "no Resume button is showing";
        }
        return paused;
    }

    /// For pauses from 10 frames before the end of the level (won or lost) to 10 after, with
    /// and without the settings on top: replays the level up to the pause, checks that a pause
    /// in time holds and a late one is refused, then hands over to after(offset, withSettings).
    void PauseNearTheEnd(bool win, const std::function<void(int, bool)>& after) {
        const int end = FramesToEnd(win);
        ASSERT_TRUE(win ? A::IsLevelCompleted() : A::IsGameOver());
        for (bool withSettings : {false, true})
            for (int offset = -10; offset <= 10; ++offset) {
                ResetStatics();
                Start(win);
                const bool paused = PauseAround(end + offset, withSettings);
                if (offset < -2) {
                    EXPECT_TRUE(paused) << "offset " << offset;
                }
                if (offset >= 0) {
                    EXPECT_FALSE(paused) << "offset " << offset;
                }
                after(offset, withSettings);
            }
        EXPECT_EQ(Errors(), 0);
    }
};

TEST_F(EndOfLevel, APauseAnywhereNearAWinEndsInTheNextLevel) {
    UseLevels({Level(kWinRows, kWinLines), Level(kWinRows, kWinLines)});
    PauseNearTheEnd(true, [this](int offset, bool withSettings) {
        EXPECT_TRUE(RunUntil(
            [] { return A::IsPlaying() && GameController::Level == 2 && A::LS()->levelIndex == 1; },
            60 * 15))
            << "offset " << offset << (withSettings ? " with settings" : "") << ": state "
            << static_cast<int>(GameController::State()) << ", time scale " << Time::TimeScale();
        EXPECT_EQ(ExtensionTypeCast::I(Data::Level), 2) << "offset " << offset;
    });
}

TEST_F(EndOfLevel, APauseAnywhereNearALossEndsInAWorkingReplay) {
    UseLevels({Level(kLossRows, kLossLines)});
    PauseNearTheEnd(false, [this](int offset, bool) {
        ASSERT_TRUE(RunUntil([] { return A::IsGameOver(); }, 60 * 10)) << "offset " << offset;
        ASSERT_TRUE(RunUntil([] { return UIButton::FirstShowing(UIButtonType::Replay); }, 60))
            << "offset " << offset << ": no Replay button is showing";
        ASSERT_TRUE(Press(UIButtonType::Replay));
        ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 10)) << "offset " << offset;
        // A fresh board of the same level, and time running.
        EXPECT_EQ(A::LS()->levelIndex, 0);
        EXPECT_EQ(A::LS()->TmpCoin, 0);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_TRUE(FM()->ReadyFood.empty()) << "offset " << offset;
    });
}

TEST_F(EndOfLevel, ReplayFromThePausePanelRestartsTheSameLevelAndKeepsTheSavedOne) {
    UseLevels(
        {Level(kLossRows, kLossLines), Level(kWinRows, kWinLines), Level(kLossRows, kLossLines)});
    Load(3);
    TapUnit(Unit(0, 0));
    Frames(20);
    ASSERT_TRUE(Press(UIButtonType::Pause));
    ASSERT_TRUE(A::IsPause());
    ASSERT_TRUE(Press(UIButtonType::Replay));
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 10));
    EXPECT_EQ(A::LS()->levelIndex, 2);
    EXPECT_EQ(GameController::Level, 3);
    EXPECT_EQ(ExtensionTypeCast::I(Data::Level), 3);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Board::TableOf(Unit(0, 0)), nullptr);  // the board starts over
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EndOfLevel, ALevelSavedMidPlayIsTheNextOneAndTheWinNamesTheLevelPlayed) {
    UseLevels({Level(kWinRows, kWinLines), Level(kWinRows, kWinLines), Level(kWinRows, kWinLines),
               Level(kWinRows, kWinLines), Level(kWinRows, kWinLines)});
    Load(2);
    GameSettings* gs = A::GS();
    gs->Show();
    for (const PlayerPrefsData& d : gs->datas)
        if (d.key == Data::Level) d.go->Get<UI::InputField>()->SetText("5");
    gs->Save();
    gs->Done();
    EXPECT_EQ(GameController::Level, 2);  // the board in play keeps its number
    TapUnit(Unit(0, 0));
    ASSERT_TRUE(RunUntil([] { return A::IsLevelCompleted(); }, 60 * 30));
    ASSERT_TRUE(
        RunUntil([] { return A::CC()->levelCompleted->GetSceneObject()->ActiveSelf(); }, 60));
    EXPECT_EQ(A::CC()->levelCompleted->level->txt->GetText(), "LEVEL 2");
    EXPECT_EQ(ExtensionTypeCast::I(Data::Level), 5);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 60 * 10));
    EXPECT_EQ(GameController::Level, 5);
    EXPECT_EQ(A::LS()->levelIndex, 4);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EndOfLevel, SavingTheSettingsAtTheWinKeepsTheWonLevel) {
    UseLevels({Level(kWinRows, kWinLines), Level(kWinRows, kWinLines)});
    Load(1);
    TapUnit(Unit(0, 0));
    ASSERT_TRUE(RunUntil([] { return A::IsLevelCompleted(); }, 60 * 30));
    // Opened and saved in the frames after the win, before the reload.
    GameSettings* gs = A::GS();
    gs->Show();
    gs->Save();
    gs->Done();
    EXPECT_EQ(ExtensionTypeCast::I(Data::Level), 2);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 60 * 10));
    EXPECT_EQ(GameController::Level, 2);
    EXPECT_EQ(Errors(), 0);
}
