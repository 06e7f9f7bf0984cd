// HeadlessDevice.cpp: hands the scripted pointer events to the engine one frame at a time.
#include "platform/backend/headless/HeadlessDevice.h"

#include "platform/render/FrameRenderer.h"

void HeadlessDevice::Deliver() {
    for (const PointerEvent& e : next_) Input::Queue(e);
    next_.clear();
    for (const std::string& t : text_) Input::QueueText(t);
    text_.clear();
}

void HeadlessDevice::QueueTap(float x, float y) {
    QueuePress(x, y);
    QueueRelease(x, y);
}

void HeadlessDevice::Show(const DrawList& list) {
    ++presented_;
    if (keepLists_) last_ = list;
    if (pictures_) pictures_->Draw(list, size_);
}
