// Vector2Int.h: two-component int vector for grid cells and pixel sizes.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/base/Errors.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vector2.h"
#include "platform/math/VectorOps.h"

/// A 2D vector of 32-bit ints with exact equality. Converts to Vector2 implicitly; from Vector2
/// only explicitly (truncating toward zero, saturating) or through FloorToInt / RoundToInt /
/// CeilToInt.
struct Vector2Int : IntVector<Vector2Int, Vector2> {
    int32_t x = 0;
    int32_t y = 0;
    static constexpr auto Parts() { return std::array{&Vector2Int::x, &Vector2Int::y}; }
    static constexpr const char* kPartName = "Vector2Int component";

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    explicit Vector2Int(const Vector2& v)
        : x(MathUtil::SaturatingToInt(v.x)), y(MathUtil::SaturatingToInt(v.y)) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr void Set(int32_t x_, int32_t y_) { x = x_, y = y_; }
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
