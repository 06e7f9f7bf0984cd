// SdlOffscreen.cpp: a framebuffer of the frame's size in an offscreen context.
#include "platform/backend/sdl/SdlOffscreen.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace {
void* LoadGl(const char* name) { return SDL_GL_GetProcAddress(name); }
}  // namespace

bool SdlOffscreen::Open(std::string& error) {
    if (!context_.Open("Tapserve", 16, 16, true, error)) return false;
    gl_.Load(&LoadGl);  // the renderer loaded the same table, so nothing is missing
    return true;
}

SdlOffscreen::~SdlOffscreen() {
    if (!context_.IsOpen()) return;
    context_.MakeCurrent();
    if (fbo_) gl_.DeleteFramebuffers(1, &fbo_);
    if (color_) gl_.DeleteRenderbuffers(1, &color_);
    if (depth_) gl_.DeleteRenderbuffers(1, &depth_);
}

void SdlOffscreen::Target(Vector2Int size) {
    if (fbo_ && size == size_) return;
    if (!fbo_) {
        gl_.GenFramebuffers(1, &fbo_);
        gl_.GenRenderbuffers(1, &color_);
        gl_.GenRenderbuffers(1, &depth_);
    }
    size_ = size;
    gl_.BindRenderbuffer(GL_RENDERBUFFER, color_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                depth_);
    if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("offscreen framebuffer of " + std::to_string(size.x) + "x" +
                   std::to_string(size.y) + " is incomplete; frames are not drawn");
}

void SdlOffscreen::Draw(const DrawList& list, Vector2Int size) {
    if (!context_.IsOpen() || size.x < 1 || size.y < 1) {
        drawn_ = false;  // no picture of this frame, and the last one is not it either
        return;
    }
    context_.MakeCurrent();
    Target(size);
    context_.Renderer().Render(list, fbo_, 0, 0, size.x, size.y);
    // Wait for the rasteriser: a software one otherwise queues frame after frame (and their
    // memory, tens of MB) until something reads the pixels back.
    context_.Renderer().Finish();
    drawn_ = true;
}

bool SdlOffscreen::ReadPixels(Image& out) {
    if (!drawn_) return false;
    context_.MakeCurrent();
    return context_.Renderer().ReadPixels(fbo_, 0, 0, size_.x, size_.y, out);
}

int SdlOffscreen::DrawCalls() const {
    return context_.IsOpen() ? context_.Renderer().DrawCalls() : 0;
}
