// Sound.cpp: the recipes of the effects, and playing them through the backend.
#include "game/ui/Sound.h"

#include <array>
#include <vector>

#include "game/main/GameController.h"
#include "platform/audio/Synth.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"

namespace {

using Synth::Tone;
using Synth::Wave;

constexpr std::size_t kEffects = std::size(EnumInfo<Sfx>::entries);

// Notes of the result jingles (Hz).
constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f;

// Each effect is a handful of tones: short, so that a busy board stays readable, and pitched
// apart, so that the ear tells them apart without looking. Tune them here.
std::vector<Tone> Recipe(Sfx s) {
    switch (s) {
        case Sfx::TapAccepted:  // a bright upward blip
            return {{Wave::Sine, 880, 1320, 0, 0.07f, 0.003f, 2.0f, 0.5f},
                    {Wave::Triangle, 1760, 2200, 0, 0.05f, 0.003f, 3.0f, 0.15f}};
        case Sfx::TapRefused:  // a low double buzz
            return {{Wave::Square, 170, 150, 0, 0.07f, 0.004f, 1.5f, 0.22f},
                    {Wave::Square, 150, 130, 0.09f, 0.08f, 0.004f, 1.5f, 0.22f}};
        case Sfx::Arrive:  // a soft thump
            return {{Wave::Sine, 320, 170, 0, 0.1f, 0.002f, 2.5f, 0.55f},
                    {Wave::Noise, 900, 500, 0, 0.04f, 0.001f, 3.0f, 0.35f}};
        case Sfx::Served:  // a plink
            return {{Wave::Sine, 990, 1180, 0, 0.09f, 0.002f, 3.0f, 0.45f},
                    {Wave::Triangle, 1980, 1980, 0.015f, 0.06f, 0.002f, 3.0f, 0.12f}};
        case Sfx::TableFreed:  // two notes down
            return {{Wave::Triangle, kG5, kG5, 0, 0.08f, 0.003f, 2.0f, 0.45f},
                    {Wave::Triangle, kC5, kC5, 0.07f, 0.1f, 0.003f, 2.0f, 0.45f}};
        case Sfx::LineEmptied:  // three notes up
            return {{Wave::Triangle, kC5, kC5, 0, 0.08f, 0.003f, 2.0f, 0.4f},
                    {Wave::Triangle, kE5, kE5, 0.06f, 0.08f, 0.003f, 2.0f, 0.4f},
                    {Wave::Triangle, kG5, kG5, 0.12f, 0.12f, 0.003f, 2.0f, 0.4f}};
        case Sfx::Won:  // a rising fanfare with a held top note
            return {{Wave::Triangle, kC5, kC5, 0, 0.12f, 0.005f, 1.5f, 0.4f},
                    {Wave::Triangle, kE5, kE5, 0.1f, 0.12f, 0.005f, 1.5f, 0.4f},
                    {Wave::Triangle, kG5, kG5, 0.2f, 0.12f, 0.005f, 1.5f, 0.4f},
                    {Wave::Triangle, kC6, kC6, 0.3f, 0.45f, 0.005f, 1.2f, 0.45f},
                    {Wave::Sine, kG5, kG5, 0.3f, 0.45f, 0.01f, 1.2f, 0.25f}};
        case Sfx::Lost:  // a falling sting
            return {{Wave::Square, 392, 370, 0, 0.14f, 0.005f, 1.0f, 0.18f},
                    {Wave::Square, 330, 311, 0.15f, 0.14f, 0.005f, 1.0f, 0.18f},
                    {Wave::Triangle, 262, 220, 0.3f, 0.4f, 0.005f, 1.5f, 0.45f}};
        case Sfx::Button:  // a dry click
            return {{Wave::Noise, 5000, 3000, 0, 0.015f, 0.0005f, 2.0f, 0.5f},
                    {Wave::Sine, 1400, 1000, 0, 0.03f, 0.001f, 3.0f, 0.3f}};
        case Sfx::CoinTick:  // a short high tick
            return {{Wave::Sine, 1900, 2100, 0, 0.035f, 0.001f, 3.0f, 0.35f},
                    {Wave::Triangle, 2850, 2850, 0, 0.025f, 0.001f, 3.0f, 0.1f}};
    }
    return {};
}

const std::array<SoundClip, kEffects>& Clips() {
    static const std::array<SoundClip, kEffects> clips = [] {
        std::array<SoundClip, kEffects> out;
        for (const auto& [s, name] : EnumInfo<Sfx>::entries)
            out.at(static_cast<std::size_t>(s)) = Synth::Render(std::string(name), Recipe(s));
        return out;
    }();
    return clips;
}

}  // namespace

namespace SoundBank {

void Build() { (void)Clips(); }

const SoundClip& Clip(Sfx s) { return Clips().at(static_cast<std::size_t>(s)); }

}  // namespace SoundBank

namespace A {

void Sound(Sfx s) {
    if (!GameController::IsSound) return;
    const auto i = static_cast<std::size_t>(s);
    if (i >= kEffects) return;
    if (Backend* b = Engine::CurrentBackend()) b->GetSpeaker().Play(SoundBank::Clip(s));
}

}  // namespace A
