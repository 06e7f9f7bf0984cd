// ColorUtility.cpp: hex and named colour parsing and formatting.
#include "platform/math/ColorUtility.h"

#include <algorithm>
#include <cstdint>

#include "platform/math/ColorBytes.h"

namespace {

// Formats colours as hex text, reads them back from hex or a name, and measures how light they
// are. Output rounds through ColorBytes and writes two digits per channel; input takes either the
// name table or the digit path, depending on its first character. ContrastingInk builds on
// RelativeLuminance and ContrastRatio to choose black or white. The tables are constant, so calls
// share no changing state and need no order.
constexpr char kHex[] = "0123456789ABCDEF";

// High nibble first: 173 gives 173 >> 4 = 10 and 173 & 15 = 13, so "AD".
void AppendByte(std::string& out, uint8_t v) {
    out.push_back(kHex[v >> 4]);
    out.push_back(kHex[v & 15]);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    const char* name;
    ColorBytes rgba;
};

// The names rich text and style sheets accept, with their conventional byte values.
constexpr Named kNamed[] = {
    {"red", {255, 0, 0, 255}},           {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 160, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},       {"maroon", {128, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},        {"magenta", {255, 0, 255, 255}},
};

// Folds only `a`, so every name in kNamed must stay lower case or it can never match.
bool EqualsIgnoreCase(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; b[i] != '\0'; ++i) {
        if (i >= a.size()) return false;
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    // Both must end together; otherwise "redd" would match "red".
    return i == a.size();
}

}  // namespace

namespace ColorUtility {

std::string ToHtmlStringRGB(const Color& color) {
    ColorBytes c(color);
    std::string out;
    out.reserve(6);
    AppendByte(out, c.r);
    AppendByte(out, c.g);
    AppendByte(out, c.b);
    return out;
}

std::string ToHtmlStringRGBA(const Color& color) {
    ColorBytes c(color);
    std::string out = ToHtmlStringRGB(color);
    AppendByte(out, c.a);
    return out;
}

// Assigns `color` only just before returning true, which is what leaves it untouched on failure.
bool TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const Named& n : kNamed)
            if (EqualsIgnoreCase(text, n.name)) {
                color = n.rgba;
                return true;
            }
        return false;
    }
    std::string_view digits = text.substr(1);
    const std::size_t len = digits.size();
    if (len != 3 && len != 4 && len != 6 && len != 8) return false;
    int values[8];
    for (std::size_t i = 0; i < len; ++i)
        if ((values[i] = HexDigit(digits[i])) < 0) return false;
    // Alpha starts at 255 and keeps that value for 3 or 6 digits, where the loop fills three
    // channels.
    uint8_t ch[4] = {0, 0, 0, 255};
    const bool shortForm = len <= 4;
    const std::size_t channels = shortForm ? len : len / 2;
    // A short digit times 17 is d * 16 + d: 8 gives 136, the same as "88".
    for (std::size_t k = 0; k < channels; ++k)
        ch[k] = static_cast<uint8_t>(shortForm ? values[k] * 17
                                               : values[2 * k] * 16 + values[2 * k + 1]);
    color = ColorBytes(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

float RelativeLuminance(const Color& color) {
    const Color lin = color.Linear();
    return 0.2126f * lin.r + 0.7152f * lin.g + 0.0722f * lin.b;
}

// The 0.05 also keeps the divisor above zero for black.
float ContrastRatio(float luminanceA, float luminanceB) {
    const float hi = std::max(luminanceA, luminanceB), lo = std::min(luminanceA, luminanceB);
    return (hi + 0.05f) / (lo + 0.05f);
}

Color ContrastingInk(const Color& color) {
    const float l = RelativeLuminance(color);
    // The two ratios meet near l = 0.179; lighter colours, and an exact tie, get black. The ink
    // keeps the input's alpha.
    return ContrastRatio(l, 0) >= ContrastRatio(l, 1) ? Color(0, 0, 0, color.a)
                                                      : Color(1, 1, 1, color.a);
}

}  // namespace ColorUtility
