// CharConv.cpp: float texts through snprintf/strtod, with the locale's decimal point swapped.
#include "platform/core/CharConv.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace CharConv {
namespace {

// Converts between floating-point values and text through the C library and hides its
// locale-dependent decimal point in both directions. Formatting goes through Printf, which turns
// the locale's point into '.'. Reading goes through ParseAny, which checks the grammar on the raw
// range, then gives strtof or strtod a terminated copy holding the locale's point. Shortest joins
// the two, formatting with growing precision until Parse returns the same float.
char LocalePoint() {
    const std::lconv* lc = std::localeconv();
    return lc && lc->decimal_point && lc->decimal_point[0] ? lc->decimal_point[0] : '.';
}

std::string Printf(const char* format, int precision, double v) {
    char buf[512];  // "%.17f" of the largest double needs 327 characters
    int n = std::snprintf(buf, sizeof buf, format, precision, v);
    if (n < 0) return "";
    // snprintf returns the length the full text would have had, so a longer one is clipped to the
    // 511 characters that buf holds.
    std::string out(buf, static_cast<std::size_t>(n) < sizeof buf ? n : sizeof buf - 1);
    char point = LocalePoint();
    if (point != '.')
        for (char& c : out)
            if (c == point) c = '.';
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p) {
        if (p == last) return false;
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *word) return false;
    }
    return true;
}

template <class F>
std::from_chars_result ParseAny(const char* first, const char* last, F& out) {
    const char* p = first;
    bool negative = p != last && *p == '-';
    if (negative) ++p;
    // The special values.
    if (StartsWithNoCase(p, last, "inf")) {
        // The longer word must match whole: "infinit" takes three characters and leaves ptr at
        // "init".
        p += StartsWithNoCase(p, last, "infinity") ? 8 : 3;
        out = negative ? -HUGE_VAL : HUGE_VAL;
        return {p, std::errc()};
    }
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z')))
                ++q;
            // Without a closing bracket p stays just after "nan", so "nan(1" takes three
            // characters.
            if (q != last && *q == ')') p = q + 1;
        }
        out = negative ? -static_cast<F>(NAN) : static_cast<F>(NAN);
        return {p, std::errc()};
    }
    // Digits, an optional fraction, an optional exponent.
    bool nonZero = false;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "-" and "." are
    // rejected.
    int digits = 0;
    auto digitRun = [&] {
        for (; p != last && IsDigit(*p); ++p, ++digits) nonZero = nonZero || *p != '0';
    };
    digitRun();
    if (p != last && *p == '.') {
        ++p;
        digitRun();
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    const char* end = p;
    if (p != last && (*p == 'e' || *p == 'E')) {
        // The exponent is tried on a separate pointer and taken only once a digit follows, so
        // "2e+" reads as 2 with ptr at the 'e'.
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            end = q;
        }
    }
    // strtod reads the locale's decimal point, so the checked text is handed over with that.
    std::string text(first, end);
    char point = LocalePoint();
    if (std::size_t dot = text.find('.'); point != '.' && dot != std::string::npos)
        text[dot] = point;
    errno = 0;
    F v;
    if constexpr (sizeof(F) == sizeof(float))
        v = std::strtof(text.c_str(), nullptr);
    else
        v = std::strtod(text.c_str(), nullptr);
    // Spelled infinities returned earlier, so one here means overflow. Zero counts as underflow
    // only if a nonzero digit was seen: "0.00" is accepted, "1e-999" is not.
    if (std::isinf(v) || (v == 0 && nonZero)) return {end, std::errc::result_out_of_range};
    out = v;
    return {end, std::errc()};
}

}  // namespace

std::string Shortest(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // 16777216 needs eight digits, since seven give 1.677722e+07, another float. The sign test
    // keeps "-0" apart from "0", which compare equal.
    for (int digits = 1; digits < 9; ++digits) {
        std::string text = General(v, digits);
        float back = 0;
        if (Parse(text.data(), text.data() + text.size(), back).ec == std::errc() && back == v &&
            std::signbit(back) == std::signbit(v))
            return text;
    }
    return General(v, 9);  // nine significant digits always identify a float
}

std::string General(double v, int digits) {
    return Printf("%.*g", digits < 1 ? 1 : digits > 17 ? 17 : digits, v);
}

std::string Fixed(double v, int decimals) {
    return Printf("%.*f", decimals < 0 ? 0 : decimals > 17 ? 17 : decimals, v);
}

std::from_chars_result Parse(const char* first, const char* last, float& out) {
    return ParseAny(first, last, out);
}

std::from_chars_result Parse(const char* first, const char* last, double& out) {
    return ParseAny(first, last, out);
}

}  // namespace CharConv
