// V4.h: Vector4 presets, component replacement and component-wise arithmetic.
#pragma once

#include <limits>

#include "framework/vectors/SignPresets.h"
#include "platform/math/Vector4.h"

namespace V4 {

// Presets. A name made of n, z and p holds -1, 0 and +1 in component order (first letter
// varying slowest).
inline constexpr Vector4 O{0, 0, 0, 0};
inline constexpr Vector4 I{1, 1, 1, 1};
inline constexpr Vector4 negInf{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
inline constexpr Vector4 posInf{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
SIGN_PRESETS_4(Vector4)

/// A copy of v with the named components set.
constexpr Vector4 X(Vector4 v, float x) { return {x, v.y, v.z, v.w}; }
constexpr Vector4 Y(Vector4 v, float y) { return {v.x, y, v.z, v.w}; }
constexpr Vector4 Z(Vector4 v, float z) { return {v.x, v.y, z, v.w}; }
constexpr Vector4 W(Vector4 v, float w) { return {v.x, v.y, v.z, w}; }
constexpr Vector4 Xy(Vector4 v, float x, float y) { return {x, y, v.z, v.w}; }
constexpr Vector4 Xz(Vector4 v, float x, float z) { return {x, v.y, z, v.w}; }
constexpr Vector4 Xw(Vector4 v, float x, float w) { return {x, v.y, v.z, w}; }
constexpr Vector4 Yz(Vector4 v, float y, float z) { return {v.x, y, z, v.w}; }
constexpr Vector4 Yw(Vector4 v, float y, float w) { return {v.x, y, v.z, w}; }
constexpr Vector4 Zw(Vector4 v, float z, float w) { return {v.x, v.y, z, w}; }
constexpr Vector4 Xyz(Vector4 v, float x, float y, float z) { return {x, y, z, v.w}; }
constexpr Vector4 Xyw(Vector4 v, float x, float y, float w) { return {x, y, v.z, w}; }
constexpr Vector4 Xzw(Vector4 v, float x, float z, float w) { return {x, v.y, z, w}; }
constexpr Vector4 Yzw(Vector4 v, float y, float z, float w) { return {v.x, y, z, w}; }

/// Component-wise product and quotient.
constexpr Vector4 Mul(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
constexpr Vector4 Div(const Vector4& a, const Vector4& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}

}  // namespace V4
