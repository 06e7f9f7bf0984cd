// WorldShape.cpp: ray and overlap tests for oriented boxes and spheres.
#include "platform/physics/WorldShape.h"

#include <cmath>
#include <limits>

namespace {

// The factories use this to set `valid`; one NaN or infinite component is enough to fail.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The box's frame: offsets of p from the centre along each axis.
Vector3 ToLocal(const WorldShape& b, const Vector3& p) {
    // Plain dot products give coordinates only because the axes are unit length and mutually
    // perpendicular.
    Vector3 d = p - b.center;
    return {Vector3::Dot(d, b.axis[0]), Vector3::Dot(d, b.axis[1]), Vector3::Dot(d, b.axis[2])};
}

// NaN fails both comparisons and is returned unchanged.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Compares squared lengths to avoid a square root. Radii 1 and 2 with centres 3 apart give 9 <= 9,
// so touching counts.
bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() <= r * r;
}

// A sphere centre inside the box is its own closest point, so the distance is 0 and the test
// passes even for radius 0.
bool SphereBox(const WorldShape& s, const WorldShape& b) {
    return (b.ClosestPoint(s.center) - s.center).SqrMagnitude() <= s.radius * s.radius;
}

// Separating-axis test over the 15 candidate axes of two oriented boxes. The small bias on the
// absolute rotation terms keeps near-parallel edge pairs (whose cross product is almost zero)
// from producing a false separation out of rounding noise.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    constexpr float bias = 1e-6f;
    float r[3][3], ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // r holds b's axes expressed in a's frame; ar holds the magnitudes used to project
            // half-extents.
            r[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            ar[i][j] = std::fabs(r[i][j]) + bias;
        }
    Vector3 d = b.center - a.center;
    float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]),
                  Vector3::Dot(d, a.axis[2])};
    const float ea[3] = {a.half.x, a.half.y, a.half.z};
    const float eb[3] = {b.half.x, b.half.y, b.half.z};
    // Written as "not within" so that NaN reads as separated.
    auto apart = [](float dist, float reach) { return !(std::fabs(dist) <= reach); };

    // Face axes of a: a reaches by its own half-extent, b by the projections of its three. One
    // separating axis is enough to return early.
    for (int i = 0; i < 3; ++i)
        if (apart(t[i], ea[i] + eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2]))
            return false;
    // Face axes of b: the centre offset, held in a's frame, is first projected onto b's axis j.
    for (int j = 0; j < 3; ++j)
        if (apart(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j],
                  ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j] + eb[j]))
            return false;
    // Edge axes a[i] × b[j]. The half-extents along i and j themselves drop out, being
    // perpendicular to the cross product. That product is not normalized, which is harmless
    // because dist and reach scale alike.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            float reach =
                ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j] + eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1];
            if (apart(dist, reach)) return false;
        }
    }
    return true;
}

}  // namespace

// The axes are stored as given, without normalizing; the tests here rely on them being unit and
// perpendicular.
WorldShape WorldShape::Box(const Vector3& center, const Vector3 axes[3], const Vector3& half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
    s.half = half;
    s.valid =
        Finite(center) && Finite(half) && Finite(axes[0]) && Finite(axes[1]) && Finite(axes[2]);
    return s;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    s.valid = Finite(center) && std::isfinite(radius);
    return s;
}

Bounds WorldShape::AxisAlignedBounds() const {
    // Bounds takes a full size, hence the diameter here and the doubled extent below.
    if (kind == Kind::Sphere) return Bounds(center, Vector3(2 * radius, 2 * radius, 2 * radius));
    Vector3 ext;
    // Sums how far each box axis reaches along world axis j. With half-extents of 1 and a
    // 45-degree turn about z, the x extent is 0.707 + 0.707 = 1.414.
    for (int j = 0; j < 3; ++j)
        ext[j] = std::fabs(axis[0][j]) * half.x + std::fabs(axis[1][j]) * half.y +
                 std::fabs(axis[2][j]) * half.z;
    return Bounds(center, ext * 2.0f);
}

