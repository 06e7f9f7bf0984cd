// GlTextureCache.h: GPU copies of pixel textures, uploaded on first use and on every change.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/backend/gl/GlObjectOwner.h"

class PixelTexture;

/// Owns the context's texture objects: one per PixelTexture drawn, re-uploaded when its
/// revision changes, plus the plain white texture that stands for "no texture".
class GlTextureCache : GlObjectOwner {
public:
    using GlObjectOwner::GlObjectOwner;
    ~GlTextureCache();

    /// Makes the 1x1 white texture (once the entry points are loaded).
    void CreateWhite();
    unsigned White() const { return white_; }
    /// The frame that the textures asked for from now on are used in.
    void BeginFrame(std::int64_t frame) { frame_ = frame; }
    /// The texture object for `tex`, uploaded if it is new or changed since; White() for none
    /// or an empty one.
    unsigned For(const std::shared_ptr<PixelTexture>& tex);
    /// Frees the copies of textures that are gone or were not drawn for `idleFrames`.
    void ReleaseUnused(std::int64_t idleFrames);

private:
    struct Entry {
        std::weak_ptr<PixelTexture> source;
        std::uint64_t revision = 0;
        unsigned id = 0;
        std::int64_t lastUsed = 0;
    };
    void Upload(const PixelTexture& tex, unsigned id);

    std::unordered_map<const PixelTexture*, Entry> textures_;
    unsigned white_ = 0;
    std::int64_t frame_ = 0;
};
