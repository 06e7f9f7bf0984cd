// WorldShape.h: a collider's volume in world space, and the exact tests physics runs on it.
#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

/// An oriented box (centre, three unit axes, half-extents along them) or a sphere (centre,
/// radius), in world units. Engine-internal plain data, rebuilt from a collider and its
/// transform; every test here is allocation-free and costs tens of flops (box–box up to ~200).
struct WorldShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Sphere;
    Vector3 center;
    Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 half;      // boxes
    float radius = 0;  // spheres
    /// False when the placement holds NaN or infinity: such a shape is never hit or overlapped.
    bool valid = true;

    static WorldShape Box(const Vector3& center, const Vector3 axes[3], const Vector3& half);
    static WorldShape Sphere(const Vector3& center, float radius);

    /// The world-axis-aligned box around the shape.
    Bounds AxisAlignedBounds() const;
    /// The point of the shape nearest to p (p itself when inside).
    Vector3 ClosestPoint(const Vector3& p) const;
    /// Whether p lies strictly inside (points on the surface are outside).
    bool ContainsStrictly(const Vector3& p) const;

    /// Where a ray (unit direction) first enters the shape, within [0, maxDistance]. A ray whose
    /// origin is strictly inside never hits; an origin on the surface heading in hits at 0.
    bool Raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance,
                 float& distance, Vector3& normal) const;

    /// Whether two shapes share at least one point (touching counts).
    static bool Overlap(const WorldShape& a, const WorldShape& b);
};
