// MixerTest.cpp: voices sum, hold to full scale, end with their clip, and a full mixer gives
// the oldest voice to a new clip.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"

namespace {

SoundClip Constant(float value, std::size_t length) {
    return {"c", std::vector<float>(length, value)};
}

std::vector<float> Mix(Mixer& m, std::size_t frames) {
    std::vector<float> out(frames, 99.0f);  // Mix must overwrite, not add to, the buffer
    m.Mix(out.data(), out.size());
    return out;
}

}  // namespace

TEST(MixerTest, VoicesSumAreHeldToFullScaleAndEndWithTheirClip) {
    const SoundClip shortLoud = Constant(0.8f, 3), longQuiet = Constant(0.3f, 5);
    Mixer m;
    m.Start(shortLoud);
    m.Start(longQuiet);
    EXPECT_EQ(m.Playing(), 2);
    // Three samples of 1.1, held to 1; then the quiet clip alone; then silence.
    EXPECT_EQ(Mix(m, 4), (std::vector<float>{1.0f, 1.0f, 1.0f, 0.3f}));
    EXPECT_EQ(m.Playing(), 1);
    EXPECT_EQ(Mix(m, 3), (std::vector<float>{0.3f, 0.0f, 0.0f}));
    EXPECT_EQ(m.Playing(), 0);
    m.Start(Constant(0, 0));  // an empty clip takes no voice, so it is never read later
    EXPECT_EQ(m.Playing(), 0);
}

TEST(MixerTest, AFullMixerGivesTheVoiceThatStartedFirstToTheNewClip) {
    const SoundClip first = Constant(0.01f, 100), others = Constant(0.02f, 100),
                    newest = Constant(0.05f, 100);
    Mixer m;
    m.Start(first);
    for (int i = 1; i < Mixer::kVoices; ++i) m.Start(others);
    m.Start(newest);
    EXPECT_EQ(m.Playing(), Mixer::kVoices);
    EXPECT_NEAR(Mix(m, 1)[0], 0.02f * (Mixer::kVoices - 1) + 0.05f, 1e-6f);
    m.Stop();
    EXPECT_EQ(m.Playing(), 0);
    EXPECT_EQ(Mix(m, 1)[0], 0.0f);
}
