// ColorUtility.h: colours to and from HTML-style hex strings and colour names.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace ColorUtility {

/// "RRGGBB", upper-case hex without '#', from the colour rounded to bytes (ColorBytes rules).
std::string ToHtmlStringRGB(const Color& color);
/// "RRGGBBAA", as ToHtmlStringRGB with alpha.
std::string ToHtmlStringRGBA(const Color& color);

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; a missing alpha is
/// opaque; a short digit d means dd) or one of the names red, cyan, blue, darkblue, lightblue,
/// purple, yellow, lime, fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive,
/// navy, teal, aqua, magenta (any case). Returns false, leaving color untouched, for anything
/// else: no '#', another length, a non-hex digit, surrounding spaces, an unknown name.
bool TryParseHtmlString(std::string_view text, Color& color);

/// Relative luminance of an sRGB colour (0 black .. 1 white, alpha ignored), as readability
/// measures define it.
float RelativeLuminance(const Color& color);
/// (lighter + 0.05) / (darker + 0.05) of two luminances: 1 for equal ones, 21 for black on
/// white. Text wants at least 4.5.
float ContrastRatio(float luminanceA, float luminanceB);
/// Black or white, whichever stands out more against `color` (at least 4.58:1 for any colour):
/// the rim drawn around letters so they read on whatever lies behind.
Color ContrastingInk(const Color& color);

}  // namespace ColorUtility
