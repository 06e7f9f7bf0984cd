// AudioBench.cpp: what the audio thread costs per buffer, how long a played clip waits for it on
// SDL's disk driver (which paces its buffers in real time, as a device does), and tap to sound
// in the windowed game.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/driver/Autoplay.h"
#include "game/main/A.h"
#include "game/main/Statics.h"
#include "game/puzzle/Board.h"
#include "game/scenes/LoadingScene.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/backend/sdl/SdlSpeaker.h"
#include "platform/backend/sdl/SdlWindowBackend.h"
#include "platform/core/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Prefs.h"

namespace {

const SoundClip& LongClip() {
    static const SoundClip clip =
        Synth::Render("long", {{Synth::Wave::Triangle, 440, 880, 0, 30.0f, 0.01f, 1.0f, 0.3f}});
    return clip;
}

}  // namespace

// One device buffer (512 samples, 10.7 ms at 48 kHz) with this many voices playing: its time
// over 10.7 ms is the audio thread's share of a core.
void BM_MixOneBuffer(benchmark::State& state) {
    Mixer mixer;
    for (int i = 0; i < state.range(0); ++i) mixer.Start(LongClip());
    std::vector<float> out(SdlSpeaker::kBufferFrames);
    for (auto _ : state) {
        mixer.Mix(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
        if (mixer.Playing() < state.range(0)) {
            state.PauseTiming();
            mixer.Stop();
            for (int i = 0; i < state.range(0); ++i) mixer.Start(LongClip());
            state.ResumeTiming();
        }
    }
    state.counters["buffer_ms"] = 1000.0 * SdlSpeaker::kBufferFrames / SoundClip::kRate;
}
BENCHMARK(BM_MixOneBuffer)->Arg(1)->Arg(4)->Arg(16);

// From Play to the audio callback that mixes the clip, on the disk driver: each iteration
// plays a short clip at a random point of the buffer cycle and waits for it to be mixed.
// Reports the mean and the largest wait (the device's own buffer comes on top).
void BM_PlayToMixOnDiskDriver(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    const std::string file = "/tmp/tapserve-bench-audio-" + std::to_string(getpid());
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const SoundClip tick =
        Synth::Render("tick", {{Synth::Wave::Sine, 1900, 2100, 0, 0.035f, 0.001f, 3.0f, 0.35f}});
    SdlSpeaker speaker;
    if (!speaker.Open()) {
        state.SkipWithError("no disk audio driver");
        return;
    }
    double sum = 0, worst = 0;
    long n = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        SDL_Delay(1 + rand_r(&seed) % 11);
        const long before = speaker.Callbacks();
        speaker.Play(tick);
        while (speaker.Callbacks() < before + 2) SDL_Delay(1);
        const double w = speaker.LastWaitSeconds();
        sum += w;
        worst = std::max(worst, w);
        ++n;
    }
    const int buffer = speaker.BufferFrames();
    speaker.Close();
    unlink(file.c_str());
    state.counters["wait_ms_mean"] = n ? 1000.0 * sum / static_cast<double>(n) : 0;
    state.counters["wait_ms_max"] = 1000.0 * worst;
    state.counters["buffer_ms"] = 1000.0 * buffer / SoundClip::kRate;
}
BENCHMARK(BM_PlayToMixOnDiskDriver)->Iterations(100)->Unit(benchmark::kMillisecond);

namespace {

void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Engine::RunFrame();
}

/// Starts the game in the window with its save folder in save, and runs it until level 1 plays
/// and its board has settled (at most 600 frames).
void StartGame(SdlWindowBackend& window, const char* save) {
    Engine::Reset();
    Engine::Use(&window);
    Prefs::Open(save);
    ResetStatics();
    RegisterScenes();
    Scenes::Load(kLoadingSceneName);
    for (int i = 0; i < 600 && !(A::IsPlaying() && Board::Settled()); ++i) RunFrames(1);
}

/// Queues a left-button press and release at the window point (x, y), from the top left.
void QueueClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

