// TextureImage.h: a texture drawn directly in an interface element.
#pragma once

#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/PixelTexture.h"
#include "platform/ui/Graphic.h"

namespace UI {

/// Draws a whole texture (or the UvRect part of it, in 0..1 texture coordinates) over the
/// element's rectangle; a plain colour without a texture.
class TextureImage : public Graphic {
public:
    TextureImage() = default;
    TextureImage(const TextureImage&) = default;

    const std::shared_ptr<PixelTexture>& Texture() const { return texture_; }
    void Texture(std::shared_ptr<PixelTexture> tex) { texture_ = std::move(tex); }
    const ::Rect& UvRect() const { return uv_; }
    void UvRect(const ::Rect& uv) { uv_ = uv; }

private:
    std::shared_ptr<PixelTexture> texture_;
    ::Rect uv_{0, 0, 1, 1};
};

}  // namespace UI
