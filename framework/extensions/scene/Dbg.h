// Dbg.h: debug lines collected for a debug overlay to draw (lines, rays, curves, wire shapes).
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/DebugLines.h"

/// A colour of (0, 0, 0, 0) means opaque black throughout. Durations are seconds of unscaled
/// time, so lines outlast a paused game only as long as asked. Each call appends to the engine's
/// one list (DebugLines: amortised, no other allocation), which drops a line at the end of the
/// frame in which its time has passed, so a line of dur 0 lives through its frame.
namespace Dbg {

void Line(const Vector3& a, const Vector3& b, const Color& col = Color(), float dur = 0);
/// From a to a + dir.
void Ray(const Vector3& a, const Vector3& dir, const Color& col = Color(), float dur = 0);
/// Lines between consecutive points in col; with isShowPnt a Sphere of radius r in col2 at
/// every point.
void Curve(const std::vector<Vector3>& pnts, const Color& col = Color(), float dur = 0,
           bool isShowPnt = false, float r = 0.1f, const Color& col2 = Color());
/// Three circles of radius r about pos, in the planes x = pos.x, z = pos.z and y = pos.y, each of
/// 10 segments of 36 degrees (30 lines).
void Sphere(const Vector3& pos, float r, const Color& col = Color(), float dur = 0);
/// The circles at y = pos.y +- h / 2 (10 segments each) and 10 vertical lines at the segment
/// corners (30 lines).
void Cylinder(const Vector3& pos, float r, float h, const Color& col = Color(), float dur = 0);
/// The 12 edges of the box of size `size` centred on pos.
void Cube(const Vector3& pos, const Vector3& size, const Color& col = Color(), float dur = 0);

/// The lines being shown, in drawing order. Valid until the next Dbg call or frame end.
const std::vector<DebugLine>& Lines();
void Clear();

}  // namespace Dbg
