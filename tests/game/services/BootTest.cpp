// BootTest.cpp: the loading scene, the level events of the publisher glue and the error overlay.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../scenes/MainFixture.h"
#include "game/main/Initializer.h"
#include "game/main/LoadingScreen.h"
#include "game/scenes/LoadingScene.h"
#include "game/services/ABTestManager.h"
#include "game/services/ExceptionHandler.h"
#include "game/services/ProgressionEventHandler.h"
#include "game/services/SocialSdkInitializer.h"
#include "game/ui/CanvasController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/nuvari/VeltricNuvari.h"
#include "platform/packages/social/SocialSdk.h"
#include "platform/ui/Text.h"

namespace {

using Events = std::vector<std::pair<std::string, std::int64_t>>;

// Flattens the recorded events into (kind, level) pairs, so a test compares the whole sequence
// with one equality that also catches a wrong order or a duplicate.
Events Sent() {
    Events out;
    for (const Nuvari::LevelEvent& e : VeltricNuvari::Api().Events())
        out.emplace_back(e.kind, e.level);
    return out;
}

}  // namespace

class BootTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        ResetServiceStatics();
        RegisterScenes();
    }
    void TearDown() override {
        ResetServiceStatics();
        MainTest::TearDown();
    }
    /// The services ready without the loading scene, for tests that start in "Main".
    void ServicesReady() {
        VeltricNuvari::Api().Initialize();
        ASSERT_TRUE(RunUntil([] { return VeltricNuvari::Api().DidLoad(); }, 10));
    }
    /// Level zero reported on an earlier launch and the services ready: plays `level` to its
    /// win; false where it is not won in four minutes.
    bool WinLevel(int level) {
        Prefs::SetInt("level_zero", 1);
        ServicesReady();
        Load(level);
        return PlayToEnd(60 * 240) && A::IsLevelCompleted();
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(),
                                              [&](const LogEntry& e) { return e.Text() == line; }));
    }
};

TEST_F(BootTest, LoadingWaitsForTheServicesThenLoadsMainOnce) {
    VeltricNuvari::Api().HoldReady(true);
    Scenes::Load(kLoadingSceneName);
    Frames(120);  // two seconds with the services held back: the loading scene stays
    EXPECT_EQ(Scenes::ActiveSceneName(), kLoadingSceneName);
    EXPECT_FALSE(ABTestManager::TestABVariable.has_value());

    VeltricNuvari::Api().HoldReady(false);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveSceneName() == "Main"; }, 10));
    EXPECT_EQ(Count("-------------- Nuvari ready. --------------"), 1);
    EXPECT_EQ(ABTestManager::TestABVariable, "default");
    EXPECT_EQ(Count("AB:TestABVariable: default"), 1);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 10));
    // The A/B manager survived the load; the boot's listener went with its scene.
    EXPECT_TRUE(ABTestManager::Instance);
    EXPECT_EQ(VeltricNuvari::Api().ListenerCount(), 0u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BootTest, ASecondReadyReportLoadsNothingMore) {
    VeltricNuvari::Api().HoldReady(true);
    Scenes::Load(kLoadingSceneName);
    Frames(2);
    Initializer* init = Objects::FindFirst<Initializer>();
    ASSERT_NE(init, nullptr);
    init->OnVeltricNuvariReady();
    init->OnVeltricNuvariReady();
    EXPECT_TRUE(init->mainSceneLoaded);
    EXPECT_FALSE(init->Enabled());
    Frames(1);
    EXPECT_EQ(Scenes::ActiveSceneName(), "Main");
    EXPECT_EQ(Scenes::TakePending(), "");  // no second load queued
}

TEST_F(BootTest, LoadingTextPulsesWithGameTime) {
    struct Case {
        float t, alpha;
    };
    // Opaque when the boot starts, never fainter than kFaintest.
    const float f = LoadingScreen::kFaintest;
    for (Case c : {Case{0, 1},
                   {0.5f, (1 + f) / 2},
                   {1, f},
                   {2, 1},
                   {3, f},
                   {4, 1},
                   {5.25f, 1 - (1 - f) * 0.75f}})
        EXPECT_NEAR(LoadingScreen::PulseAlpha(c.t), c.alpha, 1e-5f) << "t = " << c.t;

    VeltricNuvari::Api().HoldReady(true);
    Scenes::Load(kLoadingSceneName);
    Frames(60);  // one second of game time: the text is at its faintest
    LoadingScreen* screen = Objects::FindFirst<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NEAR(screen->loadingText->GetColor().a,
                LoadingScreen::PulseAlpha(Time::TimeSinceStart()), 1e-5f);
    EXPECT_NEAR(screen->loadingText->GetColor().a, LoadingScreen::kFaintest, 0.02f);
}

TEST_F(BootTest, FirstLaunchSendsTheLevelZeroPairThenStartedOnce) {
    ServicesReady();
    Load(1);
    EXPECT_EQ(Sent(), (Events{{"started", 0}, {"completed", 0}, {"started", 1}}));
    EXPECT_EQ(Prefs::GetInt("level_zero"), 1);

    // A second launch: only the level's own event.
    ResetServiceStatics();
    // The reset emptied the recorded events but not the saved level_zero flag, which is why the
    // level zero pair is missing from the next list.
    ServicesReady();
    Load(1);
    EXPECT_EQ(Sent(), (Events{{"started", 1}}));

    // The journal in the save folder holds the same events, one JSON line each.
    std::ifstream in(saveDir + "/events.jsonl");
    std::string line;
    Events journal;
    while (std::getline(in, line)) {
        // Parsing throws on a malformed line, which fails the test, so each line has to be
        // complete JSON by itself.
        nlohmann::json j = nlohmann::json::parse(line);
        EXPECT_EQ(j["levelType"], "Regular");
        journal.emplace_back(j["kind"].get<std::string>(), j["level"].get<std::int64_t>());
    }
    // The journal is appended to across launches, so started 1 appears twice here, although the
    // second launch's own list held it once.
    EXPECT_EQ(journal, (Events{{"started", 0}, {"completed", 0}, {"started", 1}, {"started", 1}}));
}

