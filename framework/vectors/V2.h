// V2.h: Vector2 presets, component replacement and component-wise arithmetic.
#pragma once

#include "framework/vectors/VectorFamily.h"
#include "platform/math/Vector2.h"

namespace V2 {

VECTOR_FAMILY_PRESETS_2(Vector2)
VECTOR_FAMILY_INFINITIES(Vector2)
VECTOR_FAMILY_SETTERS_2(Vector2, float)
VECTOR_FAMILY_MUL_DIV(Vector2, float, MathOps::Div<float>)

}  // namespace V2
