// V3.h: Vector3 presets, component replacement, component-wise arithmetic and geometry.
#pragma once

#include <span>
#include <vector>

#include "framework/vectors/VectorFamily.h"
#include "platform/math/Vector3.h"

/// Angles in degrees unless a parameter says radians. Everything is allocation-free.
namespace V3 {

VECTOR_FAMILY_PRESETS_3(Vector3)
VECTOR_FAMILY_INFINITIES(Vector3)
VECTOR_FAMILY_SETTERS_3(Vector3, float)
VECTOR_FAMILY_MUL_DIV(Vector3, float, MathOps::Div<float>)

/// Component-wise product of all elements; the zero vector for none.
Vector3 Mul(std::span<const Vector3> arr);

inline float Dis(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); }
inline float Mag(const Vector3& v) { return v.Magnitude(); }
constexpr float Dot(const Vector3& lhs, const Vector3& rhs) { return Vector3::Dot(lhs, rhs); }
constexpr Vector3 Cross(const Vector3& a, const Vector3& b) { return Vector3::Cross(a, b); }
constexpr Vector3 Min(const Vector3& a, const Vector3& b) { return Vector3::Min(a, b); }
constexpr Vector3 Max(const Vector3& a, const Vector3& b) { return Vector3::Max(a, b); }
/// Each component of v between the same components of a and b (either order, inclusive).
bool IsBet(const Vector3& v, const Vector3& a, const Vector3& b);
/// Per component: a's when v's is below it, else the smaller of v's and b's.
Vector3 Clamp(const Vector3& v, const Vector3& a, const Vector3& b);
/// v scaled to length d when longer than d.
inline Vector3 ClampMag(const Vector3& v, float d) { return Vector3::ClampMagnitude(v, d); }
/// Unsigned angle; 0 when either vector is (nearly) zero.
inline float Ang(const Vector3& a, const Vector3& b) { return Vector3::Angle(a, b); }
/// Ang(a, b), negative when Cross(a, b) points away from axis.
inline float SignAng(const Vector3& a, const Vector3& b, const Vector3& axis) {
    return Vector3::SignedAngle(a, b, axis);
}
constexpr Vector3 UnLerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return UnLerp(a, b, t < 0 ? 0.0f : (t > 1 ? 1.0f : t));
}
/// The point at t of the Bezier curve with arr as control points (M::DegLerp per component);
/// the zero vector for none.
Vector3 DegLerp(float t, std::span<const Vector3> arr);
/// One step of at most d towards b; a negative d moves away.
Vector3 Move(const Vector3& a, const Vector3& b, float d);
/// Unit vector, or zero when the length is not above 1e-5.
inline Vector3 Nor(const Vector3& v) { return v.Normalized(); }
/// Component of v along onNor; zero when onNor has (next to) no length.
Vector3 Project(const Vector3& v, const Vector3& onNor);
/// v without its component along plnNor.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plnNor);
constexpr Vector3 Reflect(const Vector3& inDir, const Vector3& inNor) {
    return inDir - inNor * (2 * Dot(inDir, inNor));
}
/// Gram-Schmidt: nor normalised, tangent made orthogonal to it and normalised. A degenerate
/// input (zero, or parallel to an earlier vector) becomes some unit vector orthogonal to the
/// earlier ones, so the result is always an orthonormal set.
void OrthoNor(Vector3& nor, Vector3& tangent);
/// The same, with binor made orthogonal to both and normalised.
void OrthoNor(Vector3& nor, Vector3& tangent, Vector3& binor);
/// a turned toward b by at most maxRadD radians (a negative value turns away, at most until
/// opposite), its length moved toward b's by at most maxMagD.
Vector3 Rot(const Vector3& a, const Vector3& b, float maxRadD, float maxMagD);
/// Spherical interpolation of directions with linear interpolation of length, t clamped.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
/// The same without the clamp (extrapolates along the great circle).
Vector3 UnSlerp(const Vector3& a, const Vector3& b, float t);
/// Component-wise bounds of the points; an empty list leaves min and max untouched.
void LisMinMax(const std::vector<Vector3>& lis, Vector3& min, Vector3& max);

}  // namespace V3
