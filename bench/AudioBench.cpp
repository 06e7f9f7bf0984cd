// AudioBench.cpp: what the audio thread costs per buffer, and how long a played clip waits for
// it on SDL's disk driver (which paces its buffers in real time, as a device does).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/backend/sdl/SdlSpeaker.h"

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