TEST_F(BootTest, NotReadyDropsEventsAndRetriesLevelZeroLater) {
    Load(1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_GE(Count("Nuvari not ready"), 1);
    // The flag stays unset while the pair could not be sent; setting it here would lose the pair
    // for good.
    EXPECT_EQ(Prefs::GetInt("level_zero"), 0);

    ServicesReady();
    Load(1);
    // Dropped events are not queued: started 1 comes once, from the second load.
    EXPECT_EQ(Sent(), (Events{{"started", 0}, {"completed", 0}, {"started", 1}}));
}

TEST_F(BootTest, PauseSendsNothingAndALossThenReplaySendsFailedThenStarted) {
    // Marks the level zero pair as already sent, so the lists below hold just the events of the
    // level played.
    Prefs::SetInt("level_zero", 1);
    UseLevels({Level({"000", "111"}, {"111111111"})});
    ServicesReady();
    Load(1);
    A::CC()->Pause(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPause(); }, 10));
    A::CC()->Resume(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 10));
    EXPECT_EQ(Sent(), (Events{{"started", 1}}));

    // Three units of type 0 take all three tables while the buyers want type 1, so the board is
    // stuck and the level is lost.
    for (int c = 0; c < 3; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(RunUntil([] { return A::IsGameOver(); }, 60 * 10));
    A::Replay(0);
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 60));
    EXPECT_EQ(Sent(), (Events{{"started", 1}, {"failed", 1}, {"started", 1}}));
}

TEST_F(BootTest, APauseJustAfterAWinDoesNotReportTheWinAgain) {
    ASSERT_TRUE(WinLevel(1));
    // A pause pressed before the results show is refused: the won level goes on to the next.
    A::CC()->Pause(0);
    Frames(2);
    EXPECT_TRUE(A::IsLevelCompleted());
    EXPECT_EQ(Sent(), (Events{{"started", 1}, {"completed", 1}}));
}

TEST_F(BootTest, CompletingLevelFourSendsCompletedFourThenStartedFive) {
    ASSERT_TRUE(WinLevel(4));
    ASSERT_TRUE(RunUntil([] { return A::IsPlaying(); }, 60 * 30));
    EXPECT_EQ(Sent(), (Events{{"started", 4}, {"completed", 4}, {"started", 5}}));
}

TEST_F(BootTest, SocialStartUpActivatesOrLogsItsFailure) {
    Scenes::Load(kLoadingSceneName);
    Frames(3);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::ActivationCount(), 1);

    // Already initialised: activation without a new initialisation.
    {
        CreationScope scope;
        SceneObject::Create("Again")->Add<SocialSdkInitializer>();
    }
    EXPECT_EQ(SocialSdk::ActivationCount(), 2);

    SocialSdk::Reset();
    SocialSdk::FailInit(true);
    {
        CreationScope scope;
        SceneObject::Create("Failing")->Add<SocialSdkInitializer>();
    }
    Frames(3);
    EXPECT_FALSE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::ActivationCount(), 0);
    EXPECT_EQ(Count("Failed to Initialize the Social SDK"), 1);
}

TEST_F(BootTest, HidingStopsTimeAndShowingRestoresTheScaleBefore) {
    Scenes::Load(kLoadingSceneName);
    Frames(3);
    for (float before : {1.0f, 0.0f}) {  // playing, then paused: a pause stays a pause
        Time::TimeScale(before);
        SocialSdk::ReportShown(false);
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        SocialSdk::ReportShown(true);
        EXPECT_EQ(Time::TimeScale(), before);
    }
}

TEST_F(BootTest, ErrorsShowOnScreenAndFadeOverThreeSeconds) {
    ExceptionHandler* h = nullptr;
    {
        CreationScope scope;
        h = SceneObject::Create("Overlay")->Add<ExceptionHandler>();
    }
    Frames(1);
    EXPECT_EQ(h->T(), 0.0f);  // nothing visible at first

    Log::Warning("a warning");
    Log::Info("a plain line");
    Frames(1);
    EXPECT_TRUE(h->Error().empty());
    EXPECT_TRUE(Overlay::Labels().empty());

    Log::Error("M", "S");
    EXPECT_EQ(h->Error(), "Error: M\nS");
    struct Case {
        int frame;  // frames after the message; 60 frames are one second of game time
        float alpha;
    };
    int ran = 0;
    for (Case c : {Case{1, 1.0f}, {90, 0.5f}, {180, 0.0f}, {240, 0.0f}}) {
        Frames(c.frame - ran);
        ran = c.frame;
        EXPECT_NEAR(h->Style().textColor.a, c.alpha, 0.01f) << "frame " << c.frame;
        EXPECT_NEAR(h->Style().background->GetPixel(0, 0).a, c.alpha, 0.01f) << c.frame;
        ASSERT_EQ(Overlay::Labels().size(), 1u);
        EXPECT_EQ(Overlay::Labels()[0].text, "Error: M\nS");
    }
    EXPECT_EQ(h->Style().textColor.r, 1.0f);  // red on white
    EXPECT_EQ(h->Style().background->GetPixel(0, 0).g, 1.0f);

    // An exception restarts the fade at full strength.
    Log::Exception("ContentError", "bad level", "at Load");
    Frames(1);
    EXPECT_EQ(h->Error().rfind("Exception: ", 0), 0u);
    EXPECT_NEAR(h->Style().textColor.a, 1.0f, 0.01f);
}
