// Vector2Int.h: two-component int vector for grid cells and pixel sizes.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/base/Errors.h"
#include "platform/math/ComponentOps.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vector2.h"

/// A 2D vector of 32-bit ints with exact equality. Converts to Vector2 implicitly; from Vector2
/// only explicitly (truncating toward zero, saturating) or through FloorToInt / RoundToInt /
/// CeilToInt.
struct Vector2Int : Arithmetic<Vector2Int, int32_t> {
    int32_t x = 0;
    int32_t y = 0;
    static constexpr auto Parts() { return std::array{&Vector2Int::x, &Vector2Int::y}; }
    static constexpr const char* kPartName = "Vector2Int component";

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
