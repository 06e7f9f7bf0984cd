// RawImage.h: a texture drawn directly in an interface element.
#pragma once

#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace UI {

/// Draws a whole texture (or the UvRect part of it, in 0..1 texture coordinates) over the
/// element's rectangle; a plain colour without a texture.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void Texture(std::shared_ptr<Texture2D> tex) { texture_ = std::move(tex); }
    const ::Rect& UvRect() const { return uv_; }
    void UvRect(const ::Rect& uv) { uv_ = uv; }

private:
    std::shared_ptr<Texture2D> texture_;
    ::Rect uv_{0, 0, 1, 1};
};

}  // namespace UI
