// Bounds.h: axis-aligned box as centre and half-size, for culling, picking and colliders.
#pragma once

#include <cmath>
#include <utility>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

/// An axis-aligned box. extents are half the size (keep them non-negative). Inline and cheap;
/// containment and overlap tests include the faces.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// From a centre and a full size.
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void Size(const Vector3& s) { extents = s * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr void Min(const Vector3& v) { SetMinMax(v, Max()); }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void Max(const Vector3& v) { SetMinMax(Min(), v); }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    /// Grows the box to include the point.
    constexpr void Encapsulate(const Vector3& p) {
        SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p));
    }
    constexpr void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(Min(), b.Min()), Vector3::Max(Max(), b.Max()));
    }
    /// Grows the size by amount on every axis (half on each side).
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    constexpr bool Contains(const Vector3& p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& b) const {
        Vector3 lo = Min(), hi = Max(), blo = b.Min(), bhi = b.Max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    /// The point of the box nearest to p (p itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& p) const {
        return Vector3::Max(Min(), Vector3::Min(Max(), p));
    }
    constexpr float SqrDistance(const Vector3& p) const {
        return (ClosestPoint(p) - p).SqrMagnitude();
    }

    /// Slab test. On a hit returns true with the distance along the ray to the entry point, or 0
    /// when the origin is inside the box; misses (including boxes behind the ray) return false.
    bool IntersectRay(const Ray& ray, float& distance) const {
        const Vector3 o = ray.Origin(), d = ray.Direction(), lo = Min(), hi = Max();
        float tMin = 0, tMax = HUGE_VALF;
        for (int axis = 0; axis < 3; ++axis) {
            if (d[axis] == 0) {
                if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
                continue;
            }
            float inv = 1.0f / d[axis];
            float t0 = (lo[axis] - o[axis]) * inv, t1 = (hi[axis] - o[axis]) * inv;
            if (t0 > t1) std::swap(t0, t1);
            if (t0 > tMin) tMin = t0;
            if (t1 < tMax) tMax = t1;
            if (tMin > tMax) return false;
        }
        distance = tMin;
        return true;
    }

    /// Centre and extents compared as Vector3 (approximately, within about 1e-5).
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};
