// Q.h: short names for rotations, with the angle, normalisation and stepping rules of the game.
#pragma once

#include <cmath>

#include "framework/math/M.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

/// Angles in degrees; the Euler convention is the engine's (see Quaternion).
namespace Q {

/// The identity rotation.
inline constexpr Quaternion O{0, 0, 0, 1};

inline Quaternion Euler(const Vector3& euler) { return Quaternion::Euler(euler); }
inline Quaternion Euler(float x, float y, float z) { return Quaternion::Euler(x, y, z); }
inline Quaternion AngAxis(float angle, const Vector3& axis) {
    return Quaternion::AngleAxis(angle, axis);
}
/// Turns +z onto fwd, keeping +y as near to up as possible.
inline Quaternion LookRot(const Vector3& fwd) { return Quaternion::LookRotation(fwd); }
inline Quaternion LookRot(const Vector3& fwd, const Vector3& up) {
    return Quaternion::LookRotation(fwd, up);
}
inline Quaternion FromToRot(const Vector3& fromDir, const Vector3& toDir) {
    return Quaternion::FromToRotation(fromDir, toDir);
}
inline Quaternion Inv(const Quaternion& rot) { return Quaternion::Inverse(rot); }
constexpr float Dot(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b); }
/// The angle between two rotations; 0 within the 0.999999 dot threshold (q and -q included).
inline float Ang(const Quaternion& a, const Quaternion& b) {
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : 2 * std::acos(d) * M::RadDeg;
}
/// q divided by its length; the identity when the length is below M::Epsilon.
inline Quaternion Nor(const Quaternion& q) {
    float len = std::sqrt(Dot(q, q));
    if (len < M::Epsilon) return O;
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::Lerp(a, b, t);
}
inline Quaternion UnLerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::LerpUnclamped(a, b, t);
}
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::Slerp(a, b, t);
}
inline Quaternion UnSlerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
/// a turned toward b by at most d degrees; b itself once within the dot threshold.
inline Quaternion Rot(const Quaternion& a, const Quaternion& b, float d) {
    float angle = Ang(a, b);
    if (std::fmin(std::fabs(Dot(a, b)), 1.0f) > 0.999999f || angle == 0) return b;
    return UnSlerp(a, b, std::fmin(1.0f, d / angle));
}

}  // namespace Q
