// Col.h: colour channel replacement, HSV reading, setting and stepping, and the named colours.
#pragma once

#include "platform/math/Color.h"

/// HSV triples are three floats in [0, 1], hue being the fraction of a full turn (red 0, green
/// 1/3, blue 2/3), by the hexcone conversion of Color. Everything is allocation-free.
namespace Col {

/// Transparent black, the value of an unset colour.
inline constexpr Color clear{0, 0, 0, 0};
// The CSS named colours: each channel the CSS byte value / 255, alpha 1. green is the CSS
// (0, 128, 0) and gray/grey 128; full green is lime.
inline constexpr Color aliceBlue{240 / 255.f, 248 / 255.f, 1, 1};
// The .f makes each division a float one; 250 / 255 in integers would be 0. Here the channels come
// to about 0.980, 0.922 and 0.843. Channels of byte 255 or 0 are written plainly as 1 or 0.
inline constexpr Color antiqueWhite{250 / 255.f, 235 / 255.f, 215 / 255.f, 1};
// The same colour as cyan; a change to either must be made to both.
inline constexpr Color aqua{0, 1, 1, 1};
inline constexpr Color aquamarine{127 / 255.f, 1, 212 / 255.f, 1};
// A very pale cyan: its saturation is only 15 / 255, about 0.06.
inline constexpr Color azure{240 / 255.f, 1, 1, 1};
inline constexpr Color beige{245 / 255.f, 245 / 255.f, 220 / 255.f, 1};
inline constexpr Color bisque{1, 228 / 255.f, 196 / 255.f, 1};
// Opaque, so Def does not take it for an unset colour, unlike clear.
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color blanchedAlmond{1, 235 / 255.f, 205 / 255.f, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color blueViolet{138 / 255.f, 43 / 255.f, 226 / 255.f, 1};
inline constexpr Color brown{165 / 255.f, 42 / 255.f, 42 / 255.f, 1};
inline constexpr Color burlyWood{222 / 255.f, 184 / 255.f, 135 / 255.f, 1};
inline constexpr Color cadetBlue{95 / 255.f, 158 / 255.f, 160 / 255.f, 1};
// About a quarter turn of hue: (2 - 127 / 255) / 6 is roughly 0.25.
inline constexpr Color chartreuse{127 / 255.f, 1, 0, 1};
inline constexpr Color chocolate{210 / 255.f, 105 / 255.f, 30 / 255.f, 1};
inline constexpr Color coral{1, 127 / 255.f, 80 / 255.f, 1};
inline constexpr Color cornflowerBlue{100 / 255.f, 149 / 255.f, 237 / 255.f, 1};
inline constexpr Color cornsilk{1, 248 / 255.f, 220 / 255.f, 1};
// Red is the largest channel and blue exceeds green, so the hue falls just short of a full turn:
// (20 - 60) / 200 / 6 is about -0.033, which wraps to 0.967.
inline constexpr Color crimson{220 / 255.f, 20 / 255.f, 60 / 255.f, 1};
inline constexpr Color cyan{0, 1, 1, 1};
inline constexpr Color darkBlue{0, 0, 139 / 255.f, 1};
inline constexpr Color darkCyan{0, 139 / 255.f, 139 / 255.f, 1};
inline constexpr Color darkGoldenRod{184 / 255.f, 134 / 255.f, 11 / 255.f, 1};
// Lighter than gray in spite of its name: 169 against 128. From dark to light the neutral greys
// run dimGray 105, gray 128, darkGray 169, silver 192, lightGray 211, gainsboro 220, whiteSmoke
// 245.
inline constexpr Color darkGray{169 / 255.f, 169 / 255.f, 169 / 255.f, 1};
// The Gray and Grey spellings are separate constants with equal values, so both must be edited
// together. The same holds for the darkSlate, dim, plain, light, lightSlate and slate pairs.
inline constexpr Color darkGrey{169 / 255.f, 169 / 255.f, 169 / 255.f, 1};
inline constexpr Color darkGreen{0, 100 / 255.f, 0, 1};
inline constexpr Color darkKhaki{189 / 255.f, 183 / 255.f, 107 / 255.f, 1};
inline constexpr Color darkMagenta{139 / 255.f, 0, 139 / 255.f, 1};
inline constexpr Color darkOliveGreen{85 / 255.f, 107 / 255.f, 47 / 255.f, 1};
inline constexpr Color darkOrange{1, 140 / 255.f, 0, 1};
inline constexpr Color darkOrchid{153 / 255.f, 50 / 255.f, 204 / 255.f, 1};
inline constexpr Color darkRed{139 / 255.f, 0, 0, 1};
inline constexpr Color darkSalmon{233 / 255.f, 150 / 255.f, 122 / 255.f, 1};
// Brighter than seaGreen: its largest channel is 188, against 139 there.
inline constexpr Color darkSeaGreen{143 / 255.f, 188 / 255.f, 143 / 255.f, 1};
inline constexpr Color darkSlateBlue{72 / 255.f, 61 / 255.f, 139 / 255.f, 1};
inline constexpr Color darkSlateGray{47 / 255.f, 79 / 255.f, 79 / 255.f, 1};
inline constexpr Color darkSlateGrey{47 / 255.f, 79 / 255.f, 79 / 255.f, 1};
inline constexpr Color darkTurquoise{0, 206 / 255.f, 209 / 255.f, 1};
inline constexpr Color darkViolet{148 / 255.f, 0, 211 / 255.f, 1};
inline constexpr Color deepPink{1, 20 / 255.f, 147 / 255.f, 1};
inline constexpr Color deepSkyBlue{0, 191 / 255.f, 1, 1};
inline constexpr Color dimGray{105 / 255.f, 105 / 255.f, 105 / 255.f, 1};
inline constexpr Color dimGrey{105 / 255.f, 105 / 255.f, 105 / 255.f, 1};
inline constexpr Color dodgerBlue{30 / 255.f, 144 / 255.f, 1, 1};
inline constexpr Color fireBrick{178 / 255.f, 34 / 255.f, 34 / 255.f, 1};
inline constexpr Color floralWhite{1, 250 / 255.f, 240 / 255.f, 1};
inline constexpr Color forestGreen{34 / 255.f, 139 / 255.f, 34 / 255.f, 1};
// The same colour as magenta, at hue 5/6.
inline constexpr Color fuchsia{1, 0, 1, 1};
inline constexpr Color gainsboro{220 / 255.f, 220 / 255.f, 220 / 255.f, 1};
inline constexpr Color ghostWhite{248 / 255.f, 248 / 255.f, 1, 1};
inline constexpr Color gold{1, 215 / 255.f, 0, 1};
inline constexpr Color goldenRod{218 / 255.f, 165 / 255.f, 32 / 255.f, 1};
inline constexpr Color gray{128 / 255.f, 128 / 255.f, 128 / 255.f, 1};
inline constexpr Color grey{128 / 255.f, 128 / 255.f, 128 / 255.f, 1};
// Hue 1/3 at full saturation but a value of only 128 / 255, about 0.5. HsvRgb(1/3, 1, 1) therefore
// gives lime, not this.
inline constexpr Color green{0, 128 / 255.f, 0, 1};
inline constexpr Color greenYellow{173 / 255.f, 1, 47 / 255.f, 1};
inline constexpr Color honeyDew{240 / 255.f, 1, 240 / 255.f, 1};
inline constexpr Color hotPink{1, 105 / 255.f, 180 / 255.f, 1};
inline constexpr Color indianRed{205 / 255.f, 92 / 255.f, 92 / 255.f, 1};
inline constexpr Color indigo{75 / 255.f, 0, 130 / 255.f, 1};
inline constexpr Color ivory{1, 1, 240 / 255.f, 1};
inline constexpr Color khaki{240 / 255.f, 230 / 255.f, 140 / 255.f, 1};
inline constexpr Color lavender{230 / 255.f, 230 / 255.f, 250 / 255.f, 1};
inline constexpr Color lavenderBlush{1, 240 / 255.f, 245 / 255.f, 1};
inline constexpr Color lawnGreen{124 / 255.f, 252 / 255.f, 0, 1};
inline constexpr Color lemonChiffon{1, 250 / 255.f, 205 / 255.f, 1};
inline constexpr Color lightBlue{173 / 255.f, 216 / 255.f, 230 / 255.f, 1};
inline constexpr Color lightCoral{240 / 255.f, 128 / 255.f, 128 / 255.f, 1};
inline constexpr Color lightCyan{224 / 255.f, 1, 1, 1};
inline constexpr Color lightGoldenRodYellow{250 / 255.f, 250 / 255.f, 210 / 255.f, 1};
inline constexpr Color lightGray{211 / 255.f, 211 / 255.f, 211 / 255.f, 1};
inline constexpr Color lightGrey{211 / 255.f, 211 / 255.f, 211 / 255.f, 1};
inline constexpr Color lightGreen{144 / 255.f, 238 / 255.f, 144 / 255.f, 1};
inline constexpr Color lightPink{1, 182 / 255.f, 193 / 255.f, 1};
inline constexpr Color lightSalmon{1, 160 / 255.f, 122 / 255.f, 1};
inline constexpr Color lightSeaGreen{32 / 255.f, 178 / 255.f, 170 / 255.f, 1};
inline constexpr Color lightSkyBlue{135 / 255.f, 206 / 255.f, 250 / 255.f, 1};
inline constexpr Color lightSlateGray{119 / 255.f, 136 / 255.f, 153 / 255.f, 1};
inline constexpr Color lightSlateGrey{119 / 255.f, 136 / 255.f, 153 / 255.f, 1};
inline constexpr Color lightSteelBlue{176 / 255.f, 196 / 255.f, 222 / 255.f, 1};
inline constexpr Color lightYellow{1, 1, 224 / 255.f, 1};
inline constexpr Color lime{0, 1, 0, 1};
inline constexpr Color limeGreen{50 / 255.f, 205 / 255.f, 50 / 255.f, 1};
inline constexpr Color linen{250 / 255.f, 240 / 255.f, 230 / 255.f, 1};
inline constexpr Color magenta{1, 0, 1, 1};
// Pure red at about half value; darkRed, at 139, is slightly brighter.
inline constexpr Color maroon{128 / 255.f, 0, 0, 1};
inline constexpr Color mediumAquaMarine{102 / 255.f, 205 / 255.f, 170 / 255.f, 1};
inline constexpr Color mediumBlue{0, 0, 205 / 255.f, 1};
inline constexpr Color mediumOrchid{186 / 255.f, 85 / 255.f, 211 / 255.f, 1};
inline constexpr Color mediumPurple{147 / 255.f, 112 / 255.f, 219 / 255.f, 1};
inline constexpr Color mediumSeaGreen{60 / 255.f, 179 / 255.f, 113 / 255.f, 1};
inline constexpr Color mediumSlateBlue{123 / 255.f, 104 / 255.f, 238 / 255.f, 1};
inline constexpr Color mediumSpringGreen{0, 250 / 255.f, 154 / 255.f, 1};
inline constexpr Color mediumTurquoise{72 / 255.f, 209 / 255.f, 204 / 255.f, 1};
inline constexpr Color mediumVioletRed{199 / 255.f, 21 / 255.f, 133 / 255.f, 1};
inline constexpr Color midnightBlue{25 / 255.f, 25 / 255.f, 112 / 255.f, 1};
inline constexpr Color mintCream{245 / 255.f, 1, 250 / 255.f, 1};
inline constexpr Color mistyRose{1, 228 / 255.f, 225 / 255.f, 1};
inline constexpr Color moccasin{1, 228 / 255.f, 181 / 255.f, 1};
inline constexpr Color navajoWhite{1, 222 / 255.f, 173 / 255.f, 1};
inline constexpr Color navy{0, 0, 128 / 255.f, 1};
inline constexpr Color oldLace{253 / 255.f, 245 / 255.f, 230 / 255.f, 1};
inline constexpr Color olive{128 / 255.f, 128 / 255.f, 0, 1};
inline constexpr Color oliveDrab{107 / 255.f, 142 / 255.f, 35 / 255.f, 1};
// Hue is 165 / 255 / 6, about 0.108, between red at 0 and yellow at 1/6.
inline constexpr Color orange{1, 165 / 255.f, 0, 1};
inline constexpr Color orangeRed{1, 69 / 255.f, 0, 1};
inline constexpr Color orchid{218 / 255.f, 112 / 255.f, 214 / 255.f, 1};
inline constexpr Color paleGoldenRod{238 / 255.f, 232 / 255.f, 170 / 255.f, 1};
inline constexpr Color paleGreen{152 / 255.f, 251 / 255.f, 152 / 255.f, 1};
inline constexpr Color paleTurquoise{175 / 255.f, 238 / 255.f, 238 / 255.f, 1};
inline constexpr Color paleVioletRed{219 / 255.f, 112 / 255.f, 147 / 255.f, 1};
inline constexpr Color papayaWhip{1, 239 / 255.f, 213 / 255.f, 1};
inline constexpr Color peachPuff{1, 218 / 255.f, 185 / 255.f, 1};
inline constexpr Color peru{205 / 255.f, 133 / 255.f, 63 / 255.f, 1};
inline constexpr Color pink{1, 192 / 255.f, 203 / 255.f, 1};
inline constexpr Color plum{221 / 255.f, 160 / 255.f, 221 / 255.f, 1};
inline constexpr Color powderBlue{176 / 255.f, 224 / 255.f, 230 / 255.f, 1};
// Magenta's hue at about half value, as teal is to cyan and navy to blue.
inline constexpr Color purple{128 / 255.f, 0, 128 / 255.f, 1};
// Handy for checking the HSV code by hand, as the channels are 0.4, 0.2 and 0.6. Blue is largest,
// so hue is (4 + 0.2 / 0.4) / 6 = 0.75, saturation 0.4 / 0.6 = 2/3 and value 0.6.
inline constexpr Color rebeccaPurple{102 / 255.f, 51 / 255.f, 153 / 255.f, 1};
// HSV (0, 1, 1). Both ends of the hue range mean this colour.
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color rosyBrown{188 / 255.f, 143 / 255.f, 143 / 255.f, 1};
inline constexpr Color royalBlue{65 / 255.f, 105 / 255.f, 225 / 255.f, 1};
inline constexpr Color saddleBrown{139 / 255.f, 69 / 255.f, 19 / 255.f, 1};
inline constexpr Color salmon{250 / 255.f, 128 / 255.f, 114 / 255.f, 1};
inline constexpr Color sandyBrown{244 / 255.f, 164 / 255.f, 96 / 255.f, 1};
inline constexpr Color seaGreen{46 / 255.f, 139 / 255.f, 87 / 255.f, 1};
inline constexpr Color seaShell{1, 245 / 255.f, 238 / 255.f, 1};
inline constexpr Color sienna{160 / 255.f, 82 / 255.f, 45 / 255.f, 1};
inline constexpr Color silver{192 / 255.f, 192 / 255.f, 192 / 255.f, 1};
inline constexpr Color skyBlue{135 / 255.f, 206 / 255.f, 235 / 255.f, 1};
inline constexpr Color slateBlue{106 / 255.f, 90 / 255.f, 205 / 255.f, 1};
inline constexpr Color slateGray{112 / 255.f, 128 / 255.f, 144 / 255.f, 1};
inline constexpr Color slateGrey{112 / 255.f, 128 / 255.f, 144 / 255.f, 1};
inline constexpr Color snow{1, 250 / 255.f, 250 / 255.f, 1};
inline constexpr Color springGreen{0, 1, 127 / 255.f, 1};
inline constexpr Color steelBlue{70 / 255.f, 130 / 255.f, 180 / 255.f, 1};
inline constexpr Color tan{210 / 255.f, 180 / 255.f, 140 / 255.f, 1};
inline constexpr Color teal{0, 128 / 255.f, 128 / 255.f, 1};
inline constexpr Color thistle{216 / 255.f, 191 / 255.f, 216 / 255.f, 1};
inline constexpr Color tomato{1, 99 / 255.f, 71 / 255.f, 1};
inline constexpr Color turquoise{64 / 255.f, 224 / 255.f, 208 / 255.f, 1};
inline constexpr Color violet{238 / 255.f, 130 / 255.f, 238 / 255.f, 1};
inline constexpr Color wheat{245 / 255.f, 222 / 255.f, 179 / 255.f, 1};
// Saturation is 0, as for each neutral grey, so changing the hue alone leaves the colour as it is.
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color whiteSmoke{245 / 255.f, 245 / 255.f, 245 / 255.f, 1};
inline constexpr Color yellow{1, 1, 0, 1};
inline constexpr Color yellowGreen{154 / 255.f, 205 / 255.f, 50 / 255.f, 1};

/// A copy of c with the named channel set.
constexpr Color R(Color c, float r) { return {r, c.g, c.b, c.a}; }
// The argument is stored as given, negative or above 1 included; in Rgba a negative argument keeps
// c's channel instead.
constexpr Color G(Color c, float g) { return {c.r, g, c.b, c.a}; }
constexpr Color B(Color c, float b) { return {c.r, c.g, b, c.a}; }
// A(red, 0.5f) is (1, 0, 0, 0.5), with the colour channels not premultiplied.
constexpr Color A(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Fills all three from one conversion; alpha is not reported.
void RgbHsv(const Color& c, float& h, float& s, float& v);
// With one argument H, S and V read a component; the two-argument overloads below return an edited
// colour. Each read runs the full conversion through Hsv.
float H(const Color& c);
float S(const Color& c);
float V(const Color& c);
/// Element hsvIdx (0 hue, 1 saturation, 2 value); other indices throw IndexOutOfRangeError.
float Hsv(const Color& c, int hsvIdx);
/// The opaque colour of an HSV triple; channels clamped to [0, 1] unless hdr.
Color HsvRgb(float h, float s, float v, bool hdr = false);

/// General HSV edit. A negative h, s, v or a keeps c's own; the deltas are added after. With
/// isRep a hue or saturation that was stepped wraps around (0.95 + 0.1 gives 0.05) and a
/// stepped value wraps before its clamp; without, hue and saturation stop at the ends.
Color Hsva(const Color& c, float h, float s, float v, float a = -1, float dh = 0, float ds = 0,
           float dv = 0, bool isRep = false);
// A negative h keeps the present hue instead of setting one, so turn backwards with Dh. Like the
// other HSV edits this passes through Hsva, which clamps the value, so a colour brighter than 1
// comes back at value 1. Alpha is kept.
inline Color H(const Color& c, float h) { return Hsva(c, h, -1, -1, -1, 0, 0, 0, false); }
// S(red, 0.5f) is (1, 0.5, 0.5): lowering saturation raises the smaller channels toward the
// largest.
inline Color S(const Color& c, float s) { return Hsva(c, -1, s, -1, -1, 0, 0, 0, false); }
// V(red, 0.5f) is (0.5, 0, 0): all the channels scale together, and a v of 0 gives black with c's
// alpha.
inline Color V(const Color& c, float v) { return Hsva(c, -1, -1, v, -1, 0, 0, 0, false); }
// From blue, at 2/3, a step of 0.5 reaches about 1.167. With isRep that wraps to 1/6, yellow;
// without it the hue stops at 1, which is red.
inline Color Dh(const Color& c, float dh, bool isRep = false) {
    return Hsva(c, -1, -1, -1, -1, dh, 0, 0, isRep);
}
// With isRep a step landing exactly on 1 wraps to 0: saturation 0.75 stepped by 0.25 turns the
// colour grey. Without isRep it stays at 1.
inline Color Ds(const Color& c, float ds, bool isRep = false) {
    return Hsva(c, -1, -1, -1, -1, 0, ds, 0, isRep);
}
// From value 0.75 a step of 0.5 gives 0.25 with isRep and 1 without. A wrapped step landing
// exactly on 1 gives black.
inline Color Dv(const Color& c, float dv, bool isRep = false) {
    return Hsva(c, -1, -1, -1, -1, 0, 0, dv, isRep);
}
/// c with each channel whose argument is not negative replaced by it.
constexpr Color Rgba(const Color& c, float r, float g, float b, float a = -1) {
    // Zero counts as a real value: Rgba(white, 0, -1, -1) is (0, 1, 1, 1). There is no upper
    // clamp.
    return {r < 0 ? c.r : r, g < 0 ? c.g : g, b < 0 ? c.b : b, a < 0 ? c.a : a};
}
/// Replaces c by def when c is exactly (0, 0, 0, 0), the value of an unset colour field.
constexpr void Def(Color& c, const Color& def) {
    // The test is exact on all four channels, not the tolerant colour match, so a faint colour or
    // a transparent white (1, 1, 1, 0) is kept.
    if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) c = def;
}
// Changes c in place. A second call does nothing, since black has alpha 1.
constexpr void DefBlack(Color& c) { Def(c, black); }

}  // namespace Col
