// NumText.cpp: locale-independent number texts over CharConv and from_chars.
#include "framework/extensions/NumText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/core/CharConv.h"

namespace {

// Formats and parses numbers the same way under every locale. Str and Fixed let Special catch NaN
// and infinities before CharConv formats the rest. Both TryParse overloads first run NumberText,
// which narrows the caller's view in place, then require the parser to consume all of it, and
// write the result only on success.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The text of a number: s trimmed, a leading "+" dropped (but not in front of another sign).
// False when that leaves nothing to parse.
bool NumberText(std::string_view& s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this check "+-5" would lose its plus and parse as -5.
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return false;
    }
    return !s.empty();
}

const char* Special(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

template <class F>
std::string General(F v, int digits) {
    if (const char* s = Special(v)) return s;
    std::string out = CharConv::General(v, digits);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

}  // namespace

namespace NumText {

std::string Str(float v) { return General(v, 7); }
std::string Str(double v) { return General(v, 15); }
std::string Str(int v) { return std::to_string(v); }
std::string Str(long long v) { return std::to_string(v); }

std::string Fixed(float v, int decimals) {
    if (const char* s = Special(v)) return s;
    if (decimals < 0) decimals = 0;
    // Out-of-range requests are clamped rather than refused: 12 gives 9 decimals, -1 gives none.
    if (decimals > 9) decimals = 9;
    return CharConv::Fixed(v, decimals);
}

bool TryParse(std::string_view s, float& out) {
    if (!NumberText(s)) return false;
    const char *b = s.data(), *e = b + s.size();
    float v = 0;
    auto r = CharConv::Parse(b, e, v);
    // Tested before the error code, so trailing characters are refused even when the number in
    // front of them is out of range.
    if (r.ptr != e) return false;
    if (r.ec == std::errc()) {
        out = v;
        return true;
    }
    if (r.ec != std::errc::result_out_of_range) return false;
    // Out of float range: overflow becomes an infinity, underflow a zero, each with its sign.
    bool negative = s.front() == '-';
    bool overflow;
    double d = 0;
    auto rd = CharConv::Parse(b, e, d);
    if (rd.ec == std::errc()) {
        // Double has the wider range, so its value shows which limit float missed: 1e39 is above 1
        // and overflows, 1e-60 is below and underflows.
        overflow = std::fabs(d) > 1;
    } else {
        // Too extreme even for double, so the exponent's sign decides: "1e400" overflows, "1e-400"
        // underflows.
        std::size_t ex = s.find_first_of("eE");
        overflow = ex == std::string_view::npos || ex + 1 >= s.size() || s[ex + 1] != '-';
    }
    float mag = overflow ? std::numeric_limits<float>::infinity() : 0.0f;
    out = negative ? -mag : mag;
    return true;
}

bool TryParse(std::string_view s, int& out) {
    if (!NumberText(s)) return false;
    const char *b = s.data(), *e = b + s.size();
    int v = 0;
    // from_chars accepts a leading minus but no plus, hence the stripping in NumberText.
    auto r = std::from_chars(b, e, v, 10);
    if (r.ec != std::errc() || r.ptr != e) return false;
    out = v;
    return true;
}

}  // namespace NumText
