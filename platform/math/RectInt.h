// RectInt.h: integer rectangle (x, y, width, height) for pixel and grid regions.
#pragma once

#include "platform/math/Vector2Int.h"

/// A rectangle of whole cells from its minimum corner and its size. Inline and cheap.
struct RectInt {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int32_t x_, int32_t y_, int32_t w, int32_t h)
        : x(x_), y(y_), width(w), height(h) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr int32_t XMin() const { return width < 0 ? IntVectorMath::Add(x, width) : x; }
    constexpr int32_t YMin() const { return height < 0 ? IntVectorMath::Add(y, height) : y; }
    constexpr int32_t XMax() const { return width < 0 ? x : IntVectorMath::Add(x, width); }
    constexpr int32_t YMax() const { return height < 0 ? y : IntVectorMath::Add(y, height); }
    constexpr Vector2Int Position() const { return {x, y}; }
    constexpr Vector2Int Size() const { return {width, height}; }
    constexpr Vector2Int Min() const { return {XMin(), YMin()}; }
    constexpr Vector2Int Max() const { return {XMax(), YMax()}; }

    /// Half-open: cells from Min() up to, not including, Max().
    constexpr bool Contains(const Vector2Int& p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    constexpr bool Overlaps(const RectInt& o) const {
        return o.XMin() < XMax() && o.XMax() > XMin() && o.YMin() < YMax() && o.YMax() > YMin();
    }

    /// Exact, member by member (!= follows).
    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};
