// HeadlessDevice.h: the headless backend's scripted screen, pointer and keyboard, and what it
// records of a run (frames, keyboard focus, vibrations, sounds).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Speaker.h"
#include "platform/core/TextEntry.h"
#include "platform/core/Vibrator.h"
#include "platform/math/Vector2Int.h"
#include "platform/render/DrawList.h"

class FrameRenderer;

/// What a test or a script drives and reads in a headless run; HeadlessBackend is the backend
/// built on it. Tests that only tap, resize and read back need this and not the backend
/// interface.
class HeadlessDevice {
public:
    HeadlessDevice(int width, int height) : size_(width, height) {}

    /// Events delivered at the start of the next frame.
    void Queue(const PointerEvent& e) { next_.push_back(e); }
    /// A press and release at one point, both seen in the next frame.
    void QueueTap(float x, float y);
    void QueuePress(float x, float y) { Queue({PointerEvent::Kind::Down, x, y}); }
    void QueueRelease(float x, float y) { Queue({PointerEvent::Kind::Up, x, y}); }
    void QueueMove(float x, float y) { Queue({PointerEvent::Kind::Move, x, y}); }

    /// Keyboard text delivered at the start of the next frame.
    void QueueText(const std::string& chars) { text_.push_back(chars); }
    /// A new surface size from the next frame on (as a window resize would give).
    void Resize(int width, int height) { size_ = Vector2Int(width, height); }
    /// Frames go to `renderer` (not owned; nullptr stops it). It must outlive its use.
    void Pictures(FrameRenderer* renderer) { pictures_ = renderer; }
    FrameRenderer* Pictures() const { return pictures_; }
    void KeepDrawLists(bool on) { keepLists_ = on; }
    /// A copy of the last presented list (empty unless lists are kept or pictures made).
    const DrawList& LastDrawList() const { return last_; }

    long FramesPresented() const { return presented_; }
    /// What the interface last said of the keyboard focus (TextFocus).
    TextEntry FocusedEntry() const { return entry_; }
    const std::string& FocusedText() const { return entryText_; }
    /// Records every vibration the game asks for.
    RecordingVibrator& GetVibrator() { return vibrator_; }
    /// Records every sound the game asks for, with its frame.
    RecordingSpeaker& GetSpeaker() { return speaker_; }

protected:
    /// Hands the queued pointer events and text to the engine's input.
    void Deliver();
    /// Counts a presented frame, keeps its list and hands it to the pictures renderer.
    void Show(const DrawList& list);
    bool WantsFrames() const { return keepLists_ || pictures_; }
    void Focus(TextEntry entry, const std::string& text) {
        entry_ = entry;
        entryText_ = text;
    }
    Vector2Int Size() const { return size_; }

private:
    Vector2Int size_;
    std::vector<PointerEvent> next_;
    std::vector<std::string> text_;
    RecordingVibrator vibrator_;
    RecordingSpeaker speaker_;
    long presented_ = 0;
    FrameRenderer* pictures_ = nullptr;
    bool keepLists_ = false;
    DrawList last_;
    TextEntry entry_ = TextEntry::None;
    std::string entryText_;
};
