// Dbg.cpp: the wire shapes, as lines of the engine's debug line list.
#include "framework/extensions/scene/Dbg.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/DebugLines.h"

namespace {

constexpr int kSegments = 10;
constexpr float kStep = 2 * 3.14159265358979f / kSegments;  // 36 degrees

void Add(const Vector3& a, const Vector3& b, const Color& col, float dur) {
    Color c = col == Color() ? Color::Black() : col;
    DebugLines::Add({a, b, c, Time::UnscaledTime() + (dur > 0 ? dur : 0)});
}

/// A circle of kSegments segments about centre, in the plane spanned by the unit axes u and v.
void Circle(const Vector3& centre, const Vector3& u, const Vector3& v, float r, const Color& col,
            float dur) {
    for (int i = 0; i < kSegments; ++i) {
        float a0 = kStep * float(i), a1 = kStep * float(i + 1);
        Add(centre + (u * std::cos(a0) + v * std::sin(a0)) * r,
            centre + (u * std::cos(a1) + v * std::sin(a1)) * r, col, dur);
    }
}

}  // namespace

namespace Dbg {

void Line(const Vector3& a, const Vector3& b, const Color& col, float dur) { Add(a, b, col, dur); }

void Ray(const Vector3& a, const Vector3& dir, const Color& col, float dur) {
    Add(a, a + dir, col, dur);
}

void Curve(const std::vector<Vector3>& pnts, const Color& col, float dur, bool isShowPnt, float r,
           const Color& col2) {
    for (std::size_t i = 1; i < pnts.size(); ++i) Add(pnts[i - 1], pnts[i], col, dur);
    if (isShowPnt)
        for (const Vector3& p : pnts) Sphere(p, r, col2, dur);
}

void Sphere(const Vector3& pos, float r, const Color& col, float dur) {
    Circle(pos, Vector3::Up(), Vector3::Forward(), r, col, dur);     // plane x = pos.x
    Circle(pos, Vector3::Right(), Vector3::Up(), r, col, dur);       // plane z = pos.z
    Circle(pos, Vector3::Right(), Vector3::Forward(), r, col, dur);  // plane y = pos.y
}

void Cylinder(const Vector3& pos, float r, float h, const Color& col, float dur) {
    Vector3 top = pos + Vector3::Up() * (h / 2), bottom = pos - Vector3::Up() * (h / 2);
    Circle(top, Vector3::Right(), Vector3::Forward(), r, col, dur);
    Circle(bottom, Vector3::Right(), Vector3::Forward(), r, col, dur);
    for (int i = 0; i < kSegments; ++i) {
        float a = kStep * float(i);
        Vector3 off(std::cos(a) * r, 0, std::sin(a) * r);
        Add(bottom + off, top + off, col, dur);
    }
}

void Cube(const Vector3& pos, const Vector3& size, const Color& col, float dur) {
    Vector3 h = size * 0.5f;
    auto corner = [&](int i) {
        return pos + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    };
    // Corners differing in exactly one bit share an edge: 12 pairs.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) Add(corner(i), corner(i | bit), col, dur);
}

const std::vector<DebugLine>& Lines() { return DebugLines::All(); }

void Clear() { DebugLines::Clear(); }

}  // namespace Dbg
