// Speaker.h: short sounds as a backend plays them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A short mono sound: made once, then kept for the life of the process, since a speaker may
/// hold on to it by address while it plays (and the page keeps a copy per clip).
struct SoundClip {
    /// Samples per second of every clip; the backends mix at this rate.
    static constexpr int kRate = 48000;
    std::string name;
    std::vector<float> samples;  // -1 to 1
};

/// A backend's sound output. Play returns at once; the backend mixes the clip over whatever
/// already plays. The base plays nothing (a machine without sound).
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Play(const SoundClip& clip) { (void)clip; }
};

/// Keeps what would have played, with the frame it was asked for in: headless runs hear
/// nothing, while tests and the state dump read the list.
class RecordingSpeaker : public Speaker {
public:
    struct Played {
        std::int64_t frame = 0;
        std::string name;
        bool operator==(const Played&) const = default;
    };

    void Play(const SoundClip& clip) override;
    const std::vector<Played>& Log() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<Played> played_;
};
