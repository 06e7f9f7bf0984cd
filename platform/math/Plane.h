// Plane.h: an infinite plane as a unit normal and a signed distance from the origin.
#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

/// Points p with Dot(normal, p) + distance == 0. The constructors normalise the normal; the
/// fields are plain data (keep normal unit length if you set them). Cheap, inline.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    /// Through three points; the normal follows Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

    /// Signed distance: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(const Vector3& p) const {
        return Vector3::Dot(normal, p) + distance;
    }
    /// True on the side the normal points to (false on the plane itself).
    constexpr bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0; }
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
        return GetSide(a) == GetSide(b);
    }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const {
        return p - normal * GetDistanceToPoint(p);
    }
    constexpr Plane Flipped() const { return Plane(-normal, -distance, 0); }

    /// Distance along the ray to the plane in enter. Returns true when the ray hits in front of
    /// its origin; for a hit behind it returns false with a negative enter; for a ray parallel to
    /// the plane, false with enter 0.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.Direction(), normal);
        float toPlane = -GetDistanceToPoint(ray.Origin());
        if (along > -1e-7f && along < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = toPlane / along;
        return enter > 0;
    }

private:
    // Raw constructor that skips normalisation (for Flipped of an already unit normal).
    constexpr Plane(const Vector3& n, float d, int) : normal(n), distance(d) {}
};
