// VibrationTest.cpp: the haptic kinds as the backend's vibrator receives them, the player's
// setting, and the game events that give feedback.
#include "../scenes/MainFixture.h"
#include "game/ui/Vibration.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/Vibrator.h"
#include "platform/packages/HapticFeedback.h"

namespace {

using Call = RecordingVibrator::Call;
using Kind = Call::Kind;

// The expected record of a single pulse: its length, an empty pattern and -1 in the last field.
// Pattern below leaves the length 0 and fills the list instead.
Call Once(long ms) { return {Kind::OneShot, ms, {}, -1}; }
Call Pattern(std::vector<long> p) { return {Kind::Pattern, 0, std::move(p), -1}; }

}  // namespace

TEST_F(GameTest, EachHapticKindSendsItsCallAndTheSettingSwitchesThemOff) {
    const std::pair<Vib, Call> table[] = {
        {Vib::Success, Pattern({20, 20})},
        {Vib::Warning, Pattern({10, 10})},
        {Vib::Error, Pattern({20, 20, 20})},
        {Vib::Light, Once(10)},
        {Vib::Medium, Once(15)},
        {Vib::Heavy, Once(20)},
    };
    RecordingVibrator& v = backend.GetVibrator();
    GameController::IsVibration = true;
    for (const auto& [kind, call] : table) {
        // Clearing for each kind makes the size check mean one call per kind. The ASSERT also
        // stops the test before element 0 of an empty list is read.
        v.Clear();
        A::Vibrate(kind);
        ASSERT_EQ(v.Calls().size(), 1u) << static_cast<int>(kind);
        EXPECT_EQ(v.Calls()[0], call) << static_cast<int>(kind);
    }
    v.Clear();
    A::Vibrate(static_cast<Vib>(6));
    EXPECT_TRUE(v.Calls().empty()) << "a value outside the kinds is ignored";

    GameController::IsVibration = false;
    A::Vibrate(Vib::Heavy);
    EXPECT_TRUE(v.Calls().empty());
    // The long argument selects the overload that takes milliseconds, not a kind; the setting is
    // still off from the step above.
    A::Vibrate(30L);
    EXPECT_EQ(v.Calls(), std::vector<Call>{Once(30)}) << "a raw vibration ignores the setting";

    EXPECT_TRUE(Vibration::HasVibrator());
    EXPECT_FALSE(HapticFeedback::IsSupported());
}

namespace {

// Searches the whole log instead of comparing it, because a played level also records other
// vibrations, such as the pulse for each unit sent out.
bool Has(const std::vector<Call>& calls, const Call& c) {
    return std::find(calls.begin(), calls.end(), c) != calls.end();
}

}  // namespace

TEST_F(MainTest, TapsAndLevelEndsGiveFeedbackWhileTheSettingIsOn) {
    // A fresh install has the setting on.
    // Three tables and a line that wants type 3 first: sending 0, 1 and 2 out jams the tables.
    UseLevels({Level({"0123"}, {"333000111222"})});
    Load(1);
    ASSERT_TRUE(GameController::IsVibration);
    RecordingVibrator& v = backend.GetVibrator();
    for (int c = 0; c < 3; ++c) TapUnit(Unit(0, c));
    EXPECT_EQ(v.Calls(), std::vector<Call>(3, Once(10))) << "each unit sent out: Light";
    v.Clear();
    // Units 0, 1 and 2 hold the three tables, so this tap is refused. The log was just cleared, so
    // the warning must be its only entry.
    TapUnit(Unit(0, 3));
    EXPECT_EQ(v.Calls(), std::vector<Call>{Pattern({10, 10})}) << "no free table: Warning";
    ASSERT_TRUE(RunUntil([] { return A::IsGameOver(); }, 60 * 10));
    EXPECT_TRUE(Has(v.Calls(), Pattern({20, 20, 20}))) << "lost: Error";

    // Drops the calls of the lost level, so the success pattern found below can only come from the
    // level won here.
    v.Clear();
    Assets::SetFolderOverride("LevelData", TAPSERVE_SOURCE_DIR "/tests/game/levels");
    Load(1);
    ASSERT_TRUE(PlayToEnd(60 * 240));
    ASSERT_TRUE(A::IsLevelCompleted());
    EXPECT_TRUE(Has(v.Calls(), Pattern({20, 20}))) << "won: Success";
}

TEST_F(MainTest, NoFeedbackWhileTheSettingIsOff) {
    ExtensionData::Set(Data::IsVibration, false);
    UseLevels({Level({"0123"}, {"333000111222"})});
    Load(1);
    // The same four taps as in the test above, so the occasions for Light, Warning and Error all
    // occur. The log is not cleared after loading, so a vibration during the load would fail the
    // test too.
    for (int c = 0; c < 4; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(RunUntil([] { return A::IsGameOver(); }, 60 * 10));
    EXPECT_TRUE(backend.GetVibrator().Calls().empty());
}

TEST(RecordingVibrator, AnyNumberOfCallsKeepsOnlyTheNewest) {
    RecordingVibrator v;
    // Each call's length is its index, which shows which calls were kept. With a capacity of K, 3K
    // + 7 calls are made, the first 2K + 7 are dropped, and lengths 2K + 7 to 3K + 6 remain.
    const long total = static_cast<long>(RecordingVibrator::kKept) * 3 + 7;
    for (long i = 0; i < total; ++i) v.Vibrate(i);
    ASSERT_EQ(v.Calls().size(), RecordingVibrator::kKept);
    EXPECT_EQ(v.Calls().front(), Once(total - static_cast<long>(RecordingVibrator::kKept)));
    EXPECT_EQ(v.Calls().back(), Once(total - 1));
}
