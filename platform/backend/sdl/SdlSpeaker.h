// SdlSpeaker.h: short sounds through SDL2's audio output, mixed on its audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Speaker.h"

/// Opens the default output as 48 kHz mono float with a small buffer, so a clip asked for in
/// a frame is heard within about one buffer (512 samples, 10.7 ms) of the next audio callback.
/// Without an output (no audio device, a device that fails to open) it stays silent and says
/// so once in the log; the game plays on. While hidden (a minimised window) it plays nothing.
class SdlSpeaker : public Speaker {
public:
    SdlSpeaker() = default;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker() override { Close(); }

    /// False (and logged once as a warning) when no output opens. `bufferFrames` is the
    /// device's buffer in samples; SDL may round it.
    bool Open(int bufferFrames = kBufferFrames);
    void Close();
    bool IsOpen() const { return device_ != 0; }

    void Play(const SoundClip& clip) override;
    /// Hidden: what plays stops and nothing starts until shown again; the device is paused,
    /// so the audio thread sleeps too.
    void Hidden(bool hidden);
    bool Hidden() const { return hidden_; }

    /// The buffer SDL gave (samples); 0 while closed.
    int BufferFrames() const { return bufferFrames_; }
    /// Seconds the audio thread spent mixing, and callbacks run, since Open: with the buffer
    /// length they give the thread's share of a core.
    double MixSeconds() const;
    long Callbacks() const { return callbacks_.load(); }
    /// Seconds from the latest Play to the start of the callback that began mixing it (the
    /// audio thread's part of the latency, before the device's own buffer); -1 until one has.
    double LastWaitSeconds() const;
    /// SDL's performance counter at the start of that callback; 0 until one has.
    std::uint64_t LastMixTicks() const { return lastMixAt_.load(); }

    static constexpr int kBufferFrames = 512;

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    bool sdlStarted_ = false;
    bool hidden_ = false;
    int bufferFrames_ = 0;
    Mixer mixer_;
    std::atomic<std::uint64_t> mixTicks_{0};
    std::atomic<long> callbacks_{0};
    std::uint64_t playedAt_ = 0;  // counter at the latest Play not yet mixed (under the lock)
    std::atomic<std::int64_t> lastWait_{-1};
    std::atomic<std::uint64_t> lastMixAt_{0};
};
