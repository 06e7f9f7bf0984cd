// Synth.h: short sounds made in code from a few tones: oscillators and noise under envelopes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Speaker.h"

namespace Synth {

enum class Wave { Sine, Triangle, Square, Noise };

/// One voice of a clip. The pitch glides exponentially from startHz to endHz over the tone;
/// the level rises linearly over `attack` seconds, then falls to 0 at the end along
/// (1 - u)^decay, u running 0..1 over the rest (decay 1 is a straight fade, larger is more
/// percussive). Noise ignores the pitch but is low-passed at startHz..endHz.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float delay = 0.0f;    // seconds from the start of the clip
    float seconds = 0.1f;  // length of the tone
    float attack = 0.004f;
    float decay = 2.0f;
    float gain = 0.5f;
};

/// The tones summed into one clip at SoundClip::kRate, as long as the last tone's end. A clip
/// whose sum would exceed `peak` is scaled down to it, so effects never clip on their own.
/// Deterministic: the noise comes from a fixed generator seeded with `seed`. Cost: one pass
/// per tone over its samples (a 0.3 s clip of three tones is about 43,000 sample steps).
SoundClip Render(std::string name, const std::vector<Tone>& tones, float peak = 0.7f,
                 std::uint32_t seed = 1);

}  // namespace Synth
