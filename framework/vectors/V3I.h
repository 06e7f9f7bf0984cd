// V3I.h: Vector3Int presets, component replacement and component-wise arithmetic.
#pragma once

#include "framework/vectors/IntDiv.h"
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
inline constexpr Vector3Int nnn{-1, -1, -1};
inline constexpr Vector3Int nnz{-1, -1, 0};
inline constexpr Vector3Int nnp{-1, -1, 1};
inline constexpr Vector3Int nzn{-1, 0, -1};
inline constexpr Vector3Int nzz{-1, 0, 0};
inline constexpr Vector3Int nzp{-1, 0, 1};
inline constexpr Vector3Int npn{-1, 1, -1};
inline constexpr Vector3Int npz{-1, 1, 0};
inline constexpr Vector3Int npp{-1, 1, 1};
inline constexpr Vector3Int znn{0, -1, -1};
inline constexpr Vector3Int znz{0, -1, 0};
inline constexpr Vector3Int znp{0, -1, 1};
inline constexpr Vector3Int zzn{0, 0, -1};
inline constexpr Vector3Int zzz{0, 0, 0};
inline constexpr Vector3Int zzp{0, 0, 1};
inline constexpr Vector3Int zpn{0, 1, -1};
inline constexpr Vector3Int zpz{0, 1, 0};
inline constexpr Vector3Int zpp{0, 1, 1};
inline constexpr Vector3Int pnn{1, -1, -1};
inline constexpr Vector3Int pnz{1, -1, 0};
inline constexpr Vector3Int pnp{1, -1, 1};
inline constexpr Vector3Int pzn{1, 0, -1};
inline constexpr Vector3Int pzz{1, 0, 0};
inline constexpr Vector3Int pzp{1, 0, 1};
inline constexpr Vector3Int ppn{1, 1, -1};
inline constexpr Vector3Int ppz{1, 1, 0};
inline constexpr Vector3Int ppp{1, 1, 1};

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
