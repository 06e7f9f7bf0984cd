// WebBackend.cpp: emscripten's html5 events and WebGL2 context calls, and the save-folder sync.
#include "platform/backend/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/backend/posix/PosixSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"

namespace {

// Turns the user pointer that Init registers with each callback back into the backend. The
// handlers below hold no state of their own: input handlers pass CSS coordinates through the
// backend's pointer and queue what it returns, and the events wait there until PumpEvents.
WebBackend* Self(void* user) { return static_cast<WebBackend*>(user); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    WebBackend* b = Self(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not cause this event. With two fingers down and one
        // moving, only the moving one passes; without this test the resting finger would be
        // reported as moved too.
        if (!t.isChanged) continue;
        float x = static_cast<float>(t.targetX), y = static_cast<float>(t.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                b->Queue(b->Pointer().TouchStart(t.identifier, x, y));
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                b->Queue(b->Pointer().TouchMove(t.identifier, x, y));
                break;
            default:  // end and cancel
                b->Queue(b->Pointer().TouchEnd(t.identifier, x, y));
                break;
        }
    }
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events after a touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    WebBackend* b = Self(user);
    float x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            // Button 0 is the left one; other buttons are swallowed without a pointer event.
            if (e->button == 0) b->Queue(b->Pointer().MouseDown(x, y));
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e->button == 0) b->Queue(b->Pointer().MouseUp(x, y));
            break;
        // Moves are passed on whether or not a button is held; the pointer returns an empty
        // optional when there is nothing to queue.
        default:
            b->Queue(b->Pointer().MouseMove(x, y));
            break;
    }
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
    Self(user)->Resize();
    return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    // A pointer held when the page loses focus would never see its release.
    Self(user)->Queue(Self(user)->Pointer().Release());
    return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void*) {
    Log::Error("The browser dropped the WebGL2 context; reload the page to play on");
    return EM_TRUE;
}

// Log lines go to the browser console by kind, so that errors show as errors. The game's own
// plain lines (the services' ready banner, the A/B variable) only when the page asks for them
// (?debug), as the desktop echoes them only with --verbose.
void ToConsole(const std::string& message, const std::string& trace, LogType type) {
    static const bool debug = EM_ASM_INT({ return Module.tapserveDebug ? 1 : 0; }) != 0;
    if (type == LogType::Log && !debug) return;
    std::string text = trace.empty() ? message : message + "\n" + trace;
    int level = type == LogType::Log ? 0 : type == LogType::Warning ? 1 : 2;
    EM_ASM(
        {
            var text = UTF8ToString($1);
            if ($0 == 0)
                console.log(text);
            else if ($0 == 1)
                console.warn(text);
            else
                console.error(text);
        },
        level, text.c_str());
}

}  // namespace

WebBackend::WebBackend(std::string canvas) : canvas_(std::move(canvas)) {}

