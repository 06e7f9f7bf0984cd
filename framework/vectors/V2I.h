// V2I.h: Vector2Int presets, component replacement and component-wise arithmetic.
#pragma once

#include "framework/vectors/IntDiv.h"
#include "framework/vectors/VectorFamily.h"
#include "platform/math/Vector2Int.h"

namespace V2I {

VECTOR_FAMILY_PRESETS_2(Vector2Int)
VECTOR_FAMILY_SETTERS_2(Vector2Int, int)
// The quotient is IntDiv::Div's: a zero divisor gives 0.
VECTOR_FAMILY_MUL_DIV(Vector2Int, int32_t, IntDiv::Div)

}  // namespace V2I
