// SdlWindowBackend.cpp: SDL event translation, letterboxed drawing and pacing.
#include "platform/backend/sdl/SdlWindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/backend/sdl/Letterbox.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"

namespace {

bool EnvSet(const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
}

}  // namespace

bool SdlWindowBackend::Open(std::string& error, bool& noDisplay, int width, int height) {
    noDisplay = false;
    logical_ = Vector2Int(width, height);
    // SDL probes its drivers in turn, and the Wayland client library prints an error line of its
    // own when no session is there: with no display named, say so before SDL starts, and with
    // only an X display named, skip the Wayland probe. A driver asked for by name goes first.
    if (!EnvSet("SDL_VIDEODRIVER")) {
        const bool x11 = EnvSet("DISPLAY"), wayland = EnvSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) {
            noDisplay = true;
            error = "no video device: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return false;
        }
        if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (!context_.Open("Tapserve", width, height, false, error)) {
        noDisplay = error.rfind("no video device", 0) == 0 ||
                    error.find("No available video device") != std::string::npos;
        return false;
    }
    SDL_GL_SetSwapInterval(1);  // vsync where the display has it; WaitForNextFrame paces the rest
    SDL_StopTextInput();        // until a field has the keyboard (TextFocus)
    UpdateViewport();
    nextFrameTicks_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlWindowBackend::TextFocus(TextEntry entry, const std::string&) {
    // On a touch screen SDL shows the on-screen keyboard while text input is on.
    if (entry == TextEntry::None)
        SDL_StopTextInput();
    else if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

void SdlWindowBackend::UpdateViewport() {
    drawable_ = context_.DrawableSize();
    // Never more than GL can draw into: the rest of a larger surface stays undrawn.
    const Vector2Int most = context_.Renderer().MaxDrawable();
    if (most.x > 0) drawable_.x = std::min(drawable_.x, most.x);
    if (most.y > 0) drawable_.y = std::min(drawable_.y, most.y);
    // A new size is a new chance for a context that ran out of memory.
    context_.Renderer().ClearOutOfMemory();
    viewport_ = Letterbox(drawable_, logical_);
    if (viewport_.width > 0 && viewport_.height > 0)
        lastScreen_ = Vector2Int(viewport_.width, viewport_.height);
}

Vector2Int SdlWindowBackend::ScreenSize() const {
    // A window of zero size keeps the last real size, so layouts never divide by zero.
    return lastScreen_;
}

void SdlWindowBackend::Pointer(PointerEvent::Kind kind, float windowX, float windowY) {
    // Window points to drawable pixels (they differ on high-DPI screens), then to the viewport.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(context_.Window(), &ww, &wh);
    float x = ww > 0 ? windowX * float(drawable_.x) / float(ww) : windowX;
    float y = wh > 0 ? windowY * float(drawable_.y) / float(wh) : windowY;
    WindowToViewport(viewport_, drawable_, x, y);
    Input::Queue({kind, x, y});
}

void SdlWindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN)
                    minimised_ = false;
                speaker_.Hidden(minimised_);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::QueueText("\b");
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    Input::QueueText("\n");
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                Pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down
                                                      : PointerEvent::Kind::Up,
                        float(e.button.x), float(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Pointer(PointerEvent::Kind::Move, float(e.motion.x), float(e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const std::int64_t id = std::int64_t(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = id;
                if (id != finger_) break;  // only the first finger plays
                int ww = 0, wh = 0;
                SDL_GetWindowSize(context_.Window(), &ww, &wh);
                const PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                                : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                         : PointerEvent::Kind::Move;
                Pointer(kind, e.tfinger.x * float(ww), e.tfinger.y * float(wh));
                if (e.type == SDL_FINGERUP) finger_ = -1;
                break;
            }
            default:
                break;
        }
    }
}

void SdlWindowBackend::Present(const DrawList& list) {
    last_ = &list;
    if (minimised_ || viewport_.width < 1 || viewport_.height < 1) return;
    GlRenderer& r = context_.Renderer();
    // Out of memory, GL's state is undefined and drawing on can crash the driver: the game
    // plays on undrawn until the window changes size.
    if (r.OutOfMemory()) {
        if (!outOfMemoryReported_)
            Log::Error(
                "The window is too large for the graphics memory; nothing is drawn "
                "until it is made smaller");
        outOfMemoryReported_ = true;
        return;
    }
    // Bars first: the whole drawable black, then the picture in its viewport.
    DrawList bars;
    bars.screen = drawable_;
    r.Render(bars, 0, 0, 0, drawable_.x, drawable_.y);
    r.Render(list, 0, viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    // One frame in flight: a software rasteriser would otherwise queue frames and their memory;
    // the frame is paced to 1/60 s anyway.
    r.Finish();
    context_.Swap();
    ++drawn_;
}

bool SdlWindowBackend::ReadPixels(Image& out) {
    // The back buffer is undefined after a swap: draw the last frame again and read that.
    if (!last_ || viewport_.width < 1 || viewport_.height < 1) return false;
    GlRenderer& r = context_.Renderer();
    r.Render(*last_, 0, viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    return r.ReadPixels(0, viewport_.x, viewport_.y, viewport_.width, viewport_.height, out);
}

void SdlWindowBackend::WaitForNextFrame() {
    // The audio device opens in the wait after the first frame drawn: opening it (probing the
    // sound servers, starting SDL's audio thread) takes milliseconds the first picture should
    // not wait for, and nothing sounds before the player has seen something.
    if (drawn_ > 0 && !speakerTried_) {
        speakerTried_ = true;
        speaker_.Open();
    }
    // Vsync makes the swap wait where the display has it; the sleep to the next 1/60 s tick
    // covers displays without it (and minimised windows, which do not swap), so play never runs
    // faster than the simulation's fixed step.
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (nextFrameTicks_ > now) SDL_Delay(Uint32((nextFrameTicks_ - now) * 1000 / freq));
    nextFrameTicks_ = std::max(nextFrameTicks_ + freq / 60, SDL_GetPerformanceCounter());
}
