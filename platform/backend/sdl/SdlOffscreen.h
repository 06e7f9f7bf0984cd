// SdlOffscreen.h: pictures of headless frames through the GPU renderer, with no display.
#pragma once

#include <string>

#include "platform/backend/sdl/SdlGlContext.h"
#include "platform/render/FrameRenderer.h"

/// The renderer in an offscreen context (SDL's offscreen video driver on EGL; Mesa's software
/// rasteriser where there is no GPU) drawing into a framebuffer of the frame's size. Hand it
/// to HeadlessBackend::Pictures; screenshots then read its last picture.
class SdlOffscreen : public FrameRenderer {
public:
    /// False with `error` set when no offscreen GL context can be made.
    bool Open(std::string& error);
    bool IsOpen() const { return context_.IsOpen(); }
    ~SdlOffscreen() override;

    void Draw(const DrawList& list, Vector2Int size) override;
    bool ReadPixels(Image& out) override;
    int DrawCalls() const override;
    GlRenderer& Renderer() { return context_.Renderer(); }

private:
    void Target(Vector2Int size);

    SdlGlContext context_;
    GlApi gl_;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    Vector2Int size_{0, 0};
    bool drawn_ = false;
};
