// Mixer.cpp: voice choice and the sum.
#include "platform/audio/Mixer.h"

#include <algorithm>

void Mixer::Start(const SoundClip& clip) {
    // An empty clip would otherwise take a voice, perhaps cutting off a sounding one.
    if (clip.samples.empty()) return;
    Voice* slot = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.clip) {
            slot = &v;
            break;
        }
        // Reached only while no free voice has been found; keeps the lowest start number so far.
        if (v.order < slot->order) slot = &v;
    }
    *slot = {&clip, 0, ++started_};
}

void Mixer::Stop() {
    for (Voice& v : voices_) v.clip = nullptr;
}

void Mixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const std::vector<float>& s = v.clip->samples;
        // The subtraction cannot wrap: a voice whose position reaches the end loses its clip
        // below.
        const std::size_t n = std::min(frames, s.size() - v.position);
        for (std::size_t i = 0; i < n; ++i) out[i] += s[v.position + i];
        v.position += n;
        if (v.position >= s.size()) v.clip = nullptr;
    }
    // Clamped after summing, so 0.7 + 0.7 - 0.6 comes out as 0.8.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int Mixer::Playing() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.clip != nullptr; }));
}
