// HeadlessBackend.cpp: hands the scripted pointer events to the engine one frame at a time.
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/backend/posix/PosixSystem.h"

// Passes scripted input to Input and takes each finished frame. PumpEvents hands over the queued
// pointer events, then the text, and empties both queues so nothing is delivered twice; a tap is
// just a queued press followed by its release. Present counts the frame before optionally copying
// and drawing its list.
void HeadlessBackend::PumpEvents() {
    for (const PointerEvent& e : next_) Input::Queue(e);
    next_.clear();
    for (const std::string& t : text_) Input::QueueText(t);
    text_.clear();
}

void HeadlessBackend::QueueTap(float x, float y) {
    QueuePress(x, y);
    QueueRelease(x, y);
}

std::string HeadlessBackend::DataFolder() { return PosixSystem::DataFolder(); }
std::string HeadlessBackend::AssetsFolder() { return PosixSystem::AssetsFolder(); }
std::int64_t HeadlessBackend::UnixTime() { return PosixSystem::UnixTime(); }
void HeadlessBackend::Present(const DrawList& list) {
    ++presented_;
    if (keepLists_) last_ = list;
    if (pictures_) pictures_->Draw(list, size_);
}
