// HeadlessBackend.h: a backend with no window: a fixed 1/60 s clock and scripted pointer and text
// input.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/backend/headless/HeadlessSeed.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/core/Backend.h"

/// Runs the engine deterministically: every frame is exactly 1/60 s, pointer events come from a
/// script of per-frame events, and the random seed is fixed. The same script gives the same run,
/// frame for frame. Files, folders and the wall clock are the machine's own.
///
/// It draws nothing by itself. Given a FrameRenderer (Pictures) it hands every frame to it, so
/// screenshots work; with KeepDrawLists it keeps the render step's list for tests. Without
/// either the render step is skipped, which keeps long headless runs cheap.
class HeadlessBackend : public Backend, public HeadlessDevice {
public:
    explicit HeadlessBackend(int width = 540, int height = 960) : HeadlessDevice(width, height) {}

    double FrameDelta() override { return 1.0 / 60.0; }
    void PumpEvents() override { Deliver(); }
    Vector2Int ScreenSize() const override { return Size(); }
    bool WantsDrawList() const override { return WantsFrames(); }
    void Present(const DrawList& list) override { Show(list); }
    bool ReadPixels(Image& out) override;
    std::string Name() const override { return "headless"; }
    void TextFocus(TextEntry entry, const std::string& text) override { Focus(entry, text); }
    RecordingVibrator& GetVibrator() override { return HeadlessDevice::GetVibrator(); }
    RecordingSpeaker& GetSpeaker() override { return HeadlessDevice::GetSpeaker(); }

    FileSystem& Files() override { return files_; }
    std::uint32_t EntropySeed() override { return seed_; }
    std::string DataFolder() override;
    std::string AssetsFolder() override;
    std::int64_t UnixTime() override;

    /// The seed the next Engine::Use applies.
    void SetEntropySeed(std::uint32_t seed) { seed_ = seed; }

private:
    std::uint32_t seed_ = kHeadlessSeed;
    PosixFileSystem files_;
};
