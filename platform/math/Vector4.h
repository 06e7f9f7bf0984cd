// Vector4.h: four-component float vector for homogeneous coordinates and packed parameters.
#pragma once

#include <array>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/math/Vector3.h"
#include "platform/math/VectorOps.h"

/// A 4D vector of 32-bit floats. Inline, allocation-free, cheap.
struct Vector4 : FloatVector<Vector4> {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    static constexpr auto Parts() {
        return std::array{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    }
    static constexpr const char* kPartName = "Vector4 component";

    constexpr Vector4() = default;
    // Leaving out w gives 0, which in homogeneous coordinates is a direction that translation does
    // not move. Pass 1 for a point.
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    /// Widening sets the missing components to 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0), w(0) {}
    /// Narrowing drops the trailing components.
    constexpr operator Vector3() const { return {x, y, z}; }
    // Takes x and y as they stand, without dividing by w, so a projected point needs that division
    // before it is narrowed.
    constexpr operator Vector2() const { return {x, y}; }

    constexpr void Set(float x_, float y_, float z_, float w_) { x = x_, y = y_, z = z_, w = w_; }
};
