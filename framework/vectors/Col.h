// Col.h: colour channel replacement, HSV reading, setting and stepping, and the named colours.
#pragma once

#include "platform/math/Color.h"

/// HSV triples are three floats in [0, 1], hue being the fraction of a full turn (red 0, green
/// 1/3, blue 2/3), by the hexcone conversion of Color. Everything is allocation-free.
namespace Col {

/// Transparent black, the value of an unset colour.
inline constexpr Color clear{0, 0, 0, 0};
/// The opaque colour of a 0xRRGGBB value, each channel byte / 255.
constexpr Color Rgb24(unsigned rgb) {
    // Each shift brings one byte to the bottom and the mask drops the rest, so bits above the low
    // 24 are ignored and cannot carry an alpha. 0xFF7F50 gives 255, 127 and 80, that is about (1,
    // 0.498, 0.314, 1).
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.f,
            static_cast<float>((rgb >> 8) & 0xFFu) / 255.f, static_cast<float>(rgb & 0xFFu) / 255.f,
            1};
}

// The CSS named colours, by their CSS hex values. green is the CSS (0, 128, 0) and gray/grey
// 128; full green is lime.
inline constexpr Color aliceBlue = Rgb24(0xF0F8FF);
// Being inline constexpr, each colour has one definition however many sources include this header,
// and it can be used in constant expressions.
inline constexpr Color antiqueWhite = Rgb24(0xFAEBD7);
inline constexpr Color aqua = Rgb24(0x00FFFF);
inline constexpr Color aquamarine = Rgb24(0x7FFFD4);
inline constexpr Color azure = Rgb24(0xF0FFFF);
inline constexpr Color beige = Rgb24(0xF5F5DC);
inline constexpr Color bisque = Rgb24(0xFFE4C4);
// Opaque, alpha being 1, and so distinct from clear: Def leaves it alone, and DefBlack uses it as
// the replacement.
inline constexpr Color black = Rgb24(0x000000);
inline constexpr Color blanchedAlmond = Rgb24(0xFFEBCD);
inline constexpr Color blue = Rgb24(0x0000FF);
inline constexpr Color blueViolet = Rgb24(0x8A2BE2);
inline constexpr Color brown = Rgb24(0xA52A2A);
inline constexpr Color burlyWood = Rgb24(0xDEB887);
inline constexpr Color cadetBlue = Rgb24(0x5F9EA0);
inline constexpr Color chartreuse = Rgb24(0x7FFF00);
inline constexpr Color chocolate = Rgb24(0xD2691E);
inline constexpr Color coral = Rgb24(0xFF7F50);
inline constexpr Color cornflowerBlue = Rgb24(0x6495ED);
inline constexpr Color cornsilk = Rgb24(0xFFF8DC);
inline constexpr Color crimson = Rgb24(0xDC143C);
// The same value as aqua, so comparing colours cannot tell which name was used. Its hue is 1/2,
// midway between green and blue.
inline constexpr Color cyan = Rgb24(0x00FFFF);
inline constexpr Color darkBlue = Rgb24(0x00008B);
inline constexpr Color darkCyan = Rgb24(0x008B8B);
inline constexpr Color darkGoldenRod = Rgb24(0xB8860B);
// Lighter than gray despite the name: the byte is 169 against 128. From dark to light the neutral
// greys run dimGray 105, gray 128, darkGray 169, silver 192, lightGray 211, gainsboro 220,
// whiteSmoke 245.
inline constexpr Color darkGray = Rgb24(0xA9A9A9);
inline constexpr Color darkGrey = Rgb24(0xA9A9A9);
inline constexpr Color darkGreen = Rgb24(0x006400);
inline constexpr Color darkKhaki = Rgb24(0xBDB76B);
inline constexpr Color darkMagenta = Rgb24(0x8B008B);
inline constexpr Color darkOliveGreen = Rgb24(0x556B2F);
inline constexpr Color darkOrange = Rgb24(0xFF8C00);
inline constexpr Color darkOrchid = Rgb24(0x9932CC);
inline constexpr Color darkRed = Rgb24(0x8B0000);
inline constexpr Color darkSalmon = Rgb24(0xE9967A);
inline constexpr Color darkSeaGreen = Rgb24(0x8FBC8F);
inline constexpr Color darkSlateBlue = Rgb24(0x483D8B);
inline constexpr Color darkSlateGray = Rgb24(0x2F4F4F);
inline constexpr Color darkSlateGrey = Rgb24(0x2F4F4F);
inline constexpr Color darkTurquoise = Rgb24(0x00CED1);
inline constexpr Color darkViolet = Rgb24(0x9400D3);
inline constexpr Color deepPink = Rgb24(0xFF1493);
inline constexpr Color deepSkyBlue = Rgb24(0x00BFFF);
inline constexpr Color dimGray = Rgb24(0x696969);
inline constexpr Color dimGrey = Rgb24(0x696969);
inline constexpr Color dodgerBlue = Rgb24(0x1E90FF);
inline constexpr Color fireBrick = Rgb24(0xB22222);
inline constexpr Color floralWhite = Rgb24(0xFFFAF0);
inline constexpr Color forestGreen = Rgb24(0x228B22);
inline constexpr Color fuchsia = Rgb24(0xFF00FF);
inline constexpr Color gainsboro = Rgb24(0xDCDCDC);
inline constexpr Color ghostWhite = Rgb24(0xF8F8FF);
inline constexpr Color gold = Rgb24(0xFFD700);
inline constexpr Color goldenRod = Rgb24(0xDAA520);
inline constexpr Color gray = Rgb24(0x808080);
// A separate constant from gray, as with the other gray/grey pairs; a change to one spelling has
// to be made to the other as well.
inline constexpr Color grey = Rgb24(0x808080);
inline constexpr Color green = Rgb24(0x008000);
inline constexpr Color greenYellow = Rgb24(0xADFF2F);
inline constexpr Color honeyDew = Rgb24(0xF0FFF0);
inline constexpr Color hotPink = Rgb24(0xFF69B4);
inline constexpr Color indianRed = Rgb24(0xCD5C5C);
inline constexpr Color indigo = Rgb24(0x4B0082);
inline constexpr Color ivory = Rgb24(0xFFFFF0);
inline constexpr Color khaki = Rgb24(0xF0E68C);
inline constexpr Color lavender = Rgb24(0xE6E6FA);
inline constexpr Color lavenderBlush = Rgb24(0xFFF0F5);
inline constexpr Color lawnGreen = Rgb24(0x7CFC00);
inline constexpr Color lemonChiffon = Rgb24(0xFFFACD);
inline constexpr Color lightBlue = Rgb24(0xADD8E6);
inline constexpr Color lightCoral = Rgb24(0xF08080);
inline constexpr Color lightCyan = Rgb24(0xE0FFFF);
inline constexpr Color lightGoldenRodYellow = Rgb24(0xFAFAD2);
inline constexpr Color lightGray = Rgb24(0xD3D3D3);
inline constexpr Color lightGrey = Rgb24(0xD3D3D3);
inline constexpr Color lightGreen = Rgb24(0x90EE90);
inline constexpr Color lightPink = Rgb24(0xFFB6C1);
inline constexpr Color lightSalmon = Rgb24(0xFFA07A);
inline constexpr Color lightSeaGreen = Rgb24(0x20B2AA);
inline constexpr Color lightSkyBlue = Rgb24(0x87CEFA);
inline constexpr Color lightSlateGray = Rgb24(0x778899);
inline constexpr Color lightSlateGrey = Rgb24(0x778899);
inline constexpr Color lightSteelBlue = Rgb24(0xB0C4DE);
inline constexpr Color lightYellow = Rgb24(0xFFFFE0);
inline constexpr Color lime = Rgb24(0x00FF00);
inline constexpr Color limeGreen = Rgb24(0x32CD32);
inline constexpr Color linen = Rgb24(0xFAF0E6);
// The same value as fuchsia.
inline constexpr Color magenta = Rgb24(0xFF00FF);
// 0x80 is 128 / 255, about 0.502, so this is red at roughly half value: V(maroon, 1) gives full
// red.
inline constexpr Color maroon = Rgb24(0x800000);
inline constexpr Color mediumAquaMarine = Rgb24(0x66CDAA);
inline constexpr Color mediumBlue = Rgb24(0x0000CD);
inline constexpr Color mediumOrchid = Rgb24(0xBA55D3);
inline constexpr Color mediumPurple = Rgb24(0x9370DB);
inline constexpr Color mediumSeaGreen = Rgb24(0x3CB371);
inline constexpr Color mediumSlateBlue = Rgb24(0x7B68EE);
inline constexpr Color mediumSpringGreen = Rgb24(0x00FA9A);
inline constexpr Color mediumTurquoise = Rgb24(0x48D1CC);
inline constexpr Color mediumVioletRed = Rgb24(0xC71585);
inline constexpr Color midnightBlue = Rgb24(0x191970);
inline constexpr Color mintCream = Rgb24(0xF5FFFA);
inline constexpr Color mistyRose = Rgb24(0xFFE4E1);
inline constexpr Color moccasin = Rgb24(0xFFE4B5);
inline constexpr Color navajoWhite = Rgb24(0xFFDEAD);
inline constexpr Color navy = Rgb24(0x000080);
inline constexpr Color oldLace = Rgb24(0xFDF5E6);
inline constexpr Color olive = Rgb24(0x808000);
inline constexpr Color oliveDrab = Rgb24(0x6B8E23);
inline constexpr Color orange = Rgb24(0xFFA500);
inline constexpr Color orangeRed = Rgb24(0xFF4500);
inline constexpr Color orchid = Rgb24(0xDA70D6);
inline constexpr Color paleGoldenRod = Rgb24(0xEEE8AA);
inline constexpr Color paleGreen = Rgb24(0x98FB98);
inline constexpr Color paleTurquoise = Rgb24(0xAFEEEE);
inline constexpr Color paleVioletRed = Rgb24(0xDB7093);
inline constexpr Color papayaWhip = Rgb24(0xFFEFD5);
inline constexpr Color peachPuff = Rgb24(0xFFDAB9);
inline constexpr Color peru = Rgb24(0xCD853F);
inline constexpr Color pink = Rgb24(0xFFC0CB);
inline constexpr Color plum = Rgb24(0xDDA0DD);
inline constexpr Color powderBlue = Rgb24(0xB0E0E6);
inline constexpr Color purple = Rgb24(0x800080);
inline constexpr Color rebeccaPurple = Rgb24(0x663399);
inline constexpr Color red = Rgb24(0xFF0000);
inline constexpr Color rosyBrown = Rgb24(0xBC8F8F);
inline constexpr Color royalBlue = Rgb24(0x4169E1);
inline constexpr Color saddleBrown = Rgb24(0x8B4513);
inline constexpr Color salmon = Rgb24(0xFA8072);
inline constexpr Color sandyBrown = Rgb24(0xF4A460);
inline constexpr Color seaGreen = Rgb24(0x2E8B57);
inline constexpr Color seaShell = Rgb24(0xFFF5EE);
inline constexpr Color sienna = Rgb24(0xA0522D);
inline constexpr Color silver = Rgb24(0xC0C0C0);
inline constexpr Color skyBlue = Rgb24(0x87CEEB);
inline constexpr Color slateBlue = Rgb24(0x6A5ACD);
inline constexpr Color slateGray = Rgb24(0x708090);
inline constexpr Color slateGrey = Rgb24(0x708090);
inline constexpr Color snow = Rgb24(0xFFFAFA);
inline constexpr Color springGreen = Rgb24(0x00FF7F);
inline constexpr Color steelBlue = Rgb24(0x4682B4);
// Inside this namespace the name hides the C library function tan, so tangent code placed here has
// to write std::tan.
inline constexpr Color tan = Rgb24(0xD2B48C);
inline constexpr Color teal = Rgb24(0x008080);
inline constexpr Color thistle = Rgb24(0xD8BFD8);
inline constexpr Color tomato = Rgb24(0xFF6347);
inline constexpr Color turquoise = Rgb24(0x40E0D0);
inline constexpr Color violet = Rgb24(0xEE82EE);
inline constexpr Color wheat = Rgb24(0xF5DEB3);
inline constexpr Color white = Rgb24(0xFFFFFF);
inline constexpr Color whiteSmoke = Rgb24(0xF5F5F5);
inline constexpr Color yellow = Rgb24(0xFFFF00);
inline constexpr Color yellowGreen = Rgb24(0x9ACD32);

