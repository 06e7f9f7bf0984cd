// WebBackend.h: the browser as a backend: a WebGL2 canvas, touch and mouse, the animation frame.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/core/Backend.h"
#include "platform/core/FrameStepper.h"
#include "platform/core/PointerTracker.h"
#include "platform/core/Speaker.h"
#include "platform/core/Vibrator.h"
#include "platform/math/Vector2Int.h"

/// The one renderer draws into the canvas's WebGL2 context. Drives the engine from the browser's
/// animation frames: each refresh runs as many fixed 1/60 s
/// frames as are due (FrameStepper), so play is the same at any refresh rate. The canvas's drawing
/// buffer follows its CSS size times the device pixel ratio. Files go through emscripten's POSIX
/// layer: the assets are packed under /assets, and saved values live under /save, a folder that
/// the page mounts on IndexedDB and loads before main(); after a frame that wrote them, and when
/// the page is hidden, the folder is copied back to IndexedDB.
/// The phone's motor through the browser's vibration call. The browser plays a pattern once:
/// a repeating pattern is played once too.
class WebVibrator : public Vibrator {
public:
    void Vibrate(long milliseconds) override;
    void Vibrate(const std::vector<long>& pattern, int repeat) override;
    void Cancel() override;
    bool HasVibrator() const override;
};

/// Effects through the page's Web Audio (web/pre.js): each clip is copied into an audio buffer
/// on its first play and kept. The page starts its audio context on the first touch, click or
/// key, as browsers require; until then, while the page is hidden, and in a browser without
/// Web Audio nothing plays (the page says so once in the console).
class WebSpeaker : public Speaker {
public:
    void Play(const SoundClip& clip) override;

private:
    std::map<const SoundClip*, int> ids_;  // the page's buffer number of each clip
};

class WebBackend : public Backend {
public:
    /// `canvas` is a CSS selector of the page's canvas.
    explicit WebBackend(std::string canvas = "#canvas");

    /// Creates the WebGL2 context and the renderer and installs the event handlers. False (and
    /// error says why) when the browser gives no WebGL2 or the renderer cannot start on it.
    bool Init(std::string& error);
    /// Hands the page's animation frames to the engine; returns at once (the browser calls back).
    void Run();

    double FrameDelta() override { return stepper_.Step(); }
    void PumpEvents() override;
    Vector2Int ScreenSize() const override { return size_; }
    bool WantsDrawList() const override { return drawThisFrame_; }
    void Present(const DrawList& list) override;
    std::string Name() const override { return "web"; }
    /// Mirrors the focused field in the page's hidden text input (web/pre.js), which holds the
    /// page's focus while the field has it: phones show their keyboard for it, and what is typed
    /// there comes back as Input::QueueText.
    void TextFocus(TextEntry entry, const std::string& text) override;
    /// The TextEntry (as a number) of the field under a point in CSS pixels from the canvas's
    /// top-left: the page asks inside its touch handler, where it may still open the keyboard.
    int EntryAt(float cssX, float cssY) const;
    /// The text that field holds now ("" when there is none).
    std::string EntryTextAt(float cssX, float cssY) const;

    FileSystem& Files() override { return files_; }
    std::uint32_t EntropySeed() override;
    std::string DataFolder() override { return "/save"; }
    std::string AssetsFolder() override { return "/assets"; }
    std::int64_t UnixTime() override;
    WebVibrator& GetVibrator() override { return vibrator_; }
    WebSpeaker& GetSpeaker() override { return speaker_; }

    /// Called by the page when it is hidden or closed: saves what changed and syncs the folder.
    void PageHidden();

    /// Game frames run so far, and milliseconds spent in the last animation frame's work.
    long Frames() const { return frames_; }
    double LastWorkMs() const { return lastWorkMs_; }
    /// Pointer events handed to the engine so far (each in the frame that polls it).
    long PointerEventsDelivered() const { return delivered_; }

    /// Queues a pointer event (the event handlers call this).
    void Queue(const std::optional<PointerEvent>& e);
    PointerTracker& Pointer() { return pointer_; }
    /// Re-reads the canvas's CSS size and device pixel ratio.
    void Resize();

private:
    void AnimationFrame();
    void SyncSavesIfWritten();
    static void Tick(void* self);

    std::string canvas_;
    std::unique_ptr<GlRenderer> renderer_;
    PosixFileSystem files_;
    WebVibrator vibrator_;
    WebSpeaker speaker_;
    Vector2Int size_{540, 960};
    FrameStepper stepper_;
    PointerTracker pointer_;
    long frames_ = 0;
    long presented_ = 0;
    double lastWorkMs_ = 0;
    int savedWrites_ = 0;
    long delivered_ = 0;
    bool drawThisFrame_ = true;
    std::vector<PointerEvent> pending_;
};
