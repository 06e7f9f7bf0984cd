// Sprite.h: a rectangle of a texture with a pivot and nine-slice border, drawn by 2D renderers.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/PixelTexture.h"

/// A region of a texture. The rectangle is in texture pixels from the bottom-left and may use
/// fractions (a rectangle between pixel centres blends the pixels smoothly). The pivot is
/// normalised within the rectangle ((0.5, 0.5) is the centre); the border is in pixels, ordered
/// left, bottom, right, top. Shared through std::shared_ptr; immutable once created.
class Sprite {
public:
    /// Throws MissingReferenceError without a texture, and ContentError for a rectangle that
    /// is empty or reaches outside the texture, a non-positive pixelsPerUnit, or a negative
    /// border or one wider than the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<PixelTexture> texture, const ::Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f),
                                          float pixelsPerUnit = 100,
                                          const Vector4& border = Vector4::Zero());

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<PixelTexture>& Texture() const { return texture_; }
    /// Named GetRect because a member called Rect would hide the type.
    const ::Rect& GetRect() const { return rect_; }
    /// Normalised within the rectangle.
    const Vector2& Pivot() const { return pivot_; }
    /// The pivot in pixels from the rectangle's bottom-left.
    Vector2 PivotPixels() const { return Vector2(pivot_.x * rect_.width, pivot_.y * rect_.height); }
    /// Left, bottom, right, top in pixels.
    const Vector4& Border() const { return border_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// The box the sprite covers in its renderer's local units (z size 0), relative to the pivot.
    ::Bounds LocalBounds() const;

private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<PixelTexture> texture_;
    ::Rect rect_;
    Vector2 pivot_;
    Vector4 border_;
    float pixelsPerUnit_ = 100;
};
