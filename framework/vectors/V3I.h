// V3I.h: Vector3Int presets, component replacement and component-wise arithmetic.
#pragma once

#include "framework/vectors/IntDiv.h"
#include "framework/vectors/SignPresets.h"
#include "platform/math/Vector3Int.h"

namespace V3I {

// Presets. A name made of n, z and p holds -1, 0 and +1 in component order (first letter
// varying slowest).
inline constexpr Vector3Int l{-1, 0, 0};
inline constexpr Vector3Int r{1, 0, 0};
inline constexpr Vector3Int d{0, -1, 0};
inline constexpr Vector3Int u{0, 1, 0};
inline constexpr Vector3Int b{0, 0, -1};
inline constexpr Vector3Int f{0, 0, 1};
inline constexpr Vector3Int O{0, 0, 0};
inline constexpr Vector3Int I{1, 1, 1};
SIGN_PRESETS_3(Vector3Int)

/// A copy of v with the named components set.
constexpr Vector3Int X(Vector3Int v, int x) { return {x, v.y, v.z}; }
constexpr Vector3Int Y(Vector3Int v, int y) { return {v.x, y, v.z}; }
constexpr Vector3Int Z(Vector3Int v, int z) { return {v.x, v.y, z}; }
constexpr Vector3Int Xy(Vector3Int v, int x, int y) { return {x, y, v.z}; }
constexpr Vector3Int Xz(Vector3Int v, int x, int z) { return {x, v.y, z}; }
constexpr Vector3Int Yz(Vector3Int v, int y, int z) { return {v.x, y, z}; }

/// Component-wise product (wrapping) and quotient (see IntDiv::Div: a zero divisor gives 0).
constexpr Vector3Int Mul(const Vector3Int& a, const Vector3Int& b) {
    return {IntVectorMath::Mul(a.x, b.x), IntVectorMath::Mul(a.y, b.y),
            IntVectorMath::Mul(a.z, b.z)};
}
constexpr Vector3Int Div(const Vector3Int& a, const Vector3Int& b) {
    return {IntDiv::Div(a.x, b.x), IntDiv::Div(a.y, b.y), IntDiv::Div(a.z, b.z)};
}

}  // namespace V3I
