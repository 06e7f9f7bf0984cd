// Vector3.h: three-component float vector for world positions, directions and scales.
#pragma once

#include <array>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/math/ComponentOps.h"
#include "platform/math/Vector2.h"

/// A 3D vector of 32-bit floats in the engine's left-handed, y-up world: +x right, +y up,
/// +z forward. All operations are inline, allocation-free and cheap unless noted. Angles in
/// degrees.
struct Vector3 : Arithmetic<Vector3, float> {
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

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 PositiveInfinity() { return {HUGE_VALF, HUGE_VALF, HUGE_VALF}; }
    static constexpr Vector3 NegativeInfinity() { return {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the magnitude is below 1e-5.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }
    constexpr void Set(float x_, float y_, float z_) { x = x_, y = y_, z = z_; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    /// Cross product; with the engine's axes Cross(Up, Forward) = Right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// Interpolation with t clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Steps from current towards target by at most maxDistanceDelta, never overshooting.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta) {
        Vector3 d = target - current;
        float sq = d.SqrMagnitude();
        if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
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
    /// Component of v along onNormal (zero when onNormal is nearly zero).
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < 1.1754944e-38f) return Zero();
        return onNormal * (Dot(v, onNormal) / sq);
    }
    /// v with its component along planeNormal removed.
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        return v - Project(v, planeNormal);
    }
    /// Mirror of inDirection about the plane with the given (unit) normal.
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& normal) {
        return inDirection + normal * (-2 * Dot(normal, inDirection));
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
        return v;
    }
};
