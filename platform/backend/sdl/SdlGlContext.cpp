// SdlGlContext.cpp: SDL start-up, context creation with fallback, and shut-down.
#include "platform/backend/sdl/SdlGlContext.h"

#include <SDL2/SDL.h>

#include "platform/math/Vector2Int.h"

namespace {

void* LoadGl(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace

SdlGlContext::~SdlGlContext() { Close(); }

void SdlGlContext::Close() {
    renderer_.reset();  // needs the context, so it goes first
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context_ = nullptr;
    window_ = nullptr;
    sdlStarted_ = false;
}

bool SdlGlContext::Open(const std::string& title, int width, int height, bool offscreen,
                        std::string& error) {
    Close();
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // On X11, EGL rather than GLX: where Mesa has no driver, GLX fails with an X error that
    // ends the process, while EGL fails with an answer we can fall back on. The variable
    // SDL_VIDEO_X11_FORCE_EGL=0 still picks GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video device: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // The video system and the GL library stay loaded for the rest of the process once they
    // worked: unloading Mesa at every close costs a reload each time and drops its allocations
    // with the library, which leak checkers then report as lost.
    static bool pinned = false;
    if (!pinned && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        pinned = true;
        SDL_GL_LoadLibrary(nullptr);
    }
    if (!offscreen) {
        // Without a display SDL falls back to a driver that shows nothing; a window nobody can
        // see is no window. Asking for such a driver by name (CI, benchmarks) is allowed.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
            error = "no video device: no display (SDL offers only its \"" + driver + "\" driver)";
            Close();
            return false;
        }
    }
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // GLES 3.0 first (the API the web build has too), then desktop GL 3.3 core.
    bool desktop = false;
    for (int attempt = 0; attempt < 2 && !context_; ++attempt) {
        desktop = attempt == 1;
        if (window_) SDL_DestroyWindow(window_);
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            desktop ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, desktop ? 3 : 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) error = std::string("no OpenGL ES 3.0 or GL 3.3 context: ") + SDL_GetError();
    }
    if (!context_) {
        Close();
        return false;
    }
    renderer_ = std::make_unique<GlRenderer>(&LoadGl, desktop);
    if (!renderer_->Ready()) {
        error = "the renderer cannot start: " + renderer_->Error();
        Close();
        return false;
    }
    // A window manager may make the window any size; GL cannot draw beyond its limits.
    const Vector2Int most = renderer_->MaxDrawable();
    if (most.x > 0 && most.y > 0) SDL_SetWindowMaximumSize(window_, most.x, most.y);
    error.clear();
    return true;
}

Vector2Int SdlGlContext::DrawableSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return Vector2Int(w, h);
}

void SdlGlContext::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void SdlGlContext::MakeCurrent() {
    if (window_ && context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}
