// Vector2.h: two-component float vector for screen positions, UV and planar maths.
#pragma once

#include <array>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/math/VectorOps.h"

/// A 2D vector of 32-bit floats. All operations are inline, allocation-free and cheap (a few flops)
/// unless noted. Angles are in degrees.
struct Vector2 : FloatVector<Vector2> {
    float x = 0;
    float y = 0;
    static constexpr auto Parts() { return std::array{&Vector2::x, &Vector2::y}; }
    static constexpr const char* kPartName = "Vector2 component";

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr void Set(float x_, float y_) { x = x_, y = y_; }

    /// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) return 0;
        // atan2 of sine and cosine parts stays accurate for tiny angles, where acos of a
        // rounded cosine would snap to 0.
        float cross = from.x * to.y - from.y * to.x;
        return std::atan2(std::fabs(cross), Dot(from, to)) * 57.29578f;
    }
    /// Angle in degrees, -180..180, positive when `to` is counter-clockwise of `from` (x right, y
    /// up).
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        float cross = from.x * to.y - from.y * to.x;
        return cross < 0 ? -Angle(from, to) : Angle(from, to);
    }
    /// Mirror of inDirection about the line with the given normal.
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& normal) {
        float f = -2 * Dot(normal, inDirection);
        return {f * normal.x + inDirection.x, f * normal.y + inDirection.y};
    }
    /// The vector rotated by +90 degrees (counter-clockwise).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
};
