// V3I.h: Vector3Int presets, component replacement and component-wise arithmetic.
#pragma once

#include "framework/vectors/IntDiv.h"
#include "framework/vectors/VectorFamily.h"
#include "platform/math/Vector3Int.h"

namespace V3I {

VECTOR_FAMILY_PRESETS_3(Vector3Int)
VECTOR_FAMILY_SETTERS_3(Vector3Int, int)
// The quotient is IntDiv::Div's: a zero divisor gives 0.
VECTOR_FAMILY_MUL_DIV(Vector3Int, int32_t, IntDiv::Div)

}  // namespace V3I
