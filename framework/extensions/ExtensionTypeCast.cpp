// ExtensionTypeCast.cpp: the text forms of vectors and colours, their parsers and hex codes.
#include "framework/extensions/ExtensionTypeCast.h"

#include <array>
#include <cmath>

#include "framework/extensions/Rgx.h"
#include "framework/math/M.h"
#include "platform/base/Errors.h"
#include "platform/core/Transform.h"

namespace {

// Turns vectors and colours into text and back, and converts between float and integer vectors.
// Writing formats each component with NumText and joins the pieces behind an opening that differs
// for colours; reading strips the same enclosure, splits at commas and parses piece by piece. A
// bad component in such a text throws, whereas the hex and single-number readers fall back to
// zeros. The last function copies a transform's placement into a record.
template <class... C>
std::string Join(std::string_view open, const C&... parts) {
    std::string out(open);
    // The fold below runs left to right, and first suppresses the separator before the first part:
    // "1" and "2.5" give "(1, 2.5)".
    bool first = true;
    ((out.append(first ? "" : ", ").append(parts), first = false), ...);
    out.push_back(')');
    return out;
}

bool EnclosedBy(std::string_view s, std::string_view open, std::string_view close) {
    // The length test keeps open and close from sharing characters, and keeps the suffix position
    // from wrapping on short texts.
    return s.size() >= open.size() + close.size() && s.substr(0, open.size()) == open &&
           s.substr(s.size() - close.size()) == close;
}

// The first N comma-separated pieces of s as numbers of type C; missing pieces give 0, extra
// pieces are not looked at.
template <class C, std::size_t N>
std::array<C, N> Components(std::string_view s, std::string_view open, std::string_view close,
                            const char* what) {
    // The enclosure is dropped only when both ends are present; a lone bracket stays in the text
    // and reaches the number parser.
    std::string_view body = EnclosedBy(s, open, close)
                                ? s.substr(open.size(), s.size() - open.size() - close.size())
                                : s;
    std::array<C, N> out{};
    std::size_t from = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // "(1, 2.5)" has the body "1, 2.5": the first piece is "1" with the comma at 1, the second
        // starts at 2 and is " 2.5", its space left for TryParse. After a trailing comma, from
        // equals the body size and the piece is empty.
        std::size_t comma = body.find(',', from);
        std::string_view piece =
            body.substr(from, comma == std::string_view::npos ? body.size() - from : comma - from);
        if (!NumText::TryParse(piece, out[i]))
            throw FormatError("\"" + std::string(piece) + "\" is not a number, in the " + what +
                              " text \"" + std::string(s) + "\"");
        // No further comma means this was the last piece; the remaining components keep the zeros
        // from out{}.
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return out;
}

// Returns -1 for a character that is no hex digit, which HexCol tests before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& out, float channel) {
    static const char digits[] = "0123456789ABCDEF";
    // 0.2 * 255 rounds to 51, whose high and low four bits are both 3, giving "33".
    int v = M::RoundInt(M::Clamp01(channel) * 255);
    // Keeps both table indices within 0 .. 15; 256 >> 4 would be 16, past the last digit.
    v = v < 0 ? 0 : (v > 255 ? 255 : v);  // NaN reaches here as 0
    out.push_back(digits[v >> 4]);
    out.push_back(digits[v & 15]);
}

}  // namespace

