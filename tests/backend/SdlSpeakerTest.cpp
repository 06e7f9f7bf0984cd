// SdlSpeakerTest.cpp: SDL's disk audio driver writes what the speaker plays to a file, so the
// test hears it; an output that does not open leaves the game silent with one log line.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/backend/sdl/SdlSpeaker.h"
#include "platform/core/Log.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<float> ReadFloats(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

// Counts log warnings while alive.
struct Warnings {
    int count = 0;
    std::string last;
    int id = Log::Subscribe([this](const LogEntry& e) {
        if (e.type == LogType::Warning) {
            ++count;
            last = e.message;
        }
    });
    ~Warnings() { Log::Unsubscribe(id); }
};

}  // namespace

TEST(SdlSpeakerTest, TheDiskDriverWritesTheClipOnceAndNothingWhileHidden) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("tapserve-audio-" + std::to_string(getpid())))
            .string();
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file);
    const SoundClip clip = Synth::Render("beep", {{Synth::Wave::Sine, 660, 660, 0, 0.05f}});
    {
        SdlSpeaker speaker;
        if (!speaker.Open()) GTEST_SKIP() << "no disk audio driver in this SDL";
        EXPECT_LE(speaker.BufferFrames(), 1024);
        speaker.Hidden(true);
        speaker.Play(clip);  // a minimised window is silent
        speaker.Hidden(false);
        SDL_Delay(100);
        speaker.Play(clip);
        SDL_Delay(250);  // the disk driver writes in real time: let the clip through
        EXPECT_GT(speaker.Callbacks(), 0);
    }
    std::vector<float> heard = ReadFloats(file);
    std::filesystem::remove(file);
    auto first = std::find_if(heard.begin(), heard.end(), [](float s) { return s != 0; });
    ASSERT_NE(first, heard.end()) << "nothing but silence in " << heard.size() << " samples";
    const auto at = static_cast<std::size_t>(first - heard.begin());
    ASSERT_GE(heard.size(), at + clip.samples.size());
    // The clip's first sample is 0 (its attack starts from silence), so it began one earlier.
    const std::size_t start = at - 1;
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        ASSERT_FLOAT_EQ(heard[start + i], clip.samples[i]) << "sample " << i;
    EXPECT_TRUE(std::all_of(heard.begin() + static_cast<long>(start + clip.samples.size()),
                            heard.end(), [](float s) { return s == 0; }))
        << "the clip plays once";
}

TEST(SdlSpeakerTest, AnOutputThatDoesNotOpenIsSilentAndSaysSoOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Warnings w;
    SdlSpeaker speaker;
    EXPECT_FALSE(speaker.Open());
    EXPECT_FALSE(speaker.IsOpen());
    speaker.Play(Synth::Render("beep", {{}}));  // nothing to play on, and no harm
    speaker.Hidden(true);
    EXPECT_EQ(w.count, 1);
    EXPECT_NE(w.last.find("without sound"), std::string::npos) << w.last;
}