bool WebBackend::Init(std::string& error) {
    Log::SetEcho(false);
    Log::Subscribe(ToConsole);

    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.depth = EM_TRUE;
    // The outline pass draws only where the outlined objects did not mark the stencil; without
    // a stencil buffer the test always passes and outlines cover the objects themselves.
    attrs.stencil = EM_TRUE;
    attrs.premultipliedAlpha = EM_FALSE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(canvas_.c_str(), &attrs);
    if (ctx <= 0) {
        error = "this browser gives no WebGL2 context";
        return false;
    }
    emscripten_webgl_make_context_current(ctx);
    renderer_ = std::make_unique<GlRenderer>(&emscripten_webgl_get_proc_address, false);
    if (!renderer_->Ready()) {
        error = "the renderer cannot start on this browser's WebGL2 (" + renderer_->Error() + ")";
        renderer_.reset();
        return false;
    }

    const char* c = canvas_.c_str();
    emscripten_set_touchstart_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(c, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(c, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(c, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(c, this, EM_TRUE, OnMouse);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
    emscripten_set_webglcontextlost_callback(c, this, EM_FALSE, OnContextLost);
    Resize();
    savedWrites_ = Prefs::WriteCount();
    return true;
}

// The browser's crypto source stands behind emscripten's entropy calls.
std::uint32_t WebBackend::EntropySeed() { return PosixSystem::EntropySeed(); }
std::int64_t WebBackend::UnixTime() { return PosixSystem::UnixTime(); }

void WebBackend::Resize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssW, &cssH);
    double ratio = emscripten_get_device_pixel_ratio();
    // The canvas gets one pixel per device pixel: 360 CSS pixels at a ratio of 2.625 give 945. The
    // pointer receives both sizes so that it can map CSS positions to these pixels.
    int w = static_cast<int>(std::lround(cssW * ratio));
    int h = static_cast<int>(std::lround(cssH * ratio));
    if (w < 1 || h < 1) return;  // not laid out yet: keep the last size
    emscripten_set_canvas_element_size(canvas_.c_str(), w, h);
    size_ = Vector2Int(w, h);
    pointer_.SetSurface(static_cast<float>(cssW), static_cast<float>(cssH), w, h);
}

void WebBackend::TextFocus(TextEntry entry, const std::string& text) {
    EM_ASM({ Module.tapserveKeyboard.focus($0, UTF8ToString($1)); }, static_cast<int>(entry),
           text.c_str());
}

// Uses the same CSS-to-pixel mapping as the pointer events, so the answer fits the place a tap
// there would hit.
int WebBackend::EntryAt(float cssX, float cssY) const {
    const Vector2 p = pointer_.ToPixels(cssX, cssY);
    return static_cast<int>(UI::EventSystem::EntryAt(p));
}

std::string WebBackend::EntryTextAt(float cssX, float cssY) const {
    return UI::EventSystem::EntryTextAt(pointer_.ToPixels(cssX, cssY));
}

void WebBackend::Queue(const std::optional<PointerEvent>& e) {
    // Browser callbacks run between frames, so events are held here and reach Input in arrival
    // order at the next PumpEvents.
    if (e) pending_.push_back(*e);
}

void WebBackend::PumpEvents() {
    for (const PointerEvent& e : pending_) Input::Queue(e);
    delivered_ += static_cast<long>(pending_.size());
    pending_.clear();
}

void WebBackend::Present(const DrawList& list) {
    // The browser shows the canvas when this animation frame returns: no swap to ask for.
    if (renderer_ && drawThisFrame_) renderer_->Render(list, 0, 0, 0, size_.x, size_.y);
    if (presented_++ == 0)
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
}

// A rate of 0 ties Tick to the browser's animation frames. The last argument lets this call return
// at once, so the backend must outlive the caller's scope.
void WebBackend::Run() { emscripten_set_main_loop_arg(Tick, this, 0, EM_FALSE); }

void WebBackend::Tick(void* self) { static_cast<WebBackend*>(self)->AnimationFrame(); }

void WebBackend::AnimationFrame() {
    double start = emscripten_get_now();
    // Animation frames follow the display's rate, so the stepper decides from the time in seconds
    // how many engine frames to run. With 3 due, the first two run undrawn and the third draws;
    // with 0, only the save check below runs.
    int due = stepper_.Due(start / 1000.0);
    for (int i = 0; i < due; ++i) {
        // Only the last frame of a catch-up is seen: the others skip the render step.
        drawThisFrame_ = i == due - 1;
        Engine::RunFrame();
        ++frames_;
    }
    SyncSavesIfWritten();
    lastWorkMs_ = emscripten_get_now() - start;
}

void WebBackend::SyncSavesIfWritten() {
    if (Prefs::WriteCount() == savedWrites_) return;
    // The count is stored before the sync, so several writes within one animation frame cost a
    // single sync.
    savedWrites_ = Prefs::WriteCount();
    EM_ASM({ Module.tapserveSyncSaves(); });
}

void WebBackend::PageHidden() {
    // Flush comes first so that any write it makes is already in the count when the sync check
    // compares it.
    Prefs::Flush();
    SyncSavesIfWritten();
}

void WebVibrator::Vibrate(long milliseconds) {
    EM_ASM(
        {
            if (navigator.vibrate) navigator.vibrate($0);
        },
        static_cast<int>(milliseconds));
}

void WebVibrator::Vibrate(const std::vector<long>& pattern, int) {
    // Ours starts with an off time, the browser's with an on time: lead with 0 ms on.
    std::vector<int> browser{0};
    // A pattern of {500, 200} becomes {0, 500, 200}: no buzz, 500 ms of silence, then 200 ms of
    // buzz.
    for (long ms : pattern) browser.push_back(static_cast<int>(ms));
    // HEAP32 is indexed in 4-byte units, hence the address shifted right by 2: address 4096 is
    // index 1024. The values are copied into a JavaScript array, so the vector may go once the
    // call returns.
    EM_ASM(
        {
            if (!navigator.vibrate) return;
            var list = [];
            for (var i = 0; i < $1; ++i) list.push(HEAP32[($0 >> 2) + i]);
            navigator.vibrate(list);
        },
        browser.data(), static_cast<int>(browser.size()));
}

void WebVibrator::Cancel() {
    EM_ASM({
        if (navigator.vibrate) navigator.vibrate(0);
    });
}

bool WebVibrator::HasVibrator() const {
    return EM_ASM_INT({ return navigator.vibrate ? 1 : 0; });
}

void WebSpeaker::Play(const SoundClip& clip) {
    auto [it, added] = ids_.try_emplace(&clip, static_cast<int>(ids_.size()));
    (void)added;
    EM_ASM(
        {
            if (Module.tapserveAudio)
                Module.tapserveAudio.play($0, HEAPF32.subarray($1 >> 2, ($1 >> 2) + $2), $3);
        },
        it->second, clip.samples.data(), static_cast<int>(clip.samples.size()), SoundClip::kRate);
}
