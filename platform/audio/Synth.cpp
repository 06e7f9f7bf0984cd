// Synth.cpp: rendering tones into clips.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

namespace {

// xorshift32: enough for noise, and the same on every machine.
float NoiseSample(std::uint32_t& state) {
    // The state must not be 0: shifts and xors would leave it 0 forever. Render sees to that.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on 0.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Oscillator(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Wave::Triangle:
            // Expects a phase in 0..1: the wave is 1 at 0, 0 at 0.25, -1 at 0.5 and back to 0 at
            // 0.75.
            return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
        case Wave::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Noise:
            break;
    }
    return 0.0f;
}

void AddTone(const Tone& t, std::vector<float>& out, std::uint32_t& noise) {
    const auto rate = static_cast<double>(SoundClip::kRate);
    const auto first = static_cast<std::size_t>(std::max(0.0f, t.delay) * rate);
    const auto count = static_cast<std::size_t>(std::max(0.0f, t.seconds) * rate);
    // At least one sample, so the division below is defined and every tone starts from level 0.
    const double attack = std::max(1.0, static_cast<double>(t.attack) * rate);
    // A glide needs two positive pitches; otherwise the ratio is 1 and the pitch stays at startHz.
    const double ratio =
        t.startHz > 0 && t.endHz > 0 ? static_cast<double>(t.endHz) / t.startHz : 1;
    double phase = 0;
    float low = 0;  // the noise's one-pole low-pass
    for (std::size_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        // Equal steps of u multiply the pitch equally: 440 to 880 Hz passes about 622 Hz halfway.
        const double hz = t.startHz * std::pow(ratio, u);
        double level = 1.0;
        if (static_cast<double>(i) < attack) {
            level = static_cast<double>(i) / attack;
        } else {
            const double rest = (static_cast<double>(i) - attack) /
                                std::max(1.0, static_cast<double>(count) - attack);
            // With 1000 samples, an attack of 200 and decay 2, sample 600 has rest 400 / 800 = 0.5
            // and level 0.25.
            level = std::pow(1.0 - rest, static_cast<double>(t.decay));
        }
        float s = 0;
        if (t.wave == Wave::Noise) {
            // The share of the gap to the new noise value closed per sample; a higher hz brings it
            // nearer 1 and lets more treble through.
            const auto k = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / rate));
            low += k * (NoiseSample(noise) - low);
            s = low;
        } else {
            s = Oscillator(t.wave, phase);
            // The phase is accumulated, not computed from the time, so the wave stays continuous
            // while the pitch glides. Dropping whole turns keeps it in Oscillator's range.
            phase += hz / rate;
            phase -= std::floor(phase);
        }
        out[first + i] += static_cast<float>(level) * t.gain * s;
    }
}

}  // namespace

SoundClip Render(std::string name, const std::vector<Tone>& tones, float peak, std::uint32_t seed) {
    SoundClip clip;
    clip.name = std::move(name);
    std::size_t length = 0;
    for (const Tone& t : tones) {
        const auto end = static_cast<std::size_t>(std::max(0.0f, t.delay) * SoundClip::kRate) +
                         static_cast<std::size_t>(std::max(0.0f, t.seconds) * SoundClip::kRate);
        length = std::max(length, end);
    }
    clip.samples.assign(length, 0.0f);
    std::uint32_t noise = seed ? seed : 1;
    // One noise state runs through all the tones, so reordering noise tones changes their samples.
    for (const Tone& t : tones) AddTone(t, clip.samples, noise);
    float loudest = 0;
    for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
    // Only ever turns down: a loudest sample of 1.4 with peak 0.7 halves everything, while a
    // quieter clip keeps its level.
    if (loudest > peak && loudest > 0)
        for (float& s : clip.samples) s *= peak / loudest;
    return clip;
}

}  // namespace Synth
