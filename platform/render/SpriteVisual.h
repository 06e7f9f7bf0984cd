// SpriteVisual.h: draws a sprite as a textured quad in the world.
#pragma once

#include <memory>

#include "platform/core/Setting.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// Draws a sprite at its transform: one world unit per PixelsPerUnit pixels, placed by the
/// sprite's pivot, tinted by the colour (multiplied with the material colour). Starts with the
/// process-wide "Sprite" material, shared by every sprite renderer until one asks for
/// its own. Accessors named like types (Sprite, Color) use Get/Set.
class SpriteVisual : public Renderer {
public:
    SpriteVisual();

    /// nullptr draws nothing.
    const std::shared_ptr<::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<::Sprite> sprite) { sprite_ = std::move(sprite); }
    const ::Color& GetColor() const { return color_; }
    void SetColor(const ::Color& c) { color_ = c; }
    Setting<bool> FlipX{false};
    Setting<bool> FlipY{false};

    ::Bounds LocalBounds() const override;

    /// The material new sprite renderers start with.
    static const MaterialPtr& DefaultMaterial();

private:
    std::shared_ptr<::Sprite> sprite_;
    ::Color color_ = ::Color::White();
};