namespace ExtensionTypeCast {

std::string Str(const Vector2& v) { return Join("(", NumText::Str(v.x), NumText::Str(v.y)); }
std::string Str(const Vector2Int& v) { return Join("(", NumText::Str(v.x), NumText::Str(v.y)); }
std::string Str(const Vector3& v) {
    return Join("(", NumText::Str(v.x), NumText::Str(v.y), NumText::Str(v.z));
}
std::string Str(const Vector3Int& v) {
    return Join("(", NumText::Str(v.x), NumText::Str(v.y), NumText::Str(v.z));
}
std::string Str(const Vector4& v) {
    return Join("(", NumText::Str(v.x), NumText::Str(v.y), NumText::Str(v.z), NumText::Str(v.w));
}
std::string Str(const Color& v) {
    // Three decimals lose precision: a channel of 0.12345 comes back from Col as about 0.123.
    return Join("RGBA(", NumText::Fixed(v.r, 3), NumText::Fixed(v.g, 3), NumText::Fixed(v.b, 3),
                NumText::Fixed(v.a, 3));
}

std::string HexStr(const Color& c, bool isA, bool isSharp) {
    std::string out = isSharp ? "#" : "";
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    // Without these two digits the alpha is lost, and HexCol reads the text back as opaque.
    if (isA) AppendHexByte(out, c.a);
    return out;
}

Vector2 V2(std::string_view s) {
    auto c = Components<float, 2>(s, "(", ")", "Vector2");
    return {c[0], c[1]};
}
Vector2Int V2I(std::string_view s) {
    auto c = Components<int, 2>(s, "(", ")", "Vector2Int");
    return {c[0], c[1]};
}
Vector3 V3(std::string_view s) {
    auto c = Components<float, 3>(s, "(", ")", "Vector3");
    return {c[0], c[1], c[2]};
}
Vector3Int V3I(std::string_view s) {
    auto c = Components<int, 3>(s, "(", ")", "Vector3Int");
    return {c[0], c[1], c[2]};
}
Vector4 V4(std::string_view s) {
    auto c = Components<float, 4>(s, "(", ")", "Vector4");
    return {c[0], c[1], c[2], c[3]};
}
Color Col(std::string_view s) {
    // Only the full "RGBA(" is stripped, so a plain "(" would stay in the first piece.
    auto c = Components<float, 4>(s, "RGBA(", ")", "Color");
    return {c[0], c[1], c[2], c[3]};
}

Color HexCol(std::string_view s) {
    // The upper-case copy serves the pattern match alone; the digits are read from s, as HexDigit
    // takes both cases.
    std::string upper(s);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (!Rgx::IsMatch(upper, Rgx::HexColor)) return {0, 0, 0, 0};
    std::string_view digits = s.substr(!s.empty() && s.front() == '#' ? 1 : 0);
    // An even length of 6 or 8 guarantees that digits[i + 1] exists and that i / 2 stays within
    // ch.
    if (digits.size() != 6 && digits.size() != 8) return {0, 0, 0, 0};
    // Alpha starts at 1, so six digits give an opaque colour; with eight, the last pair overwrites
    // it.
    float ch[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return {0, 0, 0, 0};
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

int I(std::string_view s) {
    int v = 0;
    // The result of TryParse decides, so whatever a failed parse leaves in v is not returned.
    return NumText::TryParse(s, v) ? v : 0;
}

float F(std::string_view s) {
    float v = 0;
    return NumText::TryParse(s, v) ? v : 0.0f;
}

// Stays in floats, so unlike the integer conversions below it keeps NaN and values beyond the int
// range; -1.7 becomes -1.
Vector2 V2I(const Vector2& v) { return {std::trunc(v.x), std::trunc(v.y)}; }
Vector3Int V3I(const Vector2& v) { return {MathDetail::ToInt(v.x), MathDetail::ToInt(v.y), 0}; }
Vector2Int V2I(const Vector3& v) { return {MathDetail::ToInt(v.x), MathDetail::ToInt(v.y)}; }
Vector3Int V3I(const Vector3& v) {
    return {MathDetail::ToInt(v.x), MathDetail::ToInt(v.y), MathDetail::ToInt(v.z)};
}
Vector2Int V2I(const Vector4& v) { return {MathDetail::ToInt(v.x), MathDetail::ToInt(v.y)}; }
Vector3Int V3I(const Vector4& v) {
    return {MathDetail::ToInt(v.x), MathDetail::ToInt(v.y), MathDetail::ToInt(v.z)};
}
int I(float a) { return MathDetail::ToInt(a); }

}  // namespace ExtensionTypeCast

::Tf ExtensionTypeCast::Tf(const Transform* a, Space spc) {
    if (!a) throw MissingReferenceError("Tf: the transform is missing");
    // The leading :: is needed because a plain Tf in this body names the function, not the record
    // type.
    if (spc == Space::Self) return ::Tf(a->LocalPosition(), a->LocalRotation(), a->LocalScale());
    // Any space other than Self ends here and gets the world values.
    return ::Tf(a->Position(), a->Rotation(), a->LossyScale());
}
