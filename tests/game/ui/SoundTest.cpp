// SoundTest.cpp: the effects a level asks for, in order, through the headless speaker; the
// player's switch, which leaves the haptics alone; and the clips themselves.
#include <algorithm>
#include <cmath>
#include <set>

#include "../scenes/MainFixture.h"
#include "game/ui/Sound.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/Vibrator.h"

namespace {

using Calls = std::vector<RecordingVibrator::Call>;

class SoundTest : public MainTest {
protected:
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (const RecordingSpeaker::Played& p : backend.GetSpeaker().Log()) out.push_back(p.name);
        return out;
    }
    /// One unit behind another on a one-column board and a line of six: the back unit is
    /// refused until the front one has left, then both serve and the level is won. Returns the
    /// vibrations the run made.
    Calls PlayBlockedThenFreedLevel() {
        UseLevels({Level({"0", "0"}, {"000000"})});
        Load(1);
        backend.GetSpeaker().Clear();
        backend.GetVibrator().Clear();
        TapUnit(Unit(1, 0));
        Frames(10);
        TapUnit(Unit(0, 0));
        Frames(60);
        TapUnit(Unit(1, 0));
        EXPECT_TRUE(RunUntil([] { return A::IsLevelCompleted(); }, 60 * 60));
        Frames(60 * 3);  // the result panel's count-up
        return backend.GetVibrator().Calls();
    }
};

}  // namespace

TEST_F(SoundTest, APlayedLevelIsHeardInOrderAndTheSwitchSilencesItWithoutTouchingHaptics) {
    ASSERT_TRUE(ExtensionData::Get<bool>(Data::IsSound)) << "a fresh install has sound on";
    const Calls withSound = PlayBlockedThenFreedLevel();
    std::vector<std::string> heard = Heard();
    // The line runs empty as its last item leaves the buyer, so the win is heard before that
    // item lands and frees the second table.
    const std::vector<std::string> play = {
        "TapRefused", "TapAccepted", "TapAccepted", "Arrive",     "Arrive",
        "Served",     "Served",      "Served",      "TableFreed", "Served",
        "Served",     "LineEmptied", "Won",         "Served",     "TableFreed"};
    ASSERT_GT(heard.size(), play.size());
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + play.size()), play);
    EXPECT_TRUE(std::all_of(heard.begin() + play.size(), heard.end(), [](const std::string& s) {
        return s == "CoinTick";
    })) << "then only the count-up ticks";

    ExtensionData::Set(Data::IsSound, false);
    const Calls withoutSound = PlayBlockedThenFreedLevel();
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(withSound.empty());
    EXPECT_EQ(withoutSound, withSound) << "the haptics do not depend on the sound switch";
}

TEST_F(SoundTest, JammedTablesEndInTheLossSting) {
    // Three tables and a line that wants type 3 first: sending 0, 1 and 2 out jams the tables,
    // and 3 finds no table.
    UseLevels({Level({"0123"}, {"333000111222"})});
    Load(1);
    backend.GetSpeaker().Clear();
    for (int c = 0; c < 4; ++c) TapUnit(Unit(0, c));
    ASSERT_TRUE(RunUntil([] { return A::IsGameOver(); }, 60 * 10));
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"TapAccepted", "TapAccepted", "TapAccepted", "TapRefused",
                                        "Arrive", "Arrive", "Arrive", "Lost"}));
}

TEST_F(SoundTest, EveryEffectIsAShortAudibleClipOfItsOwn) {
    std::set<std::string> names;
    for (const auto& [s, name] : EnumInfo<Sfx>::entries) {
        const SoundClip& c = SoundBank::Clip(s);
        names.insert(c.name);
        EXPECT_EQ(c.name, name);
        const double seconds = static_cast<double>(c.samples.size()) / SoundClip::kRate;
        EXPECT_GT(seconds, 0.01) << name;
        EXPECT_LT(seconds, 1.0) << name;
        float peak = 0;
        for (float v : c.samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 0.7f + 1e-6f) << name << " leaves room to mix";
    }
    EXPECT_EQ(names.size(), std::size(EnumInfo<Sfx>::entries));
    // Outside the effects nothing plays.
    backend.GetSpeaker().Clear();
    GameController::IsSound = true;
    A::Sound(static_cast<Sfx>(10));
    A::Sound(static_cast<Sfx>(-1));
    EXPECT_TRUE(Heard().empty());
}
