// Ray.h: a half-line with an origin and a unit direction, for picking and raycasts.
#pragma once

#include "platform/math/Vector3.h"

/// Origin plus a direction that is kept normalised (a zero direction stays zero). Cheap, inline.
class Ray {
public:
    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.Normalized()) {}

    const Vector3& Origin() const { return origin_; }
    void Origin(const Vector3& o) { origin_ = o; }
    /// Unit length (or zero).
    const Vector3& Direction() const { return direction_; }
    void Direction(const Vector3& d) { direction_ = d.Normalized(); }

    /// The point distance units along the ray.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_{0, 0, 1};
};
