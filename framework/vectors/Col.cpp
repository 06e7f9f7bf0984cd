// Col.cpp: HSV reading and editing of colours.
#include "framework/vectors/Col.h"

#include <cmath>

#include "framework/math/M.h"
#include "platform/base/Errors.h"

namespace {

// Reads colours as HSV and edits them in that space, with Color doing the conversions both ways.
// Hsva carries the editing: it converts c, replaces and steps the channels, wraps or clamps them,
// and rebuilds through HsvRgb. The one-channel readers go through Hsv, which converts the whole
// colour on each call.
float Frac(float x) { return x - std::floor(x); }

}  // namespace

namespace Col {

void RgbHsv(const Color& c, float& h, float& s, float& v) { Color::RGBToHSV(c, h, s, v); }

float H(const Color& c) { return Hsv(c, 0); }
float S(const Color& c) { return Hsv(c, 1); }
float V(const Color& c) { return Hsv(c, 2); }

float Hsv(const Color& c, int hsvIdx) {
    if (hsvIdx < 0 || hsvIdx > 2)
        throw IndexOutOfRangeError(static_cast<long long>(hsvIdx), 3, "HSV index");
    float hsv[3];
    Color::RGBToHSV(c, hsv[0], hsv[1], hsv[2]);
    return hsv[hsvIdx];
}

Color HsvRgb(float h, float s, float v, bool hdr) {
    // A NaN hue would reach an int conversion inside the hexcone sector choice; treat it as red.
    if (std::isnan(h)) h = 0;
    return Color::HSVToRGB(h, s, v, hdr);
}

Color Hsva(const Color& c, float h, float s, float v, float a, float dh, float ds, float dv,
           bool isRep) {
    float ch, cs, cv;
    Color::RGBToHSV(c, ch, cs, cv);
    float h1 = (h < 0 ? ch : h) + dh;
    float s1 = (s < 0 ? cs : s) + ds;
    float v1 = (v < 0 ? cv : v) + dv;
    float alpha = a < 0 ? c.a : a;
    if (isRep) {
        // Frac(1) is 0, so wrapping an unstepped full saturation or value would turn it into none.
        if (!M::Apx(dh, 0)) h1 = Frac(h1);
        if (!M::Apx(ds, 0)) s1 = Frac(s1);
        if (!M::Apx(dv, 0)) v1 = Frac(v1);
    }
    h1 = M::Clamp01(h1);
    s1 = M::Clamp01(s1);
    v1 = M::Clamp01(v1);
    Color out = HsvRgb(h1, s1, v1, false);
    // HsvRgb returns an opaque colour, so alpha is put back here.
    out.a = alpha;
    return out;
}

}  // namespace Col
