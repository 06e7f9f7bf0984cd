// GlRenderer.cpp: start-up, the frame's pass order, error checks and read-back.
#include "platform/backend/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/backend/gl/GlShaders.h"
#include "platform/backend/posix/PosixFileSystem.h"
#include "platform/backend/posix/PosixSystem.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"

namespace {

constexpr std::int64_t kReleaseEvery = 120;  // frames between looks for unused GPU copies
constexpr std::int64_t kIdleFrames = 600;    // a copy not drawn for this long is freed

}  // namespace

GlRenderer::GlRenderer(GlApi::Loader load, bool desktopGl) : programs_(gl_, desktopGl) {
    const std::string missing = gl_.Load(load);
    if (!missing.empty()) {
        error_ = "the GL context lacks " + missing;
        return;
    }
    // The variant with the most features stands for them all: the others are the same text
    // with less of it compiled in.
    const GlProgram* full =
        programs_.Mesh(GlShaders::kTextured | GlShaders::kCutout | GlShaders::kLitPerPixel);
    GlProgram* flat = programs_.Flat();
    if (!full || !flat) {
        error_ = "the built-in shaders do not compile on this GL context";
        return;
    }
    instances_.Create();
    flat_.Create(*flat);
    GLint viewport[2] = {0, 0}, renderbuffer = 0;
    gl_.GetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    gl_.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    maxDrawable_ =
        Vector2Int(std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer));
    textures_.CreateWhite();
    LoadFont();
    errors_.Check("start-up");
    ready_ = true;
}

void GlRenderer::LoadFont() {
    // The build bakes the atlas beside the program; the font is still read to tie the two.
    PosixFileSystem files;
    std::vector<std::string> tried;
    const std::string font = GlyphAtlas::FindDefaultFont(files, tried);
    std::string why, note;
    if (font.empty()) {
        std::string list;
        for (const std::string& t : tried) list += (list.empty() ? "" : ", ") + t;
        fontError_ = "text is not drawn: no DejaVu Sans font found (looked in " + list + ")";
    } else if (!text_.Atlas().Load(files, font, PosixSystem::InstalledFile("glyphs.atlas"), why,
                                   note)) {
        fontError_ = "text is not drawn: " + why;
    }
    if (!note.empty()) Log::Warning(note);
    if (!fontError_.empty())
        Log::Error(fontError_);
    else
        text_.Upload();
}

void GlRenderer::Render(const DrawList& list, unsigned fbo, int x, int y, int width, int height) {
    drawer_.ResetDrawCalls();
    flat_.ResetDrawCalls();
    if (!ready_ || width < 1 || height < 1) return;
    ++frame_;
    meshes_.BeginFrame(frame_);
    textures_.BeginFrame(frame_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl_.Viewport(x, y, width, height);
    // Clears ignore the viewport; the scissor keeps them (and everything else) inside it, so a
    // letterboxed picture leaves its bars alone.
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(x, y, width, height);
    const Color bg = list.camera.present ? list.camera.background : Color(0, 0, 0, 1);
    gl_.ClearColor(bg.r, bg.g, bg.b, 1);
    gl_.DepthMask(GL_TRUE);
    gl_.StencilMask(0xff);
    gl_.ClearStencil(0);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (list.camera.present) {
        const Matrix4 viewProj = list.camera.projection * list.camera.view;
        gl_.Enable(GL_DEPTH_TEST);
        gl_.DepthFunc(GL_LEQUAL);
        // Front faces run clockwise on screen (the engine's convention); back faces of solid
        // meshes are never seen, so they are not shaded.
        gl_.Enable(GL_CULL_FACE);
        gl_.FrontFace(GL_CW);
        gl_.CullFace(GL_BACK);
        opaque_.Draw(list, viewProj, float(width), float(height));
        gl_.Disable(GL_CULL_FACE);
        transparent_.Draw(list, viewProj);
    }
    interface_.Draw(list);
    gl_.BindVertexArray(0);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_SCISSOR_TEST);
    if (checkEveryFrame_ || width != lastWidth_ || height != lastHeight_) {
        lastWidth_ = width;
        lastHeight_ = height;
        errors_.Check("a frame");
    }
    if (frame_ % kReleaseEvery == 0) {
        // GPU copies of meshes and textures that were freed (or not drawn for a while) go too.
        meshes_.ReleaseUnused(kIdleFrames);
        textures_.ReleaseUnused(kIdleFrames);
    }
}

bool GlRenderer::ReadPixels(unsigned fbo, int x, int y, int width, int height, Image& out) {
    if (!ready_ || width < 1 || height < 1) return false;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    std::vector<std::uint8_t> rows(std::size_t(width) * std::size_t(height) * 4);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    errors_.Check("a read-back");
    out.width = width;
    out.height = height;
    out.rgba.resize(rows.size());
    const std::size_t stride = std::size_t(width) * 4;
    for (int r = 0; r < height; ++r)  // GL rows run from the bottom
        std::memcpy(out.rgba.data() + std::size_t(r) * stride,
                    rows.data() + std::size_t(height - 1 - r) * stride, stride);
    return true;
}
