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

}  // namespace ColorUtility
