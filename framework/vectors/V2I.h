// V2I.h: Vector2Int presets, component replacement and component-wise arithmetic.
#pragma once

#include "framework/vectors/IntDiv.h"
#include "framework/vectors/SignPresets.h"
#include "platform/math/Vector2Int.h"

namespace V2I {

// Presets. A name made of n, z and p holds -1, 0 and +1 in component order.
inline constexpr Vector2Int l{-1, 0};
inline constexpr Vector2Int r{1, 0};
inline constexpr Vector2Int d{0, -1};
inline constexpr Vector2Int u{0, 1};
inline constexpr Vector2Int O{0, 0};
inline constexpr Vector2Int I{1, 1};
SIGN_PRESETS_2(Vector2Int)

/// A copy of v with the named components set.
constexpr Vector2Int X(Vector2Int v, int x) { return {x, v.y}; }
constexpr Vector2Int Y(Vector2Int v, int y) { return {v.x, y}; }

/// Component-wise product (wrapping) and quotient (see IntDiv::Div: a zero divisor gives 0).
constexpr Vector2Int Mul(const Vector2Int& a, const Vector2Int& b) {
    return {IntVectorMath::Mul(a.x, b.x), IntVectorMath::Mul(a.y, b.y)};
}
constexpr Vector2Int Div(const Vector2Int& a, const Vector2Int& b) {
    return {IntDiv::Div(a.x, b.x), IntDiv::Div(a.y, b.y)};
}

}  // namespace V2I
