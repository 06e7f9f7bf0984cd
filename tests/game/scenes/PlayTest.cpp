// PlayTest.cpp: whole levels of "Main" played with real taps: won, lost, paused, replayed.
#include "MainFixture.h"
#include "game/main/LeaderBoardData.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

TEST_F(MainTest, EverySampleLevelCanBeWon) {
    for (int level = 1; level <= 6; ++level) {
        Load(level);
        ASSERT_TRUE(A::IsPlaying()) << "level " << level;
        ASSERT_TRUE(PlayToEnd(60 * 240)) << "level " << level << " still playing";
        EXPECT_TRUE(A::IsLevelCompleted()) << "level " << level;
        EXPECT_EQ(Errors(), 0) << "level " << level;
    }
}

TEST_F(MainTest, WonLevelBanksCoinsAndReloadsTheNext) {
    ExtensionData::Set(Data::Coin, 7);
    Load(1);
    ASSERT_EQ(A::LS()->levelIndex, 0);
    // The first tap: a unit on the exit row.
    Food* first = Unit(0, 0);
    TapUnit(first);
    EXPECT_TRUE(Board::TableOf(first));
    ASSERT_TRUE(PlayToEnd(60 * 120));
    ASSERT_TRUE(A::IsLevelCompleted());

    const int earned = A::LS()->TmpCoin;
    int buyers = 0;
    for (const std::string& line : LevelInfo::Load("LevelData/level_01.json").BallPositions)
        buyers += static_cast<int>(line.size());
    EXPECT_EQ(earned, buyers);  // one coin per serving
    EXPECT_EQ(ExtensionTypeCast::I(Data::Level), 2);
    EXPECT_EQ(GameController::Level, 1);  // the completed level until the reload

    // The results panel credits the coins and reloads "Main", which lays out level 2.
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying() && GameController::Level == 2; }, 60 * 30));
    EXPECT_EQ(ExtensionTypeCast::I(Data::Coin), 7 + earned);
    EXPECT_EQ(A::LS()->levelIndex, 1);
    EXPECT_EQ(A::LS()->TmpCoin, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, StuckTablesLoseAfterThreeSecondsAndReplayRetries) {
    // Three units of a type no buyer wants fill the three tables.
    UseLevels({Level({"000", "111"}, {"111111111"})});
    ExtensionData::Set(Data::Score, 5.0f);
    Load(1);
    for (int c = 0; c < 3; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(RunUntil([] { return FM()->ReadyFood.size() == 3; }, 600));
    // From the frame the third unit arrives, the stuck condition holds: 3 s of game time.
    int frames = 0;
    while (A::IsPlaying() && frames < 400) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(A::IsGameOver());
    EXPECT_NEAR(frames, 180, 2);
    EXPECT_EQ(ExtensionTypeCast::F(Data::Score), 0.0f);
    EXPECT_EQ(ExtensionTypeCast::I(Data::Level), 1);

    // Still stuck on the following frames: nothing more happens, and no table frees.
    std::vector<bool> tables;
    for (const BoardSnapshot::Table& t : BoardSnapshot::Read().tables) tables.push_back(t.free);
    Frames(30);
    EXPECT_TRUE(A::IsGameOver());
    const BoardSnapshot later = BoardSnapshot::Read();
    ASSERT_EQ(later.tables.size(), tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(later.tables[i].free, tables[i]) << "table " << i;
    EXPECT_EQ(Errors(), 0);

    // The replay reloads the same level from the start.
    A::Replay(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 60));
    EXPECT_EQ(A::LS()->levelIndex, 0);
    EXPECT_TRUE(FM()->ReadyFood.empty());
    EXPECT_TRUE(AnyTableFree());
}

TEST_F(MainTest, PauseHoldsTimedWorkAndResumeGoesOn) {
    UseLevels({Level({"000", "111"}, {"111111111"})});
    Load(1);
    for (int c = 0; c < 3; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(RunUntil([] { return FM()->ReadyFood.size() == 3; }, 600));
    Frames(60);
    float before = FM()->overtime;
    ASSERT_GT(before, 0.9f);

    A::CC()->Pause(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPause(); }, 10));
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    float held = FM()->overtime;
    Frames(600);  // ten seconds of paused play
    EXPECT_EQ(FM()->overtime, held);
    EXPECT_TRUE(A::IsPause());

    A::CC()->Resume(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 10));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    ASSERT_TRUE(RunUntil([] { return A::IsGameOver(); }, 200));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, SameTapsGiveTheSameRunFrameForFrame) {
    auto run = [&] {
        Load(2);
        std::vector<std::uint64_t> hashes;
        // A fixed script: the tap frames and targets do not depend on the run.
        const std::pair<int, int> taps[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 2}};
        for (auto [r, c] : taps) {
            Vector3 s = ScreenOf(Unit(r, c));
            backend.QueueTap(s.x, s.y);
            for (int k = 0; k < 45; ++k) {
                Frames(1);
                hashes.push_back(StateHash());
            }
        }
        for (int k = 0; k < 600; ++k) {
            Frames(1);
            hashes.push_back(StateHash());
        }
        return hashes;
    };
    std::vector<std::uint64_t> a = run();
    ResetStatics();
    std::vector<std::uint64_t> b = run();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "frame " << i;
    // The run did something: the state changed along the way.
    EXPECT_NE(a.front(), a.back());
}

