// Vector3Int.h: three-component int vector for grid cells in space.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/base/Errors.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/VectorOps.h"

/// A 3D vector of 32-bit ints with exact equality; arithmetic wraps on overflow and division by
/// zero throws EngineError. Converts to Vector3 implicitly; from Vector3 and to Vector2Int only
/// explicitly (truncating toward zero, saturating) or through FloorToInt / RoundToInt / CeilToInt.
struct Vector3Int : IntVector<Vector3Int, Vector3> {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    static constexpr auto Parts() {
        return std::array{&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
    }
    static constexpr const char* kPartName = "Vector3Int component";

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    // Truncation and flooring differ below zero: -2.7 becomes -2 here, while FloorToInt gives -3.
    // Pick the one that suits when mapping a position to a cell.
    explicit Vector3Int(const Vector3& v)
        : x(MathUtil::SaturatingToInt(v.x)),
          y(MathUtil::SaturatingToInt(v.y)),
          z(MathUtil::SaturatingToInt(v.z)) {}
    /// Widening from 2D sets z to 0.
    constexpr Vector3Int(const Vector2Int& v) : x(v.x), y(v.y), z(0) {}
    // A float holds whole numbers exactly only up to 16777216 in size, so larger components may be
    // rounded: 16777217 arrives as 16777216. Compare far-away cells as ints, before converting.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    /// Dropping z loses information, so it has to be asked for.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    constexpr void Set(int32_t x_, int32_t y_, int32_t z_) { x = x_, y = y_, z = z_; }
};

template <>
struct std::hash<Vector3Int> {
    std::size_t operator()(const Vector3Int& v) const noexcept {
        // Mix each component through a 64-bit multiply so neighbouring cells spread out.
        uint64_t h = static_cast<uint32_t>(v.x);
        // Multiplying before each addition makes the position of a component count, so (1, 2, 3)
        // and (3, 2, 1) mix differently. The cast to unsigned keeps a negative component from
        // filling the upper 32 bits with sign bits.
        h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(v.y);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(v.z);
        // Folds high bits into the low ones. The low bits of a product depend only on the low bits
        // of its factors, and common std::hash versions return an integer unchanged, so tables
        // would otherwise see poorly mixed bits.
        return std::hash<uint64_t>()(h ^ (h >> 29));
    }
};
