// GlRenderer.h: draws a DrawList with OpenGL ES 3.0 (also WebGL2 and desktop GL 3.3 core).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/gl/GlApi.h"
#include "platform/backend/gl/GlShaders.h"
#include "platform/backend/gl/GlyphAtlas.h"
#include "platform/core/Image.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Vector2Int.h"
#include "platform/render/PropertyId.h"

struct DrawList;
struct DrawLight;
struct MeshDraw;
struct UiDraw;
class Mesh;
class PixelTexture;
class Material;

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
/// Faults never throw: without a usable context or default program Ready() is false and Render
/// only clears; a program that fails to compile is logged once and its draws are skipped; GL
/// errors are counted (GlErrors) and the first of each kind logged. Asking the GPU for errors
/// waits for it (a round trip of milliseconds in a browser), so release builds ask after
/// start-up, after a frame whose size changed and after a read-back, and debug builds (or
/// CheckEveryFrame(true)) after every frame too.
class GlRenderer {
public:
    /// Loads the entry points through `load` and builds the programs. `desktopGl` selects the
    /// GLSL 3.30 core header. Check Ready().
    GlRenderer(GlApi::Loader load, bool desktopGl);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Ready() const { return ready_; }
    /// Why the renderer is not ready ("" when it is).
    const std::string& Error() const { return error_; }
    /// Whether text can be drawn (the font was found); otherwise FontError says why.
    bool TextReady() const { return atlas_.Loaded(); }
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
    int DrawCalls() const { return drawCalls_; }
    long GlErrors() const { return glErrors_; }
    /// The largest area the context can draw into (its viewport and renderbuffer limits).
    Vector2Int MaxDrawable() const { return maxDrawable_; }
    /// The context ran out of memory since the last ClearOutOfMemory: its state is unknown, so
    /// a caller stops drawing until something (a smaller surface) has changed.
    bool OutOfMemory() const { return outOfMemory_; }
    void ClearOutOfMemory() { outOfMemory_ = false; }
    /// Whether GL errors are looked for after every frame (default: in debug builds only).
    void CheckEveryFrame(bool on) { checkEveryFrame_ = on; }

private:
    struct Program {
        unsigned id = 0;
        bool custom = false;  // a registered program: gets the material's named inputs
        // Uniform locations by PropertyId index (-2 until first asked), and those of the
        // "<name>_ST" companions of texture inputs.
        std::vector<int> uniforms, scaleOffsets;
        int Uniform(GlRenderer& r, PropertyId name);
        int ScaleOffset(GlRenderer& r, PropertyId texture);
    };
    struct SubMesh {
        int first = 0, count = 0;  // indices
        bool flatFaces = false;    // every triangle's corners share one normal
    };
    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        std::uint64_t revision = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<SubMesh> subMeshes;
        std::int64_t lastUsed = 0;
    };
    struct GpuTexture {
        std::weak_ptr<PixelTexture> source;
        std::uint64_t revision = 0;
        unsigned id = 0;
        std::int64_t lastUsed = 0;
    };
    struct FlatVertex {
        float x, y, z, u, v, r, g, b, a;
    };

    unsigned Compile(const std::string& name, const std::string& vs, const std::string& fs,
                     const std::string& defines = "");
    Program* ProgramFor(const MeshDraw& d);
    Program* MeshProgram(int features);
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    const SubMesh* SubMeshOf(const MeshDraw& d);
    unsigned TextureFor(const std::shared_ptr<PixelTexture>& tex);
    void ReleaseUnused();
    void CheckErrors(const char* where);

    void DrawMeshes(const DrawList& list, const Matrix4& viewProj);
    void DrawTransparent(const DrawList& list, const Matrix4& viewProj);
    void DrawInterface(const DrawList& list);
    /// Lays out a shorter text ending in an ellipsis until the line fits the item's box.
    void ShortenToFit(const UiDraw& d, std::vector<GlyphQuad>& glyphs) const;
    void SetBlend(const Material& m);
    void BeginMesh(Program& p, const Material& m, const Matrix4& viewProj, const DrawLight& light);
    void DrawInstances(const std::vector<const MeshDraw*>& items);
    void DrawOutlines(const std::vector<const MeshDraw*>& outlined, const Matrix4& viewProj);
    void FlushFlat();
    void FlatQuad(unsigned texture, bool sdf, const float (&xyz)[4][3], float u0, float v0,
                  float u1, float v1, const float (&rgba)[4]);
    void UseFlat(const Matrix4& viewProj);

    GlApi gl_;
    bool desktop_ = false;
    bool ready_ = false;
    std::string error_;
    std::string fontError_;
    Program meshVariants_[GlShaders::kMeshFeatures];  // compiled on first use
    bool meshTried_[GlShaders::kMeshFeatures] = {};
    Program flat_;
    std::unordered_map<std::string, Program> extra_;        // by shader name
    std::unordered_map<std::string, bool> failedPrograms_;  // logged once
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const PixelTexture*, GpuTexture> textures_;
    unsigned white_ = 0;
    unsigned atlasTex_ = 0;
    GlyphAtlas atlas_;
    unsigned instanceVbo_ = 0;
    unsigned flatVao_ = 0, flatVbo_ = 0;
    std::vector<float> instances_;
    std::vector<FlatVertex> flatVerts_;
    unsigned flatTexture_ = 0;
    bool flatSdf_ = false;
    int drawCalls_ = 0;
    long glErrors_ = 0;
    bool outOfMemory_ = false;
    Vector2Int maxDrawable_;
#ifdef NDEBUG
    bool checkEveryFrame_ = false;
#else
    bool checkEveryFrame_ = true;
#endif
    int lastWidth_ = 0, lastHeight_ = 0;  // the frame size errors were last checked at
    std::unordered_map<unsigned, bool> loggedErrors_;
    std::int64_t frame_ = 0;
    float screenW_ = 1, screenH_ = 1;
};
