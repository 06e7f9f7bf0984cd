// CharConv.h: locale-independent float <-> text conversions that every standard library we build
// with provides (some lack the floating-point overloads of std::to_chars and std::from_chars).
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

/// Texts always use '.' as the decimal separator, whatever the C locale says. Cost: one
/// snprintf or strtod per call (Shortest: up to nine).
namespace CharConv {

/// The shortest text in "%g" form that reads back as exactly the same float. Finite values only
/// (NaN and infinities give "nan", "inf", "-inf").
std::string Shortest(float v);
/// printf's "%.<digits>g": at most `digits` significant digits (1 to 17).
std::string General(double v, int digits);
/// printf's "%.<decimals>f" (0 to 17 decimals).
std::string Fixed(double v, int decimals);

/// Reads a decimal number the way std::from_chars does with chars_format::general: an optional
/// '-', digits with an optional '.', an optional exponent, or "inf", "infinity", "nan",
/// "nan(...)" in any case; no leading space, '+' or hex form. `ptr` ends at the first character
/// not taken; `ec` is invalid_argument when no number starts at `first` (out untouched) and
/// result_out_of_range when the value overflows or underflows to zero (out untouched).
std::from_chars_result Parse(const char* first, const char* last, float& out);
std::from_chars_result Parse(const char* first, const char* last, double& out);

/// True when the whole of `text` is one number of type T: integers in decimal through
/// std::from_chars, floats through Parse. `out` is set only on success.
template <class T>
bool ParseAll(std::string_view text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = Parse(first, last, out);
    else
        r = std::from_chars(first, last, out);
    return r.ec == std::errc() && r.ptr == last;
}

}  // namespace CharConv
