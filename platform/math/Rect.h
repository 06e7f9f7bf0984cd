// Rect.h: axis-aligned 2D rectangle (x, y, width, height) for screen and UI layout.
#pragma once

#include "platform/math/Vector2.h"

/// A rectangle from its minimum corner (x, y) and its size. Getter/setter pairs for the edges
/// keep the opposite edge fixed, like dragging one side. Inline and cheap.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect Zero() { return {}; }

    constexpr float XMin() const { return x; }
    constexpr void XMin(float v) { width += x - v, x = v; }
    constexpr float YMin() const { return y; }
    constexpr void YMin(float v) { height += y - v, y = v; }
    constexpr float XMax() const { return x + width; }
    constexpr void XMax(float v) { width = v - x; }
    constexpr float YMax() const { return y + height; }
    constexpr void YMax(float v) { height = v - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void Position(const Vector2& p) { x = p.x, y = p.y; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void Size(const Vector2& s) { width = s.x, height = s.y; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Moves the rectangle so its centre is c, keeping its size.
    constexpr void Center(const Vector2& c) { x = c.x - width * 0.5f, y = c.y - height * 0.5f; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    /// Half-open test: the minimum edges are inside, the maximum edges are not. A rectangle with a
    /// negative size contains nothing unless allowInverse is set.
    constexpr bool Contains(const Vector2& p, bool allowInverse = false) const {
        float x0 = x, x1 = x + width, y0 = y, y1 = y + height;
        if (allowInverse) {
            if (x1 < x0) {
                float t = x0;
                x0 = x1;
                x1 = t;
            }
            if (y1 < y0) {
                float t = y0;
                y0 = y1;
                y1 = t;
            }
        }
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }
    /// True when the interiors overlap (touching edges do not count).
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    /// Exact, member by member (!= follows).
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
