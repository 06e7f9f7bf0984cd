// Light.h: a light source for the lit shader.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

/// Lights the "Standard" shader. A directional light shines along its transform's forward (+z)
/// from infinitely far; a point light from its position out to Range world units.
class Light : public Behaviour {
public:
    enum class Type { Directional, Point };

    Light() = default;
    Light(const Light&) = default;

    Type LightType() const { return type_; }
    void LightType(Type type) { type_ = type; }
    const ::Color& GetColor() const { return color_; }
    void SetColor(const ::Color& c) { color_ = c; }
    /// Multiplies the colour; negative values throw ContentError.
    float Intensity() const { return intensity_; }
    void Intensity(float intensity);
    /// World units (point lights only); must be positive (ContentError).
    float Range() const { return range_; }
    void Range(float range);

private:
    Type type_ = Type::Directional;
    ::Color color_ = ::Color::White();
    float intensity_ = 1;
    float range_ = 10;
};
