// Sprite.cpp: validation of sprite regions.
#include "platform/render/Sprite.h"

#include <string>

#include "platform/base/Errors.h"

// Checks a texture region before building a sprite from it, and derives the sprite's local box
// from its size, pivot and scale. Create is the only way to obtain a sprite, so LocalBounds can
// divide by pixelsPerUnit_ without a test of its own.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<PixelTexture> texture, const ::Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit,
                                       const Vector4& border) {
    if (!texture) throw MissingReferenceError("a sprite needs a texture");
    // Reads the texture, so it must come after the null check and run before the pointer is moved
    // into the sprite.
    auto describe = [&] {
        return "sprite rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) +
               ", " + std::to_string(rect.width) + ", " + std::to_string(rect.height) +
               ") on the " + std::to_string(texture->Width()) + "x" +
               std::to_string(texture->Height()) + " texture \"" + texture->Name() + "\"";
    };
    // Written as a negated test so that NaN sizes are refused too.
    if (!(rect.width > 0 && rect.height > 0)) throw ContentError(describe() + " is empty");
    if (!(rect.x >= 0 && rect.y >= 0 && rect.XMax() <= float(texture->Width()) &&
          rect.YMax() <= float(texture->Height())))
        throw ContentError(describe() + " reaches outside the texture");
    if (!(pixelsPerUnit > 0)) throw ContentError("sprite pixels per unit must be positive");
    // Opposite borders may meet but not overlap: on a width of 10, left 5 and right 5 pass, 6 and
    // 5 throw.
    if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0) ||
        border.x + border.z > rect.width || border.y + border.w > rect.height)
        throw ContentError("sprite border must be non-negative and fit inside the " + describe());
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->texture_ = std::move(texture);
    // Reads through the member because the parameter has been moved from.
    s->name_ = s->texture_->Name();
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->border_ = border;
    return s;
}

::Bounds Sprite::LocalBounds() const {
    Vector2 size = rect_.Size() / pixelsPerUnit_;
    // The box is relative to the pivot: 200 x 100 pixels at 100 per unit give size (2, 1), so
    // pivot (0, 0) puts the centre at (1, 0.5) and pivot (0.5, 0.5) at the origin.
    Vector2 centre = (Vector2(0.5f, 0.5f) - pivot_) * size;
    return ::Bounds(Vector3(centre.x, centre.y, 0), Vector3(size.x, size.y, 0));
}
