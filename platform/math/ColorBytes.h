// ColorBytes.h: RGBA colour of four bytes, the form pixels and hex strings use.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Errors.h"
#include "platform/math/Color.h"
#include "platform/math/ComponentOps.h"

/// A colour with 8-bit channels. Converting from Color clamps each channel to 0..1 and rounds
/// channel * 255 to the nearest byte; converting back divides by 255. Inline and cheap.
struct ColorBytes : Indexed<ColorBytes> {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    static constexpr auto Parts() {
        return std::array{&ColorBytes::r, &ColorBytes::g, &ColorBytes::b, &ColorBytes::a};
    }
    static constexpr const char* kPartName = "ColorBytes channel";

    constexpr ColorBytes() = default;
    constexpr ColorBytes(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr ColorBytes(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }

    friend constexpr bool operator==(const ColorBytes& x, const ColorBytes& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const ColorBytes& x, const ColorBytes& y) { return !(x == y); }

    /// Channel-wise interpolation with t clamped to [0, 1], truncated to bytes.
    static constexpr ColorBytes Lerp(const ColorBytes& x, const ColorBytes& y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(x, y, t);
    }
    static constexpr ColorBytes LerpUnclamped(const ColorBytes& x, const ColorBytes& y, float t) {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }

    /// channel (clamped to 0..1, NaN as 0) * 255, rounded half up.
    static constexpr uint8_t ToByte(float c) {
        if (!(c > 0)) return 0;
        if (c >= 1) return 255;
        // Half up, decided on the scaled value itself: adding 0.5 first could round up in float.
        const float scaled = c * 255.0f;
        const int whole = static_cast<int>(scaled);
        return static_cast<uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
    }

private:
    static constexpr uint8_t Mix(uint8_t from, uint8_t to, float t) {
        float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
        return !(v > 0) ? 0 : (v >= 255 ? 255 : static_cast<uint8_t>(v));
    }
};
