// Vector2Int.h: two-component int vector for grid cells and pixel sizes.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/Errors.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vector2.h"

namespace IntVectorMath {
// Integer arithmetic wraps on overflow (two's complement) instead of being undefined behaviour.
constexpr int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
/// Truncating division; dividing by zero throws EngineError, INT_MIN / -1 wraps to INT_MIN.
constexpr int32_t Div(int32_t a, int32_t b) {
    if (b == 0) throw EngineError("integer vector divided by zero");
    if (b == -1) return Sub(0, a);
    return a / b;
}
}  // namespace IntVectorMath

/// A 2D vector of 32-bit ints with exact equality. Converts to Vector2 implicitly; from Vector2
/// only explicitly (truncating toward zero, saturating) or through FloorToInt / RoundToInt /
/// CeilToInt.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    explicit Vector2Int(const Vector2& v)
        : x(MathUtil::SaturatingToInt(v.x)), y(MathUtil::SaturatingToInt(v.y)) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    static Vector2Int FloorToInt(const Vector2& v) {
        return {MathUtil::FloorToInt(v.x), MathUtil::FloorToInt(v.y)};
    }
    static Vector2Int RoundToInt(const Vector2& v) {
        return {MathUtil::RoundToInt(v.x), MathUtil::RoundToInt(v.y)};
    }
    static Vector2Int CeilToInt(const Vector2& v) {
        return {MathUtil::CeilToInt(v.x), MathUtil::CeilToInt(v.y)};
    }

    /// Component by index (0 = x, 1 = y); throws IndexOutOfRangeError otherwise.
    constexpr int32_t& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        throw IndexOutOfRangeError(static_cast<long long>(i), 2, "Vector2Int component");
    }
    constexpr int32_t operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

    /// Squared length; wraps on overflow like all int arithmetic here.
    constexpr int32_t SqrMagnitude() const {
        return IntVectorMath::Add(IntVectorMath::Mul(x, x), IntVectorMath::Mul(y, y));
    }
    /// Length, computed in double so large components do not overflow.
    float Magnitude() const {
        double dx = x, dy = y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    constexpr void Set(int32_t x_, int32_t y_) { x = x_, y = y_; }
    /// Clamps each component into [min, max] in place.
    constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = x < min.x ? min.x : (x > max.x ? max.x : x);
        y = y < min.y ? min.y : (y > max.y ? max.y : y);
    }

    constexpr Vector2Int operator-() const {
        return {IntVectorMath::Sub(0, x), IntVectorMath::Sub(0, y)};
    }
    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {IntVectorMath::Add(a.x, b.x), IntVectorMath::Add(a.y, b.y)};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {IntVectorMath::Sub(a.x, b.x), IntVectorMath::Sub(a.y, b.y)};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return {IntVectorMath::Mul(a.x, b.x), IntVectorMath::Mul(a.y, b.y)};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int32_t s) {
        return {IntVectorMath::Mul(a.x, s), IntVectorMath::Mul(a.y, s)};
    }
    friend constexpr Vector2Int operator*(int32_t s, const Vector2Int& a) { return a * s; }
    /// Truncating division; throws EngineError on a zero divisor.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int32_t s) {
        return {IntVectorMath::Div(a.x, s), IntVectorMath::Div(a.y, s)};
    }
    constexpr Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(int32_t s) { return *this = *this * s; }
    constexpr Vector2Int& operator/=(int32_t s) { return *this = *this / s; }

    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
        return a.x == b.x && a.y == b.y;
    }
    friend constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) { return !(a == b); }

    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return a * b; }
};

/// Int vectors are natural map keys (grid cells), so they hash.
template <>
struct std::hash<Vector2Int> {
    std::size_t operator()(const Vector2Int& v) const noexcept {
        uint64_t k =
            (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
        return std::hash<uint64_t>()(k);
    }
};
