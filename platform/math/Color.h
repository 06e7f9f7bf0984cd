// Color.h: linear RGBA colour of four floats, with presets and HSV conversion.
#pragma once

#include "platform/base/Errors.h"
#include "platform/math/ComponentOps.h"
#include "platform/math/Vector4.h"

/// A colour with float channels r, g, b, a, nominally 0..1 (HDR values above 1 are allowed).
/// Built from three values it is opaque; the default value is all zeros (transparent black).
/// Inline, allocation-free, cheap.
struct Color : Arithmetic<Color, float> {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    static constexpr auto Parts() { return std::array{&Color::r, &Color::g, &Color::b, &Color::a}; }
    static constexpr const char* kPartName = "Color channel";

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    /// A warm yellow (255, 235, 4), not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Perceived brightness (Rec. 601 weights); alpha is ignored.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// Largest of r, g, b (alpha is ignored).
    constexpr float MaxColorComponent() const {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }
    /// The same colour with a different alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Channel-wise interpolation with t clamped to [0, 1].
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(x, y, t);
    }
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }

    /// Hue, saturation and value, each in 0..1 (hue 0 for greys). Alpha is ignored.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    /// Opaque colour from hue (wrapped into 0..1), saturation and value. With hdr false the
    /// channels are clamped to 0..1; with hdr true a value above 1 gives channels above 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    /// sRGB-encoded to linear channels and back; alpha is unchanged.
    Color Linear() const;
    Color Gamma() const;
};