/// Milliseconds from the start of the frame that polls a queued click to the start of the
/// audio callback that mixes after it (at most a second).
double FrameToMixMs(SdlWindowBackend& window) {
    const std::uint64_t mixedBefore = window.GetSpeaker().LastMixTicks();
    const std::uint64_t frameStart = SDL_GetPerformanceCounter();
    Engine::RunFrame();
    while (window.GetSpeaker().LastMixTicks() == mixedBefore &&
           SDL_GetPerformanceCounter() - frameStart < SDL_GetPerformanceFrequency())
        SDL_Delay(1);
    return 1000.0 * static_cast<double>(window.GetSpeaker().LastMixTicks() - frameStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Whether the raw float samples in file hold anything but silence.
bool HeardAnything(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    for (std::size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float s = 0;
        std::memcpy(&s, bytes.data() + i, sizeof s);
        if (s != 0) return true;
    }
    return false;
}

}  // namespace

// Tap to sound in the game itself: the window backend (offscreen video, disk audio) plays level
// 1 by its solution: each tap presses a unit (an SDL mouse press and release) and is timed from
// the start of the frame that polls it to the start of the audio callback that mixes its
// effect. The sound leaves the device one buffer later (buffer_ms), so that is added in
// tap_to_sound_ms_*. A run whose disk file holds only silence is an error. A tap that comes
// between frames waits up to one more frame (16.7 ms) to be polled.
void BM_TapToSoundInTheWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    const std::string file = "/tmp/tapserve-bench-tap-" + std::to_string(getpid());
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    char save[] = "/tmp/tapserve-bench-save-XXXXXX";
    if (!mkdtemp(save)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    SdlWindowBackend window;
    std::string why;
    bool noDisplay = false;
    if (!window.Open(why, noDisplay) || !window.GetSpeaker().IsOpen()) {
        state.SkipWithError(("no window or no disk audio: " + why).c_str());
        return;
    }
    const std::uint64_t opened = SDL_GetPerformanceCounter();
    StartGame(window, save);
    std::string problem;
    std::vector<Tap> plan = SolveLaidOutLevel(problem);
    const double bufferMs = 1000.0 * window.GetSpeaker().BufferFrames() / SoundClip::kRate;
    double sum = 0, worst = 0;
    long n = 0;
    for (auto _ : state) {
        for (const Tap& tap : plan) {
            for (int i = 0; i < 600 && !Board::Settled(); ++i) RunFrames(1);
            const std::optional<Vector3> p = Board::TapPoint(tap.row, tap.column);
            if (!p || !A::IsPlaying()) break;
            // Screen pixels from the bottom-left to window points from the top-left (no letterbox
            // at the logical size).
            QueueClick(static_cast<int>(p->x), window.ScreenSize().y - static_cast<int>(p->y));
            const double ms = FrameToMixMs(window);
            sum += ms;
            worst = std::max(worst, ms);
            ++n;
            RunFrames(30);
        }
    }
    Engine::Shutdown();
    Engine::Use(nullptr);
    // The mixing's share of the wall time the device was open: the audio thread's work.
    const double openSeconds = static_cast<double>(SDL_GetPerformanceCounter() - opened) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
    const double mixShare = 100.0 * window.GetSpeaker().MixSeconds() / openSeconds;
    window.GetSpeaker().Close();
    const bool heard = HeardAnything(file);
    unlink(file.c_str());
    std::filesystem::remove_all(save);
    if (!n || !heard) {
        state.SkipWithError("no tap was heard");
        return;
    }
    state.counters["taps"] = static_cast<double>(n);
    state.counters["mix_share_pct"] = mixShare;
    state.counters["buffer_ms"] = bufferMs;
    state.counters["tap_to_sound_ms_mean"] = sum / static_cast<double>(n) + bufferMs;
    state.counters["tap_to_sound_ms_max"] = worst + bufferMs;
}
BENCHMARK(BM_TapToSoundInTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
