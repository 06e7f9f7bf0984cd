// Vector2.h: two-component float vector for screen positions, UV and planar maths.
#pragma once

#include <array>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/math/ComponentOps.h"

/// A 2D vector of 32-bit floats. All operations are inline, allocation-free and cheap (a few flops)
/// unless noted. Angles are in degrees.
struct Vector2 : Arithmetic<Vector2, float> {
    float x = 0;
    float y = 0;
    static constexpr auto Parts() { return std::array{&Vector2::x, &Vector2::y}; }
    static constexpr const char* kPartName = "Vector2 component";

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 PositiveInfinity() { return {HUGE_VALF, HUGE_VALF}; }
    static constexpr Vector2 NegativeInfinity() { return {-HUGE_VALF, -HUGE_VALF}; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the magnitude is below 1e-5.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
    }
    /// Normalises in place (zero for tiny vectors, as Normalized).
    void Normalize() { *this = Normalized(); }
    constexpr void Set(float x_, float y_) { x = x_, y = y_; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    /// Interpolation with t clamped to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Steps from current towards target by at most maxDistanceDelta, never overshooting.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta) {
        Vector2 d = target - current;
        float sq = d.SqrMagnitude();
        if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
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
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
        return v;
    }
};
