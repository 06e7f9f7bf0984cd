// SdlWindowBackend.h: the game in a desktop window: SDL2 events, GL drawing, frame pacing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/backend/posix/PosixSystem.h"
#include "platform/backend/sdl/SdlGlContext.h"
#include "platform/backend/sdl/SdlSpeaker.h"
#include "platform/core/Backend.h"
#include "platform/core/Input.h"
#include "platform/core/Vibrator.h"
#include "platform/math/RectInt.h"
#include "platform/math/Vector2Int.h"

/// A resizable, high-DPI aware window titled "Tapserve", 540x960 logical by default. The
/// picture keeps the logical aspect: the game sees a screen of the largest such area of the
/// drawable and the rest is black bars, so board, lines and interface always stay in view.
/// Mouse and the first finger of a touch screen drive the pointer; further fingers and the
/// mouse events SDL makes up from touches are ignored. Every frame steps the simulation by
/// 1/60 s, as headless runs do; vsync (or a sleep where there is none) paces the frames.
/// A minimised window or one of zero size stops drawing, and a minimised one is silent;
/// closing it asks the loop to quit.
/// Typed text reaches the engine's text input (Backspace as '\b', Enter as '\n').
class SdlWindowBackend : public Backend {
public:
    /// False with `error` set when no window can be opened; `noDisplay` is then true when SDL
    /// found no video device at all (rather than a device without GL).
    bool Open(std::string& error, bool& noDisplay, int width = 540, int height = 960);

    double FrameDelta() override { return 1.0 / 60.0; }
    void PumpEvents() override;
    Vector2Int ScreenSize() const override;
    void Present(const DrawList& list) override;
    bool ReadPixels(Image& out) override;
    bool QuitRequested() const override { return quit_; }
    void WaitForNextFrame() override;
    std::string Name() const override { return "window"; }
    /// Typed text arrives only while a field has the keyboard.
    void TextFocus(TextEntry entry, const std::string& text) override;

    // The machine: POSIX files and folders, a fresh seed each run, the user's data folder.
    FileSystem& Files() override { return files_; }
    std::uint32_t EntropySeed() override { return PosixSystem::EntropySeed(); }
    std::string DataFolder() override { return PosixSystem::DataFolder(); }
    std::string AssetsFolder() override { return PosixSystem::AssetsFolder(); }
    std::int64_t UnixTime() override { return PosixSystem::UnixTime(); }
    /// A desktop has no motor: calls are dropped, nothing is kept.
    Vibrator& GetVibrator() override { return vibrator_; }
    /// The default audio output (silent, with one log line, where none opens); quiet while the
    /// window is minimised.
    SdlSpeaker& GetSpeaker() override { return speaker_; }

    /// Frames actually drawn (not skipped while minimised).
    long FramesDrawn() const { return drawn_; }
    int DrawCalls() { return context_.IsOpen() ? context_.Renderer().DrawCalls() : 0; }

private:
    void UpdateViewport();
    void Pointer(PointerEvent::Kind kind, float windowX, float windowY);

    SdlGlContext context_;
    PosixFileSystem files_;
    Vibrator vibrator_;
    SdlSpeaker speaker_;
    bool outOfMemoryReported_ = false;
    Vector2Int logical_{540, 960};
    Vector2Int drawable_{0, 0};
    RectInt viewport_;
    Vector2Int lastScreen_{540, 960};
    bool quit_ = false;
    bool minimised_ = false;
    std::int64_t finger_ = -1;  // the finger that drives the pointer, -1 when none is down
    const DrawList* last_ = nullptr;
    std::uint64_t nextFrameTicks_ = 0;
    long drawn_ = 0;
};