TEST_F(MainTest, APauseAtAnyMomentHoldsTheBoardAndTheLevelIsStillWon) {
    // One unit serves two lines; a pause can fall on its walk, its servings, the item flights,
    // the line moving up, or its walk away.
    UseLevels({Level({"0"}, {"00", "0"})});
    auto start = [&] {
        Load(1);
        TapUnit(Unit(0, 0));
    };
    start();
    int length = 0;
    while (A::IsPlaying() && length < 60 * 30) {
        Frames(1);
        ++length;
    }
    ASSERT_TRUE(A::IsLevelCompleted());
    for (int at = 0; at < length; at += 7) {
        ResetStatics();
        start();
        Frames(at);
        ASSERT_TRUE(A::IsPlaying()) << at;
        A::CC()->Pause(0);
        ASSERT_TRUE(RunUntil([] { return A::IsPause(); }, 10)) << at;
        const std::uint64_t held = StateHash();
        const int coins = A::LS()->TmpCoin;
        Frames(120);
        EXPECT_EQ(StateHash(), held) << "the board moved during a pause at frame " << at;
        EXPECT_EQ(A::LS()->TmpCoin, coins) << at;
        EXPECT_TRUE(A::IsPause()) << at;
        A::CC()->Resume(0);
        EXPECT_TRUE(RunUntil([] { return A::IsLevelCompleted(); }, length + 60))
            << "paused at frame " << at;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, NoLossWhileAServingIsCompleting) {
    // Five tables, all taken; the type-0 unit's last walk to a buyer takes seconds after its
    // pick is released, and its table frees when it is done: that is no stuck board.
    UseLevels({Level({"01234", "5////"}, {"00", "511", "5222333444", "10"})});
    Load(20);
    ASSERT_EQ(BoardSnapshot::Read().tables.size(), 5u);
    for (int c = 0; c < 5; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(RunUntil([] { return !A::IsPlaying() || AnyTableFree(); }, 60 * 30))
        << "every table stays taken";
    ASSERT_TRUE(RunUntil([] { return !A::IsPlaying() || AnyTableFree(); }, 60 * 30));
    ASSERT_TRUE(A::IsPlaying()) << "lost while a table was about to free";
    // The freed table lets the unit behind out, and the level is won from here.
    TapUnit(Unit(1, 0));
    EXPECT_TRUE(RunUntil([] { return A::IsLevelCompleted(); }, 60 * 60));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, ProgressShowsDuringPlayAndIsFullAtTheWin) {
    ExtensionData::Set(Data::Coin, 40);
    Load(1);
    CanvasController* cc = A::CC();
    LevelBar* bar = cc->hudLevelBar.Get();
    const int buyers = AllShotManager::Instance()->BuyerCount();
    ASSERT_GT(buyers, 0);
    auto botScores = [] {
        std::vector<float> out;
        for (const LeaderBoardData& d : LeaderBoardData::GetDatas())
            if (!d.isPlayer) out.push_back(d.score);
        return out;
    };
    auto playerScore = [] {
        for (const LeaderBoardData& d : LeaderBoardData::GetDatas())
            if (d.isPlayer) return d.score;
        return -1.0f;
    };
    Frames(1);
    EXPECT_EQ(bar->scrImg->FillAmount(), 0.0f);
    EXPECT_FALSE(cc->hudRunCoin->GetSceneObject()->ActiveSelf()) << "nothing earned yet";
    const std::vector<float> botsAtStart = botScores();

    // Played to the end, the fill, the running coins and the player's row only ever rise.
    float fill = 0;
    int coins = 0;
    bool rose = false;
    for (int i = 0; i < 60 * 240 && A::IsPlaying(); ++i) {
        if (!PlayToEnd(1)) {
            const float f = bar->scrImg->FillAmount();
            ASSERT_GE(f, fill);
            ASSERT_GE(A::LS()->TmpCoin, coins);
            rose |= f > 0 && f < 1;
            fill = f;
            // The HUD takes the count in the frame after a serving: check it once it has.
            const bool steady = coins == A::LS()->TmpCoin;
            coins = A::LS()->TmpCoin;
            if (coins > 0 && steady) {
                ASSERT_TRUE(cc->hudRunCoin->GetSceneObject()->ActiveSelf());
                EXPECT_EQ(cc->hudRunCoin->txt->GetText(), "+" + std::to_string(coins));
                EXPECT_EQ(cc->hudCoin->txt->GetText(), "40") << "banked only at the win";
                EXPECT_EQ(playerScore(), static_cast<float>(coins));
            }
        }
    }
    ASSERT_TRUE(A::IsLevelCompleted());
    EXPECT_TRUE(rose) << "the bar filled part way during play";
    Frames(1);
    EXPECT_EQ(bar->scrImg->FillAmount(), 1.0f);
    EXPECT_EQ(bar->dataTxt->GetText(), std::to_string(buyers) + " / " + std::to_string(buyers));
    EXPECT_EQ(A::LS()->TmpCoin, buyers);
    EXPECT_NE(botScores(), botsAtStart) << "the bots' scores moved during play";
    for (float s : botScores()) {
        EXPECT_GE(s, 0);
        EXPECT_LE(s, static_cast<float>(buyers));
    }
    // The panel's rows hold the win's last serving.
    ASSERT_TRUE(RunUntil([&] { return cc->levelCompleted->GetSceneObject()->ActiveSelf(); }, 60));
    EXPECT_EQ(playerScore(), static_cast<float>(buyers));
    EXPECT_EQ(Errors(), 0);
}
