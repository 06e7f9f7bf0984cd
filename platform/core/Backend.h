// Backend.h: what a front end (window or headless) provides to the engine's frame loop.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/TextEntry.h"

struct DrawList;
struct Image;
struct Vector2Int;
class FileSystem;
class Speaker;
class Vibrator;

/// One backend drives the engine: it supplies frame time and pointer events, owns the surface
/// and shows the rendered frame, and it is the engine's only door to the machine (files, the
/// data folder, entropy, the wall clock). Everything else in the engine is backend-independent.
class Backend {
public:
    virtual ~Backend() = default;
    /// Seconds since the previous frame (headless: exactly 1/60).
    virtual double FrameDelta() = 0;
    /// Queues the pointer and text events that arrived since the last call (Input::Queue,
    /// Input::QueueText).
    virtual void PumpEvents() = 0;
    /// Drawable size in pixels.
    virtual Vector2Int ScreenSize() const = 0;
    /// Whether the render step should gather the scene into a draw list this frame; a backend
    /// that shows nothing can say no and save the pass (Present then gets an empty list).
    virtual bool WantsDrawList() const { return true; }
    /// Draws the frame the render step has just gathered and presents it. The list is valid
    /// until the next frame's render step.
    virtual void Present(const DrawList& list) = 0;
    /// The last presented frame, if this backend can read it back.
    virtual bool ReadPixels(Image& out) {
        (void)out;
        return false;
    }
    /// The user closed the window (or the script ended).
    virtual bool QuitRequested() const { return false; }
    /// Waits until the next frame is due (window backends pace to the target frame rate).
    virtual void WaitForNextFrame() {}
    virtual std::string Name() const = 0;
    /// The interface's keyboard focus changed, or the focused field's text did: `text` is what
    /// the field now holds. Phones show their on-screen keyboard only while a text element of
    /// their own has the focus, so a backend for one mirrors the field there.
    virtual void TextFocus(TextEntry entry, const std::string& text) {
        (void)entry;
        (void)text;
    }
    /// The device's vibrator; the default one does nothing. Lives as long as the backend.
    virtual Vibrator& GetVibrator();
    /// Where short sounds play (platform/core/Speaker.h); the default one is silent. Lives as
    /// long as the backend.
    virtual Speaker& GetSpeaker();

    // ---- the machine ----
    /// The machine's files and folders; lives as long as the backend.
    virtual FileSystem& Files() = 0;
    /// Seed of the process-wide random generator (Engine::Use applies it). Headless backends
    /// give a fixed one, so their runs repeat exactly.
    virtual std::uint32_t EntropySeed() = 0;
    /// Where saved data lives when no folder is given; empty when the machine has none.
    virtual std::string DataFolder() = 0;
    /// The shipped assets folder, as found on this machine.
    virtual std::string AssetsFolder() = 0;
    /// Seconds since 1970-01-01 UTC (names of kept-aside files, never game logic).
    virtual std::int64_t UnixTime() = 0;
};
