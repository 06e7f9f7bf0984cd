// V2.h: Vector2 presets, component replacement and component-wise arithmetic.
#pragma once

#include <limits>

#include "framework/vectors/SignPresets.h"
#include "platform/math/Vector2.h"

namespace V2 {

// Presets. A name made of n, z and p holds -1, 0 and +1 in component order.
inline constexpr Vector2 l{-1, 0};
inline constexpr Vector2 r{1, 0};
inline constexpr Vector2 d{0, -1};
inline constexpr Vector2 u{0, 1};
inline constexpr Vector2 O{0, 0};
inline constexpr Vector2 I{1, 1};
inline constexpr Vector2 negInf{-std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()};
inline constexpr Vector2 posInf{std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::infinity()};
SIGN_PRESETS_2(Vector2)

/// A copy of v with the named components set.
constexpr Vector2 X(Vector2 v, float x) { return {x, v.y}; }
constexpr Vector2 Y(Vector2 v, float y) { return {v.x, y}; }

/// Component-wise product and quotient.
constexpr Vector2 Mul(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 Div(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }

}  // namespace V2
