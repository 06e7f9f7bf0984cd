// Speaker.cpp: the recording speaker, and the silent one of backends without sound.
#include "platform/core/Speaker.h"

#include "platform/core/Backend.h"
#include "platform/core/Time.h"

void RecordingSpeaker::Play(const SoundClip& clip) {
    played_.push_back({Time::FrameCount(), clip.name});
}

Speaker& Backend::GetSpeaker() {
    static Speaker none;
    return none;
}
