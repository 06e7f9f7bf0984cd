// Vector3Int.h: three-component int vector for grid cells in space.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/base/Errors.h"
#include "platform/math/ComponentOps.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

/// A 3D vector of 32-bit ints with exact equality; arithmetic wraps on overflow and division by
/// zero throws EngineError. Converts to Vector3 implicitly; from Vector3 and to Vector2Int only
/// explicitly (truncating toward zero, saturating) or through FloorToInt / RoundToInt / CeilToInt.
struct Vector3Int : Arithmetic<Vector3Int, int32_t> {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    static constexpr auto Parts() {
        return std::array{&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
    }
    static constexpr const char* kPartName = "Vector3Int component";

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    explicit Vector3Int(const Vector3& v)
        : x(MathUtil::SaturatingToInt(v.x)),
          y(MathUtil::SaturatingToInt(v.y)),
          z(MathUtil::SaturatingToInt(v.z)) {}
    /// Widening from 2D sets z to 0.
    constexpr Vector3Int(const Vector2Int& v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    /// Dropping z loses information, so it has to be asked for.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    static Vector3Int FloorToInt(const Vector3& v) {
        return {MathUtil::FloorToInt(v.x), MathUtil::FloorToInt(v.y), MathUtil::FloorToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {MathUtil::RoundToInt(v.x), MathUtil::RoundToInt(v.y), MathUtil::RoundToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {MathUtil::CeilToInt(v.x), MathUtil::CeilToInt(v.y), MathUtil::CeilToInt(v.z)};
    }

    constexpr int32_t SqrMagnitude() const {
        using namespace IntVectorMath;
        return Add(Add(Mul(x, x), Mul(y, y)), Mul(z, z));
    }
    float Magnitude() const {
        double dx = x, dy = y, dz = z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    constexpr void Set(int32_t x_, int32_t y_, int32_t z_) { x = x_, y = y_, z = z_; }
    constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = x < min.x ? min.x : (x > max.x ? max.x : x);
        y = y < min.y ? min.y : (y > max.y ? max.y : y);
        z = z < min.z ? min.z : (z > max.z ? max.z : z);
    }

    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
               dz = static_cast<double>(a.z) - b.z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) { return a * b; }
};

template <>
struct std::hash<Vector3Int> {
    std::size_t operator()(const Vector3Int& v) const noexcept {
        // Mix each component through a 64-bit multiply so neighbouring cells spread out.
        uint64_t h = static_cast<uint32_t>(v.x);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(v.y);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(v.z);
        return std::hash<uint64_t>()(h ^ (h >> 29));
    }
};
