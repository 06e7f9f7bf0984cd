// GlTextureCache.cpp: texture uploads with the texture's filter and wrap modes.
#include "platform/backend/gl/GlTextureCache.h"

#include "platform/render/PixelTexture.h"

GlTextureCache::~GlTextureCache() {
    for (auto& [k, t] : textures_) gl_.DeleteTextures(1, &t.id);
    if (white_) gl_.DeleteTextures(1, &white_);
}

// Both filters are set to ones without mipmaps, as the default minifying filter would leave this
// one-level texture incomplete.
void GlTextureCache::CreateWhite() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl_.GenTextures(1, &white_);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// A hit binds nothing, while a miss leaves the texture bound to the active unit, so callers must
// bind the returned name themselves.
unsigned GlTextureCache::For(const std::shared_ptr<PixelTexture>& tex) {
    if (!tex || tex->Width() < 1 || tex->Height() < 1) return white_;
    Entry& g = textures_[tex.get()];
    // Set before the early return, so that hits count as use for ReleaseUnused too.
    g.lastUsed = frame_;
    // The key is a plain address, which a new texture can get after an old one is destroyed.
    // Comparing the locked weak pointer with `tex` catches that case even when the revisions
    // happen to match.
    if (g.id && g.revision == tex->Revision() && g.source.lock() == tex) return g.id;
    // A changed texture keeps its GL name; TexImage2D replaces the storage, so its size may change
    // as well.
    if (!g.id) gl_.GenTextures(1, &g.id);
    g.source = tex;
    g.revision = tex->Revision();
    Upload(*tex, g.id);
    return g.id;
}

void GlTextureCache::Upload(const PixelTexture& tex, unsigned id) {
    gl_.BindTexture(GL_TEXTURE_2D, id);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.Width(), tex.Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, tex.GetPixels32().data());
    const GLint filter = tex.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Modes other than Repeat and Mirror clamp to the edge.
    const GLint wrap = tex.WrapMode() == TextureWrapMode::Repeat   ? GL_REPEAT
                       : tex.WrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                   : GL_CLAMP_TO_EDGE;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// With idleFrames 60, a texture last used in frame 100 is kept in frame 160 and freed in frame
// 161. One whose source is gone is freed at once.
void GlTextureCache::ReleaseUnused(std::int64_t idleFrames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > idleFrames) {
            gl_.DeleteTextures(1, &it->second.id);
            // erase hands back the next element, so the loop must not advance again here.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}
