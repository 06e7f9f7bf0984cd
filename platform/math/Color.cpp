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

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c(v, v, v, 1);
    if (s > 0) {
        float hh = MathUtil::Repeat(h, 1.0f) * 6.0f;
        // A NaN or infinite hue would make the int conversion undefined; treat it as red.
        if (!std::isfinite(hh)) hh = 0;
        int sector = static_cast<int>(hh);
        float f = hh - static_cast<float>(sector);
        // For h 0.25, s 1, v 1: sector 1, f 0.5, q 0.5, giving (0.5, 1, 0).
        float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (sector % 6) {
            case 0:
                c = {v, t, p, 1};
                break;
            case 1:
                c = {q, v, p, 1};
                break;
            case 2:
                c = {p, v, t, 1};
                break;
            case 3:
                c = {p, q, v, 1};
                break;
            case 4:
                c = {t, p, v, 1};
                break;
            default:
                c = {v, p, q, 1};
                break;
        }
    }
    // With hdr, channels above 1 survive.
    if (!hdr) {
        c.r = MathUtil::Clamp01(c.r);
        c.g = MathUtil::Clamp01(c.g);
        c.b = MathUtil::Clamp01(c.b);
    }
    return c;
}

// Alpha is copied unconverted.
Color Color::Linear() const {
    return {MathUtil::GammaToLinearSpace(r), MathUtil::GammaToLinearSpace(g),
            MathUtil::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
    return {MathUtil::LinearToGammaSpace(r), MathUtil::LinearToGammaSpace(g),
            MathUtil::LinearToGammaSpace(b), a};
}
