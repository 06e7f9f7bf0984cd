// V4.h: Vector4 presets, component replacement and component-wise arithmetic.
#pragma once

#include <limits>

#include "platform/math/Vector4.h"

namespace V4 {

// Presets. A name made of n, z and p holds -1, 0 and +1 in component order (first letter
// varying slowest).
inline constexpr Vector4 O{0, 0, 0, 0};
// The neutral element of Mul and the neutral divisor of Div: Mul(v, I) and Div(v, I) both give v
// back. Being inline, each preset is one object shared by all sources that include this header.
inline constexpr Vector4 I{1, 1, 1, 1};
// True infinities rather than the lowest finite float, so this works as the start of a running
// component-wise maximum: any finite component replaces it. Multiplying it by a vector with a 0
// component gives NaN there, not 0.
inline constexpr Vector4 negInf{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
// The counterpart for a running minimum, the way V3::LisMinMax uses the Vector3 pair.
inline constexpr Vector4 posInf{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
// From here the presets count in base 3 with n, z, p as digits 0, 1, 2 and the last letter varying
// fastest, 81 in all. For example nzpn is 0*27 + 1*9 + 2*3 + 0 = 15, so it stands 15 places after
// nnnn. Keeping this order makes a wrong sign or a missing entry easy to spot.
inline constexpr Vector4 nnnn{-1, -1, -1, -1};
inline constexpr Vector4 nnnz{-1, -1, -1, 0};
inline constexpr Vector4 nnnp{-1, -1, -1, 1};
inline constexpr Vector4 nnzn{-1, -1, 0, -1};
inline constexpr Vector4 nnzz{-1, -1, 0, 0};
inline constexpr Vector4 nnzp{-1, -1, 0, 1};
inline constexpr Vector4 nnpn{-1, -1, 1, -1};
inline constexpr Vector4 nnpz{-1, -1, 1, 0};
inline constexpr Vector4 nnpp{-1, -1, 1, 1};
inline constexpr Vector4 nznn{-1, 0, -1, -1};
inline constexpr Vector4 nznz{-1, 0, -1, 0};
inline constexpr Vector4 nznp{-1, 0, -1, 1};
inline constexpr Vector4 nzzn{-1, 0, 0, -1};
inline constexpr Vector4 nzzz{-1, 0, 0, 0};
inline constexpr Vector4 nzzp{-1, 0, 0, 1};
inline constexpr Vector4 nzpn{-1, 0, 1, -1};
inline constexpr Vector4 nzpz{-1, 0, 1, 0};
inline constexpr Vector4 nzpp{-1, 0, 1, 1};
inline constexpr Vector4 npnn{-1, 1, -1, -1};
inline constexpr Vector4 npnz{-1, 1, -1, 0};
inline constexpr Vector4 npnp{-1, 1, -1, 1};
inline constexpr Vector4 npzn{-1, 1, 0, -1};
inline constexpr Vector4 npzz{-1, 1, 0, 0};
inline constexpr Vector4 npzp{-1, 1, 0, 1};
inline constexpr Vector4 nppn{-1, 1, 1, -1};
inline constexpr Vector4 nppz{-1, 1, 1, 0};
inline constexpr Vector4 nppp{-1, 1, 1, 1};
inline constexpr Vector4 znnn{0, -1, -1, -1};
inline constexpr Vector4 znnz{0, -1, -1, 0};
inline constexpr Vector4 znnp{0, -1, -1, 1};
inline constexpr Vector4 znzn{0, -1, 0, -1};
inline constexpr Vector4 znzz{0, -1, 0, 0};
inline constexpr Vector4 znzp{0, -1, 0, 1};
inline constexpr Vector4 znpn{0, -1, 1, -1};
inline constexpr Vector4 znpz{0, -1, 1, 0};
inline constexpr Vector4 znpp{0, -1, 1, 1};
inline constexpr Vector4 zznn{0, 0, -1, -1};
inline constexpr Vector4 zznz{0, 0, -1, 0};
inline constexpr Vector4 zznp{0, 0, -1, 1};
inline constexpr Vector4 zzzn{0, 0, 0, -1};
// The middle of the table, place 40 of 0 to 80; equal in value to O.
inline constexpr Vector4 zzzz{0, 0, 0, 0};
inline constexpr Vector4 zzzp{0, 0, 0, 1};
inline constexpr Vector4 zzpn{0, 0, 1, -1};
inline constexpr Vector4 zzpz{0, 0, 1, 0};
inline constexpr Vector4 zzpp{0, 0, 1, 1};
inline constexpr Vector4 zpnn{0, 1, -1, -1};
inline constexpr Vector4 zpnz{0, 1, -1, 0};
inline constexpr Vector4 zpnp{0, 1, -1, 1};
inline constexpr Vector4 zpzn{0, 1, 0, -1};
inline constexpr Vector4 zpzz{0, 1, 0, 0};
inline constexpr Vector4 zpzp{0, 1, 0, 1};
inline constexpr Vector4 zppn{0, 1, 1, -1};
inline constexpr Vector4 zppz{0, 1, 1, 0};
inline constexpr Vector4 zppp{0, 1, 1, 1};
inline constexpr Vector4 pnnn{1, -1, -1, -1};
inline constexpr Vector4 pnnz{1, -1, -1, 0};
inline constexpr Vector4 pnnp{1, -1, -1, 1};
inline constexpr Vector4 pnzn{1, -1, 0, -1};
inline constexpr Vector4 pnzz{1, -1, 0, 0};
inline constexpr Vector4 pnzp{1, -1, 0, 1};
inline constexpr Vector4 pnpn{1, -1, 1, -1};
inline constexpr Vector4 pnpz{1, -1, 1, 0};
inline constexpr Vector4 pnpp{1, -1, 1, 1};
inline constexpr Vector4 pznn{1, 0, -1, -1};
inline constexpr Vector4 pznz{1, 0, -1, 0};
inline constexpr Vector4 pznp{1, 0, -1, 1};
inline constexpr Vector4 pzzn{1, 0, 0, -1};
// Presets of 0 and 1 also serve as masks in Mul: Mul({5, 6, 7, 8}, pzzz) keeps x and gives {5, 0,
// 0, 0} for finite input.
inline constexpr Vector4 pzzz{1, 0, 0, 0};
inline constexpr Vector4 pzzp{1, 0, 0, 1};
inline constexpr Vector4 pzpn{1, 0, 1, -1};
inline constexpr Vector4 pzpz{1, 0, 1, 0};
inline constexpr Vector4 pzpp{1, 0, 1, 1};
inline constexpr Vector4 ppnn{1, 1, -1, -1};
inline constexpr Vector4 ppnz{1, 1, -1, 0};
inline constexpr Vector4 ppnp{1, 1, -1, 1};
inline constexpr Vector4 ppzn{1, 1, 0, -1};
inline constexpr Vector4 ppzz{1, 1, 0, 0};
inline constexpr Vector4 ppzp{1, 1, 0, 1};
inline constexpr Vector4 pppn{1, 1, 1, -1};
inline constexpr Vector4 pppz{1, 1, 1, 0};
// The last of the table, equal in value to I.
inline constexpr Vector4 pppp{1, 1, 1, 1};

/// A copy of v with the named components set.
constexpr Vector4 X(Vector4 v, float x) { return {x, v.y, v.z, v.w}; }
// v is taken by value, so the caller's vector stays as it was and only the returned copy carries
// the change.
constexpr Vector4 Y(Vector4 v, float y) { return {v.x, y, v.z, v.w}; }
constexpr Vector4 Z(Vector4 v, float z) { return {v.x, v.y, z, v.w}; }
constexpr Vector4 W(Vector4 v, float w) { return {v.x, v.y, v.z, w}; }
constexpr Vector4 Xy(Vector4 v, float x, float y) { return {x, y, v.z, v.w}; }
constexpr Vector4 Xz(Vector4 v, float x, float z) { return {x, v.y, z, v.w}; }
// The letters name the slots that are written, and the arguments follow in that order; the rest
// come from v. Xw({1, 2, 3, 4}, 9, 8) gives {9, 2, 3, 8}.
constexpr Vector4 Xw(Vector4 v, float x, float w) { return {x, v.y, v.z, w}; }
constexpr Vector4 Yz(Vector4 v, float y, float z) { return {v.x, y, z, v.w}; }
constexpr Vector4 Yw(Vector4 v, float y, float w) { return {v.x, y, v.z, w}; }
constexpr Vector4 Zw(Vector4 v, float z, float w) { return {v.x, v.y, z, w}; }
// With three slots replaced, only the unnamed one, here w, still comes from v.
constexpr Vector4 Xyz(Vector4 v, float x, float y, float z) { return {x, y, z, v.w}; }
constexpr Vector4 Xyw(Vector4 v, float x, float y, float w) { return {x, y, v.z, w}; }
constexpr Vector4 Xzw(Vector4 v, float x, float z, float w) { return {x, v.y, z, w}; }
constexpr Vector4 Yzw(Vector4 v, float y, float z, float w) { return {v.x, y, z, w}; }

/// Component-wise product and quotient.
constexpr Vector4 Mul(const Vector4& a, const Vector4& b) {
    // The products stay separate; a dot product would be their sum.
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
// Unlike IntDiv::Div, a zero divisor is not caught. With IEEE floats, {6, 1, 0, -1} over {2, 0, 0,
// 0} gives {3, inf, NaN, -inf} at run time, while in a constant expression a zero divisor does not
// compile.
constexpr Vector4 Div(const Vector4& a, const Vector4& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}

}  // namespace V4
