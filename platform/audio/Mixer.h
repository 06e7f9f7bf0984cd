// Mixer.h: the clips playing now, summed into an output buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Speaker.h"

/// A fixed set of voices, so mixing never allocates: it runs on an audio thread, where a
/// stall is heard. When every voice is busy a new clip takes the voice that started first.
/// Not thread-safe by itself: the owner locks around Start, Stop and Mix.
class Mixer {
public:
    static constexpr int kVoices = 16;

    /// Plays `clip` from its start. The clip is read by address until it ends: it must outlive
    /// its playing (clips live for the process).
    void Start(const SoundClip& clip);
    /// Silences every voice at once.
    void Stop();
    /// Writes `frames` mono samples of the sum of the playing voices, held to -1..1, and moves
    /// them on. Cost: one add per voice per sample.
    void Mix(float* out, std::size_t frames);
    int Playing() const;

private:
    struct Voice {
        const SoundClip* clip = nullptr;
        std::size_t position = 0;
        std::uint64_t order = 0;  // when it started, to pick the voice to take
    };
    std::array<Voice, kVoices> voices_{};
    std::uint64_t started_ = 0;
};
