// Vector3.h: three-component float vector for world positions, directions and scales.
#pragma once

#include <array>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/math/Vector2.h"
#include "platform/math/VectorOps.h"

/// A 3D vector of 32-bit floats in the engine's left-handed, y-up world: +x right, +y up,
/// +z forward. All operations are inline, allocation-free and cheap unless noted. Angles in
/// degrees.
struct Vector3 : FloatVector<Vector3> {
    float x = 0;
    float y = 0;
    float z = 0;
    static constexpr auto Parts() { return std::array{&Vector3::x, &Vector3::y, &Vector3::z}; }
    static constexpr const char* kPartName = "Vector3 component";

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    /// Widening from 2D sets z to 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0) {}
    /// Narrowing to 2D drops z.
    constexpr operator Vector2() const { return {x, y}; }

    constexpr void Set(float x_, float y_, float z_) { x = x_, y = y_, z = z_; }

    /// Cross product; with the engine's axes Cross(Up, Forward) = Right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) return 0;
        // atan2 of sine and cosine parts stays accurate for tiny angles, where acos of a
        // rounded cosine would snap to 0.
        return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * 57.29578f;
    }
    /// Angle in degrees, -180..180, signed by the side of `axis` that Cross(from, to) lies on:
    /// with axis = Up, turning clockwise seen from above is positive.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        float a = Angle(from, to);
        return Dot(axis, Cross(from, to)) < 0 ? -a : a;
    }
    /// v with its component along planeNormal removed.
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        return v - Project(v, planeNormal);
    }
    /// Mirror of inDirection about the plane with the given (unit) normal.
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& normal) {
        return inDirection + normal * (-2 * Dot(normal, inDirection));
    }
};
