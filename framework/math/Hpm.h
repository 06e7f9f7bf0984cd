// Hpm.h: ballistic launches under the physics gravity: path points and launch velocities.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"

/// Units: world units, seconds, degrees. g below is the y component of the physics gravity
/// (negative when it points down); unreachable launches come out as NaN components.
namespace Hpm {

/// Position after `time` of a body thrown from a with velocity v0.
Vector3 Pnt(const Vector3& a, const Vector3& v0, float time);
/// n + 1 points: a, then Pnt(a, v0, i * time / n) for i = 1 .. n; empty for negative n.
std::vector<Vector3> Pnts(const Vector3& a, const Vector3& v0, float time, int n);
/// Launch velocity from a that rises h above a and comes down through b; also the flight time
/// and the elevation angle in degrees.
Vector3 H(const Vector3& a, const Vector3& b, float h, float& time, float& ang);
Vector3 H(const Vector3& a, const Vector3& b, float h);
/// Launch velocity from a at elevation ang (degrees) that passes through b; also the flight time
/// and the apex height above a.
Vector3 Ang(const Vector3& a, const Vector3& b, float ang, float& time, float& h);
Vector3 Ang(const Vector3& a, const Vector3& b, float ang);
/// Apex height above the launch point.
float V0H(const Vector3& v0);
/// Signed elevation angle of v0 in degrees (negative when it points down).
float V0Ang(const Vector3& v0);

}  // namespace Hpm
