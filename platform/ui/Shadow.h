// Shadow.h: a drop shadow drawn under the graphic on the same object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Setting.h"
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

    Setting<::Color> EffectColor{{0, 0, 0, 0.5f}};
    Setting<Vector2> EffectDistance{{1, -1}};
    Setting<bool> UseGraphicAlpha{true};
};

}  // namespace UI
