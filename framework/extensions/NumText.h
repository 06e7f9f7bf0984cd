// NumText.h: numbers to text and back with "." as decimal separator, whatever the process locale.
#pragma once

#include <string>
#include <string_view>

/// The one number culture of the game: "." decimals, no digit grouping, "Infinity",
/// "-Infinity" and "NaN" for the special values. Built on CharConv, so neither the C locale nor
/// the C++ global locale changes the result.
namespace NumText {

/// General numeric text with at most 7 significant digits: 2.5, 12 (no ".0"), 1E-05,
/// 1.234568E+07 (scientific when the exponent is below -4 or above 6).
std::string Str(float v);
/// The same with at most 15 significant digits.
std::string Str(double v);
std::string Str(int v);
std::string Str(long long v);
/// Exactly `decimals` digits after the point (0 .. 9), "-" kept for negative values.
std::string Fixed(float v, int decimals);

/// Whole text as a number: surrounding white space, a leading "+" or "-", and for floats a
/// fraction, an exponent and the special values are accepted. Floats beyond the range become
/// infinities; an int beyond the range does not parse. Returns false and leaves `out` alone
/// when the text is no such number.
bool TryParse(std::string_view s, float& out);
bool TryParse(std::string_view s, int& out);

}  // namespace NumText
