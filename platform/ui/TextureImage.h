// TextureImage.h: a texture drawn directly in an interface element.
#pragma once

#include <memory>

#include "platform/core/Setting.h"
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

    Setting<std::shared_ptr<PixelTexture>> Texture;
    Setting<::Rect> UvRect{{0, 0, 1, 1}};
};

}  // namespace UI
