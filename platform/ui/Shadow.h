// Shadow.h: a drop shadow drawn under the graphic on the same object.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace UI {

/// Draws the graphic of its object again, offset by EffectDistance (canvas units; (1, -1) is
/// down-right) in EffectColor, underneath it. With UseGraphicAlpha the shadow's alpha is also
/// multiplied by the graphic's.
class Shadow : public Behaviour {
public:
    Shadow() = default;
    Shadow(const Shadow&) = default;

    const ::Color& EffectColor() const { return color_; }
    void EffectColor(const ::Color& c) { color_ = c; }
    const Vector2& EffectDistance() const { return distance_; }
    void EffectDistance(const Vector2& d) { distance_ = d; }
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void UseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

private:
    ::Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace UI
