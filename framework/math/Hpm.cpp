// Hpm.cpp: ballistic launch formulas, evaluated in 32-bit floats in the order they are written.
#include "framework/math/Hpm.h"

#include <cmath>

#include "framework/math/M.h"
#include "platform/physics/Physics.h"

namespace {

float GravityY() { return Physics::Gravity().y; }

// Angle between v and its ground-plane projection, unsigned, in degrees.
float ElevationDeg(const Vector3& v) {
    float p = v.x * v.x + v.z * v.z;
    float l = v.x * v.x + v.y * v.y + v.z * v.z;
    float root = std::sqrt(l * p);
    if (root < 1e-15f) return 0;
    return std::acos(M::Clamp(p / root, -1.0f, 1.0f)) * M::RadDeg;
}

}  // namespace

namespace Hpm {

Vector3 Pnt(const Vector3& a, const Vector3& v0, float time) {
    float g = GravityY();
    return a + v0 * time + Vector3(0, 1, 0) * (g * time * time * 0.5f);
}

std::vector<Vector3> Pnts(const Vector3& a, const Vector3& v0, float time, int n) {
    std::vector<Vector3> pts;
    if (n < 0) return pts;
    pts.reserve(static_cast<std::size_t>(n) + 1);
    pts.push_back(a);
    for (int i = 1; i <= n; ++i)
        pts.push_back(Pnt(a, v0, static_cast<float>(i) * time / static_cast<float>(n)));
    return pts;
}

Vector3 H(const Vector3& a, const Vector3& b, float h, float& time, float& ang) {
    float g = GravityY();
    // The rise to the apex plus the fall from a.y + h down to b.y.
    time = std::sqrt(-2 * h / g) + std::sqrt(2 * (b.y - a.y - h) / g);
    float vy = std::sqrt(-2 * g * h);
    float s = g >= 0 ? 1.0f : -1.0f;  // the vertical part points against gravity
    Vector3 v0 = Vector3((b.x - a.x) / time, 0, (b.z - a.z) / time) + Vector3(0, 1, 0) * (vy * -s);
    ang = ElevationDeg(v0);
    return v0;
}

Vector3 H(const Vector3& a, const Vector3& b, float h) {
    float time = 0, ang = 0;
    return H(a, b, h, time, ang);
}

Vector3 Ang(const Vector3& a, const Vector3& b, float ang, float& time, float& h) {
    float g = GravityY();
    float dx = b.x - a.x, dz = b.z - a.z;
    float d = std::sqrt(dx * dx + dz * dz);
    float t = std::tan(ang * 0.017453292f);
    float dy = b.y - a.y;
    float s = std::sqrt(g * d * d / (2 * (dy - d * t)));  // ground-plane speed
    // The launch (0, t * s, s) turned so that +z points along the ground-plane direction to b;
    // a target straight above or below keeps +z, as a look rotation of a zero vector does.
    float fx = 0, fz = 1;
    if (d > 0) {
        fx = dx / d;
        fz = dz / d;
    }
    Vector3 v0(fx * s, t * s, fz * s);
    h = v0.y * -v0.y / (2 * g);
    time = std::sqrt(-2 * h / g) + std::sqrt(2 * (dy - h) / g);
    return v0;
}

Vector3 Ang(const Vector3& a, const Vector3& b, float ang) {
    float time = 0, h = 0;
    return Ang(a, b, ang, time, h);
}

float V0H(const Vector3& v0) { return v0.y * -v0.y / (2 * GravityY()); }

float V0Ang(const Vector3& v0) { return ElevationDeg(v0) * (v0.y >= 0 ? 1.0f : -1.0f); }

}  // namespace Hpm
