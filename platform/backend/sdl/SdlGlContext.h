// SdlGlContext.h: an SDL window with a GLES 3.0 context (desktop GL 3.3 core as the fallback).
#pragma once

#include <memory>
#include <string>

#include "platform/backend/gl/GlRenderer.h"

struct SDL_Window;

/// Owns SDL's video system, one window, its GL context and the renderer on it. Offscreen
/// contexts use SDL's "offscreen" video driver (EGL without a display) and a hidden window.
class SdlGlContext {
public:
    SdlGlContext() = default;
    ~SdlGlContext();
    SdlGlContext(const SdlGlContext&) = delete;
    SdlGlContext& operator=(const SdlGlContext&) = delete;

    /// False with `error` set when there is no video device, no GL context or no usable
    /// renderer; nothing stays open then. `offscreen` picks the offscreen video driver.
    bool Open(const std::string& title, int width, int height, bool offscreen, std::string& error);
    bool IsOpen() const { return renderer_ != nullptr; }

    SDL_Window* Window() const { return window_; }
    GlRenderer& Renderer() { return *renderer_; }
    const GlRenderer& Renderer() const { return *renderer_; }
    /// The drawable size in pixels (larger than the window size on high-DPI screens).
    Vector2Int DrawableSize() const;
    void Swap();
    /// Makes this context current (tests may hold several in turn).
    void MakeCurrent();

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    std::unique_ptr<GlRenderer> renderer_;
};
