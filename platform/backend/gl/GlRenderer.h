// GlRenderer.h: draws a DrawList with OpenGL ES 3.0 (also WebGL2 and desktop GL 3.3 core).
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/gl/GlApi.h"
#include "platform/backend/gl/GlErrorLog.h"
#include "platform/backend/gl/GlFlatBatch.h"
#include "platform/backend/gl/GlInstanceBuffer.h"
#include "platform/backend/gl/GlInterfacePass.h"
#include "platform/backend/gl/GlMeshCache.h"
#include "platform/backend/gl/GlMeshDrawer.h"
#include "platform/backend/gl/GlOpaquePass.h"
#include "platform/backend/gl/GlProgramCache.h"
#include "platform/backend/gl/GlTextAtlas.h"
#include "platform/backend/gl/GlTextureCache.h"
#include "platform/backend/gl/GlTransparentPass.h"
#include "platform/math/Vector2Int.h"

struct DrawList;
struct Image;

/// The one renderer. It needs a current GL context for its whole life; the window and the
/// offscreen backends own that context. Meshes and textures are uploaded on first use and again
/// when their revision changes; GPU copies of meshes and textures that are gone are freed.
///
/// Draw order: opaque meshes grouped by mesh, material state and shader (one instanced draw
/// per group, groups in the order of their first draw), outlined meshes (stencil), then
/// transparent meshes, sprites and 3D text back to front, then the interface and the overlay in
/// their own order, batched by texture. Each mesh draw uses a variant of the built-in program
/// with only what it needs (GlShaders::MeshFeature), compiled on first use.
///
/// The renderer owns its GL objects through caches (GlProgramCache, GlTextureCache,
/// GlMeshCache, the instance buffer, the flat batch and the text atlas) and draws a frame as
/// three passes (GlOpaquePass, GlTransparentPass, GlInterfacePass); it sets the frame up, orders
/// the passes, checks for errors and reads pixels back.
///
/// Faults never throw: without a usable context or default program Ready() is false and Render
/// draws nothing; a program that fails to compile is logged once and its draws are skipped; GL
/// errors are counted (GlErrors) and the first of each kind logged. Asking the GPU for errors
/// waits for it (a round trip of milliseconds in a browser), so release builds ask after
/// start-up, after a frame whose size changed and after a read-back, and debug builds (or
/// CheckEveryFrame(true)) after every frame too.
class GlRenderer {
public:
    /// Loads the entry points through `load` and builds the programs. `desktopGl` selects the
    /// GLSL 3.30 core header. Check Ready().
    GlRenderer(GlApi::Loader load, bool desktopGl);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Ready() const { return ready_; }
    /// Why the renderer is not ready ("" when it is).
    const std::string& Error() const { return error_; }
    /// Whether text can be drawn (the font was found); otherwise FontError says why.
    bool TextReady() const { return text_.Loaded(); }
    const std::string& FontError() const { return fontError_; }

    /// Draws the list into framebuffer `fbo` over the viewport (pixels from the bottom-left).
    /// A viewport of zero area draws nothing.
    void Render(const DrawList& list, unsigned fbo, int x, int y, int width, int height);
    /// Reads an area of framebuffer `fbo` as RGBA8 rows from the top.
    bool ReadPixels(unsigned fbo, int x, int y, int width, int height, Image& out);

    /// Waits until every command issued so far has finished. The backends call it once per
    /// frame: a software rasteriser otherwise queues frame after frame with their memory.
    void Finish() {
        if (ready_) gl_.Finish();
    }
    int DrawCalls() const { return drawer_.DrawCalls() + flat_.DrawCalls(); }
    long GlErrors() const { return errors_.Count(); }
    /// The largest area the context can draw into (its viewport and renderbuffer limits).
    Vector2Int MaxDrawable() const { return maxDrawable_; }
    /// The context ran out of memory since the last ClearOutOfMemory: its state is unknown, so
    /// a caller stops drawing until something (a smaller surface) has changed.
    bool OutOfMemory() const { return errors_.OutOfMemory(); }
    void ClearOutOfMemory() { errors_.ClearOutOfMemory(); }
    /// Whether GL errors are looked for after every frame (default: in debug builds only).
    void CheckEveryFrame(bool on) { checkEveryFrame_ = on; }

private:
    void LoadFont();

    GlApi gl_;
    bool ready_ = false;
    std::string error_;
    std::string fontError_;
    GlErrorLog errors_{gl_};
    GlProgramCache programs_;
    GlTextureCache textures_{gl_};
    GlInstanceBuffer instances_{gl_};
    GlMeshCache meshes_{gl_, instances_};
    GlFlatBatch flat_{gl_};
    GlTextAtlas text_{gl_};
    GlMeshDrawer drawer_{gl_, programs_, textures_, meshes_, instances_};
    GlOpaquePass opaque_{gl_, drawer_, programs_, textures_};
    GlTransparentPass transparent_{gl_, drawer_, flat_, textures_, text_};
    GlInterfacePass interface_{gl_, flat_, textures_, text_};
    Vector2Int maxDrawable_;
#ifdef NDEBUG
    bool checkEveryFrame_ = false;
#else
    bool checkEveryFrame_ = true;
#endif
    int lastWidth_ = 0, lastHeight_ = 0;  // the frame size errors were last checked at
    std::int64_t frame_ = 0;
};
