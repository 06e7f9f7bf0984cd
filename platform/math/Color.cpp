// Color.cpp: HSV and gamma conversions.
#include "platform/math/Color.h"

#include <cmath>

#include "platform/math/MathUtil.h"

// Converts colours between RGB and hue, saturation and value, and between gamma and linear space.
// Hue is a fraction of a turn split into six sectors: RGBToHSV picks one by the largest channel,
// and HSVToRGB rebuilds the channels from it.
void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float mx = rgb.MaxColorComponent();
    float mn = std::fmin(rgb.r, std::fmin(rgb.g, rgb.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; returning here also avoids dividing by zero below.
    if (d <= 0) {
        h = 0;
        return;
    }
    float sector;
    if (mx == rgb.r)
        sector = (rgb.g - rgb.b) / d;  // between magenta and yellow
    else if (mx == rgb.g)
        sector = 2 + (rgb.b - rgb.r) / d;
    else
        sector = 4 + (rgb.r - rgb.g) / d;
    h = sector / 6.0f;
    // Negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.083, wrapped to 0.917.
    if (h < 0) h += 1.0f;
    // Adding 1 to a tiny negative hue can round to exactly 1.
    if (h >= 1.0f) h = 0;
}

namespace {

/// c with f applied to r, g and b; alpha unchanged.
Color MapRgb(const Color& c, float (*f)(float)) { return {f(c.r), f(c.g), f(c.b), c.a}; }

}  // namespace

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c(v, v, v, 1);
    if (s > 0) {
        float hh = MathUtil::Repeat(h, 1.0f) * 6.0f;
        // A NaN or infinite hue would make the int conversion undefined; treat it as red.
        if (!std::isfinite(hh)) hh = 0;
        int sector = static_cast<int>(hh);
        float f = hh - static_cast<float>(sector);
        // The channels of each sixth of the hue circle, from red through yellow, green, cyan,
        // blue and magenta, as indices into {v, p, q, t}.
        static constexpr int kSixths[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3},
                                              {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
        const float value[4] = {v, v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))};
        const int sixth = sector % 6 < 0 ? 5 : sector % 6;
        const int* k = kSixths[sixth];
        c = {value[k[0]], value[k[1]], value[k[2]], 1};
    }
    return hdr ? c : MapRgb(c, MathUtil::Clamp01);
}

Color Color::Linear() const { return MapRgb(*this, MathUtil::GammaToLinearSpace); }

Color Color::Gamma() const { return MapRgb(*this, MathUtil::LinearToGammaSpace); }
