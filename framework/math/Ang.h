// Ang.h: angles in degrees on a circle: shortest turns, wrap-around stepping, arcs and headings.
#pragma once

#include "framework/math/M.h"
#include "platform/math/Vector3.h"

namespace Ang {

/// Signed shortest turn from a to b, in (-180, 180].
inline float Dis(float a, float b) {
    float r = M::Rep(b - a, 360);
    return r > 180 ? r - 360 : r;
}
/// The short way round; the result is not wrapped.
inline float Lerp(float a, float b, float t) { return a + Dis(a, b) * M::Clamp01(t); }
/// One step of at most d the short way round; b itself once within reach.
inline float Move(float a, float b, float d) {
    float c = Dis(a, b);
    if (-d < c && c < d) return b;
    return M::Move(a, a + c, d);
}
/// The copy of f within one turn of a, in the direction cw (true: increasing angles).
inline float Rep(float f, float a = 0, bool cw = true) {
    return cw ? M::Rep(f, a, a + 360) : M::Rep(f, a, a - 360);
}
/// b lies less than half a turn from a in direction cw.
inline bool IsNear(float a, float b, bool cw = true) { return std::fabs(Rep(b, a, cw) - a) < 180; }
/// Interpolation in the given direction.
inline float Lerp(float a, float b, float t, bool cw) { return M::Lerp(a, Rep(b, a, cw), t); }
inline float Move(float a, float b, float d, bool cw) { return M::Move(a, Rep(b, a, cw), d); }
/// Whether f lies on the shorter arc between a and b: end points included when that arc runs in
/// direction cw from a, excluded otherwise.
bool IsBet(float f, float a, float b, bool cw);
/// Whether f lies on the shorter arc between a and b, end points included; for a half turn, the
/// arc that runs upwards from a.
bool IsBet(float f, float a, float b);
/// f clamped to the shorter arc between a and b; the result lies in [lo, lo + 360], so an angle
/// outside the arc comes back as its upper end.
float Clamp(float f, float a, float b);
/// Mathematical angle (counter-clockwise from +x) to the engine's yaw (0 along +z, clockwise seen
/// from above) when isHeading; always wrapped to [0, 360].
inline float HeadingOrMath(float ang, bool isHeading) {
    if (isHeading) ang = 540 - M::Rep(ang + 90, 0, 360);
    return M::Rep(ang, 0, 360);
}
/// Angle of the ground-plane direction from a to b.
inline float LookDown(const Vector3& a, const Vector3& b, bool isHeading = true) {
    return HeadingOrMath(M::Atan2(b.z - a.z, b.x - a.x), isHeading);
}
/// Angle of the direction from a to b in the x-y plane.
inline float LookForward(const Vector3& a, const Vector3& b, bool isHeading = true) {
    return HeadingOrMath(M::Atan2(b.y - a.y, b.x - a.x), isHeading);
}
/// The point at angle ang on the ground-plane circle of radius r.
inline Vector3 V3(float r, float ang) { return Vector3(r * M::Cos(ang), r * 0, r * M::Sin(ang)); }

}  // namespace Ang
