// Crv.h: Bezier points, Catmull-Rom splines, polyline length and even resampling.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace Crv {

/// Quadratic Bezier point; t is clamped to [0, 1].
Vector3 QuadraticCurve(const Vector3& a, const Vector3& b, const Vector3& c, float t);
/// Cubic Bezier point; t is clamped to [0, 1].
Vector3 CubicCurve(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t);
/// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
Vector3 GetCatmullRomPosition(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                              const Vector3& p3, float t);
/// One segment: p1 when isStaIn, the points at t = i / smt for i = 1 .. smt - 1, p2 when isEndIn.
std::vector<Vector3> CatmullRomSpline(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, int smt, bool isStaIn = true,
                                      bool isEndIn = true);
/// A spline through pnts with smt steps per segment. Closed (isLoop): one segment per point,
/// through every point, ending on the first. Open: from the second point to the next-to-last
/// (fewer than four points give nothing). With spc above 0.01 the result is resampled by
/// PntsSameDisBetPnts(result, spc).
std::vector<Vector3> CatmullRomSpline(const std::vector<Vector3>& pnts, int smt = 5, float spc = -1,
                                      bool isLoop = true);
/// Total length of the polyline (0 for fewer than two points).
float PntsDis(const std::vector<Vector3>& pnts);
/// The first point, then steps of length dis toward each following point in turn (the step
/// restarts at every vertex, so corners are cut by up to dis), then the last point. dis must be
/// a positive number, and the result at most kMaxSamples long (ContentError otherwise); where
/// floats cannot resolve a step of dis any more the stepping toward that point stops.
std::vector<Vector3> PntsSameDisBetPnts(const std::vector<Vector3>& pnts, float dis);

inline constexpr double kMaxSamples = 10'000'000;

}  // namespace Crv
