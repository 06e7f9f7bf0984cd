// Speaker.cpp: the recording speaker.
#include "platform/core/Speaker.h"

#include "platform/core/Time.h"

void RecordingSpeaker::Play(const SoundClip& clip) {
    played_.push_back({Time::FrameCount(), clip.name});
}
