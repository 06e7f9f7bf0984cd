// HeadlessBackend.h: a backend with no window: a fixed 1/60 s clock and scripted pointer and text
// input.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessSeed.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/core/Backend.h"
#include "platform/core/Input.h"
#include "platform/core/Speaker.h"
#include "platform/core/Vibrator.h"
#include "platform/math/Vector2Int.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameRenderer.h"

/// Runs the engine deterministically: every frame is exactly 1/60 s, pointer events come from a
/// script of per-frame events, and the random seed is fixed. The same script gives the same run,
/// frame for frame. Files, folders and the wall clock are the machine's own.
///
/// It draws nothing by itself. Given a FrameRenderer (Pictures) it hands every frame to it, so
/// screenshots work; with KeepDrawLists it keeps the render step's list for tests. Without
/// either the render step is skipped, which keeps long headless runs cheap.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int width = 540, int height = 960) : size_(width, height) {}

    double FrameDelta() override { return 1.0 / 60.0; }
    void PumpEvents() override;
    Vector2Int ScreenSize() const override { return size_; }
    bool WantsDrawList() const override { return keepLists_ || pictures_; }
    void Present(const DrawList& list) override;
    bool ReadPixels(Image& out) override { return pictures_ && pictures_->ReadPixels(out); }
    std::string Name() const override { return "headless"; }
    void TextFocus(TextEntry entry, const std::string& text) override {
        entry_ = entry;
        entryText_ = text;
    }

    FileSystem& Files() override { return files_; }
    std::uint32_t EntropySeed() override { return seed_; }
    std::string DataFolder() override;
    std::string AssetsFolder() override;
    std::int64_t UnixTime() override;

    /// The seed the next Engine::Use applies.
    void SetEntropySeed(std::uint32_t seed) { seed_ = seed; }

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
    RecordingVibrator& GetVibrator() override { return vibrator_; }
    /// Records every sound the game asks for, with its frame.
    RecordingSpeaker& GetSpeaker() override { return speaker_; }

private:
    Vector2Int size_;
    std::vector<PointerEvent> next_;
    std::vector<std::string> text_;
    RecordingVibrator vibrator_;
    RecordingSpeaker speaker_;
    long presented_ = 0;
    std::uint32_t seed_ = kHeadlessSeed;
    PosixFileSystem files_;
    FrameRenderer* pictures_ = nullptr;
    bool keepLists_ = false;
    DrawList last_;
    TextEntry entry_ = TextEntry::None;
    std::string entryText_;
};
