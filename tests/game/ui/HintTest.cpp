// HintTest.cpp: hints on the real board: followed from the start they win every shipped level;
// on a board that cannot be won any more they say so; asking never changes the game.
#include "../scenes/MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/LevelInfo.h"
#include "game/solver/LiveBoard.h"
#include "game/ui/CanvasController.h"
#include "game/ui/HintButton.h"
#include "game/ui/UIButton.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class HintTest : public MainTest {
protected:
    static HintButton* Hint() { return Objects::FindFirst<HintButton>(); }
    /// Presses the hint button through the pointer and runs until it has answered.
    HintButton::Status AskHint(int maxFrames = 3600) {
        UI::Canvas::UpdateLayouts();
        Vector3 c;
        if (!Hint() || !UIButton::Reachable(*Hint(), c)) return HintButton::Status::Idle;
        backend.QueueTap(c.x, c.y);
        Frames(1);
        // The HUD (and the button with it) goes away when the level ends meanwhile.
        RunUntil([] { return !Hint() || Hint()->GetStatus() != HintButton::Status::Waiting; },
                 maxFrames);
        return Hint() ? Hint()->GetStatus() : HintButton::Status::Idle;
    }
};

}  // namespace

TEST_F(HintTest, FollowingHintsFromTheStartWinsEveryShippedLevel) {
    Assets::SetFolderOverride("LevelData", TAPSERVE_SOURCE_DIR "/assets/LevelData");
    const int levels = static_cast<int>(LevelInfo::LoadAll("LevelData").size());
    ASSERT_GE(levels, 1);
    for (int level = 1; level <= levels; ++level) {
        Load(level);
        int taps = 0;
        while (A::IsPlaying() && taps < 400) {
            HintButton::Status s = AskHint();
            if (!A::IsPlaying()) break;  // the last serving ended the level while we waited
            ASSERT_EQ(s, HintButton::Status::Pointing) << "level " << level << " tap " << taps;
            Food* unit = Hint()->TargetUnit();
            ASSERT_NE(unit, nullptr);
            ASSERT_TRUE(A::CC()->cursor->ActiveSelf()) << "the pointer shows the hinted unit";
            TapUnit(unit);
            ++taps;
            EXPECT_TRUE(RunUntil(
                [] { return !Hint() || Hint()->GetStatus() != HintButton::Status::Pointing; }, 30))
                << "the hint is used up once its unit walks";
        }
        RunUntil([] { return !A::IsPlaying(); }, 60 * 60);
        EXPECT_TRUE(A::IsLevelCompleted()) << "level " << level << " after " << taps << " hints";
        EXPECT_EQ(Errors(), 0) << "level " << level;
    }
}

TEST_F(HintTest, OnABoardThatCannotBeWonTheHintSaysSoWithinAQuarterSecond) {
    // Three tables and a line that wants 2, 2, 3, 2, 3, 3 before 0 and 1: units 2 and 3 must
    // share the tables, so sending 0 and 1 out first leaves one table, and either of 2 and 3
    // takes it and waits. A table is still free and taps are still possible, but no tap order
    // wins: the search proves it, not a count.
    UseLevels({Level({"0123"}, {"223233000111"})});
    Load(1);
    ASSERT_EQ(AskHint(), HintButton::Status::Pointing);
    EXPECT_GE(Hint()->Target().column, 2) << "only 2 or 3 first wins";
    TapUnit(Unit(0, 0));
    ASSERT_TRUE(RunUntil([] { return Board::Settled(); }, 600));
    TapUnit(Unit(0, 1));
    ASSERT_TRUE(RunUntil([] { return Board::Settled(); }, 600));
    ASSERT_TRUE(AnyTableFree()) << "no table is free";
    ASSERT_EQ(AskHint(15), HintButton::Status::NoWay) << "within 15 frames (0.25 s) of the press";
    UI::Text* message = Hint()->message.Get();
    EXPECT_TRUE(message->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(message->GetText(), "No way to win from here \u2014 replay?");
}

TEST_F(HintTest, AskingForAHintChangesNothingInTheGame) {
    Load(2);
    TapUnit(Unit(0, 0));
    ASSERT_TRUE(RunUntil([] { return Board::Settled(); }, 600));
    const std::uint64_t before = StateHash();
    HintButton* hint = Hint();
    hint->Ask();
    hint->OnFrame();
    EXPECT_EQ(hint->GetStatus(), HintButton::Status::Pointing);
    EXPECT_EQ(StateHash(), before);
}

TEST_F(HintTest, APressWhileTheBoardMovesShowsAtOnceAndOutlastsAPause) {
    Load(2);
    TapUnit(Unit(0, 0));
    ASSERT_FALSE(Board::Settled());
    HintButton* hint = Hint();
    const Color rest = hint->Get<UI::Image>()->GetColor();
    hint->Ask();
    Frames(10);
    // Taken and on its way: the button beats and is lit while the unit still walks.
    ASSERT_EQ(hint->GetStatus(), HintButton::Status::Waiting);
    EXPECT_NE(hint->tf()->LocalScale(), Vector3::One());
    EXPECT_NE(hint->Get<UI::Image>()->GetColor(), rest);

    A::CC()->Pause(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPause(); }, 5));
    Frames(120);
    EXPECT_EQ(hint->GetStatus(), HintButton::Status::Waiting) << "a pause drops the press";
    A::CC()->Resume(0);
    ASSERT_TRUE(
        RunUntil([hint] { return hint->GetStatus() != HintButton::Status::Waiting; }, 60 * 20));
    EXPECT_EQ(hint->GetStatus(), HintButton::Status::Pointing);
    EXPECT_EQ(hint->tf()->LocalScale(), Vector3::One());
    EXPECT_EQ(hint->Get<UI::Image>()->GetColor(), rest);

    // Under a pause the hinted unit's pointer hides, and it comes back after.
    ASSERT_TRUE(A::CC()->cursor->ActiveSelf());
    A::CC()->Pause(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPause(); }, 5));
    Frames(1);
    EXPECT_FALSE(A::CC()->cursor->ActiveSelf());
    A::CC()->Resume(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 5));
    Frames(1);
    EXPECT_TRUE(A::CC()->cursor->ActiveSelf());
}

TEST_F(HintTest, TheTutorialPointerHidesUnderTheNoWayMessageAndTheLossPanel) {
    // Level 1 points at its units; jamming the tables ends in "no way", then in the loss.
    UseLevels({Level({"0123"}, {"333000111222"})});
    Load(1);
    Frames(1);
    ASSERT_TRUE(A::CC()->cursor->ActiveSelf());
    for (int c = 0; c < 3; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(RunUntil([] { return Board::Settled() && A::CC()->IsTtrAc; }, 600));
    ASSERT_EQ(AskHint(), HintButton::Status::NoWay);
    Frames(1);
    EXPECT_FALSE(A::CC()->cursor->ActiveSelf()) << "the hand beside the message";
    ASSERT_TRUE(RunUntil([] { return A::IsGameOver(); }, 60 * 10));
    Frames(2);
    EXPECT_FALSE(A::CC()->cursor->ActiveSelf()) << "the hand over the loss panel";
}
