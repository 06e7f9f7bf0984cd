// Image.h: a sprite drawn in an interface element, plain, nine-sliced, tiled or partly filled.
#pragma once

#include <memory>

#include "platform/core/Setting.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace UI {

/// Draws its sprite (or a plain colour without one) over the element's rectangle. Filled
/// images show the FillAmount fraction of the sprite: horizontally or vertically from the fill
/// origin, or as a radial wedge. Accessors named like types (Sprite) use Get/Set.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Where a fill starts: for Horizontal 0 = left, 1 = right; for Vertical 0 = bottom, 1 = top;
    /// for radial fills 0..3 = bottom, right, top, left (edges or corners per method).
    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<::Sprite> sprite) { sprite_ = std::move(sprite); }
    Setting<Type> ImageType{Type::Simple};
    Setting<FillMethod> Method{FillMethod::Radial360};
    /// 0..1; values outside are clamped, NaN reads as 0.
    float FillAmount() const { return fill_; }
    void FillAmount(float amount);
    int FillOrigin() const { return origin_; }
    /// 0..3 (0..1 for linear fills); others throw ContentError.
    void FillOrigin(int origin);
    Setting<bool> FillClockwise{true};
    /// Sliced images: draw the centre part (false leaves a frame).
    Setting<bool> FillCenter{true};
    /// Keeps the sprite's aspect ratio inside the rectangle.
    Setting<bool> PreserveAspect{false};

    /// Sizes the element to the sprite's pixel size (no change without a sprite).
    void SetNativeSize();

private:
    std::shared_ptr<::Sprite> sprite_;
    float fill_ = 1;
    int origin_ = 0;
};

}  // namespace UI