Vector3 WorldShape::ClosestPoint(const Vector3& p) const {
    if (kind == Kind::Sphere) {
        Vector3 d = p - center;
        float sq = d.SqrMagnitude();
        // Also covers p at the centre, so the division below never sees a zero length.
        if (sq <= radius * radius) return p;
        return center + d * (radius / std::sqrt(sq));
    }
    // Clamping each coordinate in the box's frame leaves an inside point where it is and pulls an
    // outside one to the surface.
    Vector3 l = ToLocal(*this, p);
    return center + axis[0] * Clamp(l.x, -half.x, half.x) + axis[1] * Clamp(l.y, -half.y, half.y) +
           axis[2] * Clamp(l.z, -half.z, half.z);
}

// The strict comparison means a sphere of radius 0, or a box flat along one axis, contains
// nothing.
bool WorldShape::ContainsStrictly(const Vector3& p) const {
    if (kind == Kind::Sphere) return (p - center).SqrMagnitude() < radius * radius;
    Vector3 l = ToLocal(*this, p);
    return std::fabs(l.x) < half.x && std::fabs(l.y) < half.y && std::fabs(l.z) < half.z;
}

bool WorldShape::Raycast(const Vector3& o, const Vector3& d, float maxDistance, float& distance,
                         Vector3& normal) const {
    if (!valid) return false;
    if (kind == Kind::Sphere) {
        // Solves the ray–sphere quadratic with its leading coefficient taken as 1, so d must be
        // unit length. From (0, 0, -5) along +z to a unit sphere at the origin: b = -5, c = 24,
        // disc = 1, t = 4.
        Vector3 oc = o - center;
        float b = Vector3::Dot(oc, d);
        float c = oc.SqrMagnitude() - radius * radius;
        if (c < 0) return false;  // origin inside
        float disc = b * b - c;
        if (disc < 0) return false;
        float t = -b - std::sqrt(disc);
        // A sphere behind the origin gives a negative t and is rejected here.
        if (!(t >= 0 && t <= maxDistance)) return false;
        distance = t;
        Vector3 p = o + d * t;
        // A sphere of radius 0 has no surface direction, so the normal faces back along the ray.
        normal = radius > 0 ? (p - center) / radius : -d;
        return true;
    }
    // Slabs in the box's frame. Entering at t < 0 means the origin is inside (or on the surface
    // heading out), which is never a hit.
    Vector3 lo = ToLocal(*this, o);
    // Turning into the box's frame keeps lengths, so the slab distances are also world distances.
    Vector3 ld(Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2]));
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1;
    for (int i = 0; i < 3; ++i) {
        float h = half[i];
        // A ray parallel to this slab either misses outright or is not limited by it; skipping
        // also avoids dividing by zero. Lying exactly on a face passes.
        if (ld[i] == 0) {
            if (std::fabs(lo[i]) > h) return false;
            continue;
        }
        float inv = 1.0f / ld[i];
        float t1 = (-h - lo[i]) * inv;
        float t2 = (h - lo[i]) * inv;
        float near = t1 < t2 ? t1 : t2;
        float far = t1 < t2 ? t2 : t1;
        // The latest entry over the three slabs is the real one. On a tie the lower axis keeps the
        // normal.
        if (near > tEnter) {
            tEnter = near;
            enterAxis = i;
            // The entered face looks against the ray: moving along +axis enters through the -h
            // side, so the normal is -axis.
            enterSign = ld[i] > 0 ? -1.0f : 1.0f;
        }
        if (far < tExit) tExit = far;
    }
    // For half-extent 1, starting at x = -3 along +x, entry is 2 and exit 4: a hit at 2. The
    // negated comparisons also reject NaN, and enterAxis stays -1 for a zero direction.
    if (enterAxis < 0 || !(tEnter <= tExit) || !(tEnter >= 0) || !(tEnter <= maxDistance))
        return false;
    distance = tEnter;
    normal = axis[enterAxis] * enterSign;
    return true;
}

bool WorldShape::Overlap(const WorldShape& a, const WorldShape& b) {
    if (!a.valid || !b.valid) return false;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b);
    // SphereBox takes the sphere first, so the mixed case below swaps its arguments.
    if (a.kind == Kind::Sphere) return SphereBox(a, b);
    if (b.kind == Kind::Sphere) return SphereBox(b, a);
    return BoxBox(a, b);
}
