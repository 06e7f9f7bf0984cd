// SdlSpeaker.cpp: device set-up and the audio callback.
#include "platform/backend/sdl/SdlSpeaker.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace {

void Silent(const std::string& why) {
    Log::Warning("sound: " + why + "; the game plays without sound");
}

}  // namespace

// A second call while a device is open changes nothing and returns true. A failed device open
// undoes the subsystem start, so a later call begins afresh.
bool SdlSpeaker::Open(int bufferFrames) {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Silent(std::string("no audio output (") + SDL_GetError() + ")");
        return false;
    }
    sdlStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = SoundClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(bufferFrames);
    // SDL keeps this object's address until Close, so the speaker must stay where it is while
    // open.
    want.callback = &SdlSpeaker::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the device takes, so Fill always sees the
    // format asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Silent(std::string("the audio device does not open (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlStarted_ = false;
        return false;
    }
    bufferFrames_ = have.samples;
    mixTicks_ = 0;
    callbacks_ = 0;
    lastWait_ = -1;
    lastMixAt_ = 0;
    // SDL opens a device paused, so Fill cannot run before the counters above are reset; a
    // Hidden(true) from before Open still counts here.
    SDL_PauseAudioDevice(device_, hidden_ ? 1 : 0);
    return true;
}

void SdlSpeaker::Close() {
    // Closing waits for a running callback to end, so the mixer can then be stopped without the
    // lock.
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    bufferFrames_ = 0;
    mixer_.Stop();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
}

void SdlSpeaker::Play(const SoundClip& clip) {
    if (!device_ || hidden_) return;
    // The lock keeps Fill from seeing the new clip without its start time.
    SDL_LockAudioDevice(device_);
    mixer_.Start(clip);
    playedAt_ = SDL_GetPerformanceCounter();
    SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::Hidden(bool hidden) {
    // The window backend calls this on every window event; without this return a mere resize would
    // cut off playing sounds.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.Stop();
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, hidden ? 1 : 0);
}

double SdlSpeaker::MixSeconds() const {
    return static_cast<double>(mixTicks_.load()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlSpeaker::LastWaitSeconds() const {
    const std::int64_t ticks = lastWait_.load();
    // Negative marks "nothing measured yet" and must not be scaled to seconds.
    if (ticks < 0) return -1;
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlSpeaker::Fill(void* self, std::uint8_t* stream, int bytes) {
    // SDL holds the device lock around this call, so the mixer is ours until it returns.
    auto* s = static_cast<SdlSpeaker*>(self);
    const Uint64 start = SDL_GetPerformanceCounter();
    if (s->playedAt_) {
        s->lastWait_ = static_cast<std::int64_t>(start - s->playedAt_);
        s->lastMixAt_ = start;
        // Zero means no Play awaits measuring, so later callbacks leave the wait alone.
        s->playedAt_ = 0;
    }
    // Mono floats: 2048 bytes make 512 samples.
    s->mixer_.Mix(reinterpret_cast<float*>(stream),
                  static_cast<std::size_t>(bytes) / sizeof(float));
    s->mixTicks_ += SDL_GetPerformanceCounter() - start;
    ++s->callbacks_;
}
