// Vector4.h: four-component float vector for homogeneous coordinates and packed parameters.
#pragma once

#include <array>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/math/ComponentOps.h"
#include "platform/math/Vector3.h"

/// A 4D vector of 32-bit floats. Inline, allocation-free, cheap.
struct Vector4 : Arithmetic<Vector4, float> {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    static constexpr auto Parts() {
        return std::array{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    }
    static constexpr const char* kPartName = "Vector4 component";

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    /// Widening sets the missing components to 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0), w(0) {}
    /// Narrowing drops the trailing components.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }
    static constexpr Vector4 PositiveInfinity() {
        return {HUGE_VALF, HUGE_VALF, HUGE_VALF, HUGE_VALF};
    }
    static constexpr Vector4 NegativeInfinity() {
        return {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
    }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the magnitude is below 1e-5.
    Vector4 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }
    constexpr void Set(float x_, float y_, float z_, float w_) { x = x_, y = y_, z = z_, w = w_; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) { return a * b; }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z,
                a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z,
                a.w > b.w ? a.w : b.w};
    }
    /// Interpolation with t clamped to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return a + (b - a) * t;
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta) {
        Vector4 d = target - current;
        float sq = d.SqrMagnitude();
        if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    static constexpr Vector4 Project(const Vector4& v, const Vector4& onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < 1.1754944e-38f) return Zero();
        return onNormal * (Dot(v, onNormal) / sq);
    }
};