/// A copy of c with the named channel set.
constexpr Color R(Color c, float r) { return {r, c.g, c.b, c.a}; }
// The setters store the number as given, without a clamp, so 1.5 stays 1.5. They work on a copy
// and leave the caller's colour as it was.
constexpr Color G(Color c, float g) { return {c.r, g, c.b, c.a}; }
constexpr Color B(Color c, float b) { return {c.r, c.g, b, c.a}; }
// Here a negative number is stored like any other; the rule that a negative argument keeps the old
// channel belongs to Rgba and Hsva.
constexpr Color A(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Overwrites all three outputs and does not report alpha. Opaque red gives h 0, s 1, v 1. When
// more than one channel is needed, this does a single conversion where H, S and V would each do
// their own.
void RgbHsv(const Color& c, float& h, float& s, float& v);
// With one argument H, S and V read a channel; the two-argument overloads further down return an
// edited colour instead.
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
// The -1 arguments make Hsva keep saturation, value and alpha. A negative h is also taken as
// "keep", so -0.1 leaves the hue alone and does not mean 0.9. An h above 1 is clamped to 1, a full
// turn, which is red again.
inline Color H(const Color& c, float h) { return Hsva(c, h, -1, -1, -1, 0, 0, 0, false); }
// An s of 0 is a real setting, not "keep": it gives the grey whose channels all equal the value of
// c, so (1, 0.5, 0) becomes white.
inline Color S(const Color& c, float s) { return Hsva(c, -1, s, -1, -1, 0, 0, 0, false); }
// The value is the largest channel, so setting it scales red, green and blue together: (0.5, 0.25,
// 0) with v = 1 becomes (1, 0.5, 0). A v of 0 gives black, from which the former hue and
// saturation can no longer be read back.
inline Color V(const Color& c, float v) { return Hsva(c, -1, -1, v, -1, 0, 0, 0, false); }
// Steps the hue by a fraction of a turn. From red, a dh of -0.25 stops at 0 and stays red without
// isRep; with it, Frac(-0.25) gives 0.75. A step that M::Apx takes for zero is not wrapped, only
// clamped.
inline Color Dh(const Color& c, float dh, bool isRep = false) {
    // Hsva takes the four replacements first and then the three deltas. The -1 "keep" marker
    // applies to the replacements alone, so a negative delta is an ordinary backward step.
    return Hsva(c, -1, -1, -1, -1, dh, 0, 0, isRep);
}
// With isRep, a step landing exactly on 1 wraps to 0: saturation 0.75 with ds 0.25 ends as grey,
// where the clamped form ends fully saturated.
inline Color Ds(const Color& c, float ds, bool isRep = false) {
    return Hsva(c, -1, -1, -1, -1, 0, ds, 0, isRep);
}
// The sum is held to [0, 1] in both modes, so this cannot brighten a colour past value 1. At value
// 0.5 a dv of 0.5 reaches full value without isRep, but wraps to 0, black, with it.
inline Color Dv(const Color& c, float dv, bool isRep = false) {
    return Hsva(c, -1, -1, -1, -1, 0, 0, dv, isRep);
}
/// c with each channel whose argument is not negative replaced by it.
constexpr Color Rgba(const Color& c, float r, float g, float b, float a = -1) {
    // The tests are strict, so 0 is a real replacement: Rgba(c, 0, -1, -1) removes the red and
    // keeps the other three channels. Unlike Hsva nothing is clamped, and a value above 1 goes
    // through.
    return {r < 0 ? c.r : r, g < 0 ? c.g : g, b < 0 ? c.b : b, a < 0 ? c.a : a};
}
/// Replaces c by def when c is exactly (0, 0, 0, 0), the value of an unset colour field.
constexpr void Def(Color& c, const Color& def) {
    // All four channels must be zero, so opaque black (0, 0, 0, 1) and transparent white (1, 1, 1,
    // 0) are both kept. A transparent black chosen on purpose looks the same as an unset field and
    // is replaced too.
    if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) c = def;
}
// For an unset colour this amounts to raising alpha from 0 to 1; any other colour is left as it
// is.
constexpr void DefBlack(Color& c) { Def(c, black); }

}  // namespace Col
