// Conversions: text forms of vectors and colours, their parsers, hex codes, numbers, locales.
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/AFormat.h"
#include "framework/extensions/ExtensionTypeCast.h"
#include "framework/extensions/NumText.h"

namespace ETC = ExtensionTypeCast;

enum class Mood { Calm = 0, Glad = 1 };
// A specialization has to be declared in a namespace that encloses its template, so this one and
// Mood stand outside the unnamed namespace. It must also come before the first use that would
// instantiate EnumInfo for Mood.
template <>
struct EnumInfo<Mood> {
    // Pairs each value with the text that Str writes for it when it joins a list of moods.
    static constexpr std::pair<Mood, std::string_view> entries[] = {{Mood::Calm, "Calm"},
                                                                    {Mood::Glad, "Glad"}};
};

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// NaN is unequal even to itself, so two NaNs are accepted explicitly. Other values must be exactly
// equal, with no tolerance; 0 and -0 count as equal.
bool Same(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }
bool Same(const Vector4& a, const Vector4& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

TEST(ExtensionTypeCast, TextFormsOfVectorsAndColours) {
    // Vector components carry at most seven significant digits: 1234567 stays plain, while
    // 12345678 has eight and becomes 1.234568E+07. Small values switch to an exponent between
    // 0.0001 and 1E-05. Colours use three fixed decimals instead, so 0.0005 rounds up to 0.001 and
    // -0.0004 rounds to zero but keeps its sign.
    struct Case {
        std::string got, want;
    } cases[] = {
        {ETC::Str(Vector3(1, 2.5f, -3)), "(1, 2.5, -3)"},
        {ETC::Str(Vector2(0.1f, 1e-5f)), "(0.1, 1E-05)"},
        {ETC::Str(Vector2(0.0001f, -0.0f)), "(0.0001, -0)"},
        {ETC::Str(Vector4(12345678, 1234567, 1.0f / 3, 2e-7f)),
         "(1.234568E+07, 1234567, 0.3333333, 2E-07)"},
        {ETC::Str(Vector3(kInf, -kInf, kNaN)), "(Infinity, -Infinity, NaN)"},
        {ETC::Str(Vector2Int(3, -4)), "(3, -4)"},
        {ETC::Str(Vector3Int(INT_MIN, 0, 7)), "(-2147483648, 0, 7)"},
        {ETC::Str(Color(1, 0, 0, 1)), "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {ETC::Str(Color(0.5f, 0.25f, 0.1234f, 2)), "RGBA(0.500, 0.250, 0.123, 2.000)"},
        {ETC::Str(Color(-0.0004f, 0.0005f, 1, 1)), "RGBA(-0.000, 0.001, 1.000, 1.000)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ExtensionTypeCast, ParsersReadTheTextFormsBack) {
    // Components absent from the text become 0, alpha included: "RGBA(1, 0, 0)" yields alpha 0,
    // not 1. V2 does not look at the third piece, so "junk" there does no harm. Magnitudes above
    // the float range, such as 1e39, become infinite, and 1e-50 becomes 0.
    struct Case {
        const char* what;
        // Results of different widths are widened to four components, with zeros in the unused
        // ones, so that one table can hold them.
        Vector4 got, want;
    } cases[] = {
        {"V3 of (1, 2)", ETC::V3("(1, 2)"), {1, 2, 0, 0}},
        {"V2 of 3,4,5", ETC::V2("3,4,5"), {3, 4, 0, 0}},
        {"V2 ignores pieces beyond", ETC::V2("1,2,junk"), {1, 2, 0, 0}},
        {"V3I of (1,2,3)", ETC::V3(ETC::V3I("(1,2,3)")), {1, 2, 3, 0}},
        {"V2I of ( -4 , +5 )", ETC::V2(ETC::V2I("( -4 , +5 )")), {-4, 5, 0, 0}},
        {"V4 with exponents", ETC::V4("(1E-05, 1.234568E+07, .5, 5.)"), {1e-5f, 12345680, 0.5f, 5}},
        {"V3 of specials", ETC::V3("(Infinity, -Infinity, NaN)"), {kInf, -kInf, kNaN, 0}},
        {"V3 beyond float range", ETC::V3("(1e39, -1e39, 1e-50)"), {kInf, -kInf, 0, 0}},
        {"Col of RGBA(1, 0, 0)", ETC::V4(ETC::Col("RGBA(1, 0, 0)")), {1, 0, 0, 0}},
        {"Col of its text form",
         ETC::V4(ETC::Col("RGBA(1.000, 0.500, 0.000, 1.000)")),
         {1, 0.5f, 0, 1}},
        {"Col without RGBA(", ETC::V4(ETC::Col("0.5, 1")), {0.5f, 1, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Same(c.got, c.want)) << c.what;

    // Round trips through the text forms.
    for (Vector3 v :
         {Vector3(1, 2.5f, -3), Vector3(-0.0f, 1e-30f, 3.4e38f), Vector3(0.1f, 0.2f, 0.3f)}) {
        // The text keeps about seven digits, so the value read back can differ slightly from the
        // original.
        Vector3 back = ETC::V3(ETC::Str(v));
        // The tolerance is relative, because the samples range from 1e-30 to 3.4e38 and no fixed
        // one would suit both. For a zero component it shrinks to 0 and asks for an exact match.
        EXPECT_NEAR(back.x, v.x, std::fabs(v.x) * 1e-6f);
        EXPECT_NEAR(back.y, v.y, std::fabs(v.y) * 1e-6f);
        EXPECT_NEAR(back.z, v.z, std::fabs(v.z) * 1e-6f);
    }
    // Integers are written in full, so even the two ends of the int range come back unchanged.
    EXPECT_EQ(ETC::V3I(ETC::Str(Vector3Int(INT_MIN, INT_MAX, 0))), Vector3Int(INT_MIN, INT_MAX, 0));
}

TEST(ExtensionTypeCast, TextsThatAreNoVectorsAreCallerErrors) {
    // The texts fail for different reasons: a word for a number, no content, an empty piece
    // between commas, an unclosed bracket, a blank in place of a comma, a doubled sign and a
    // hexadecimal number.
    const char* bad[] = {"(1, x)", "", "()", "(1,,2)", "(1, 2", "1 2", "(++1, 2)", "(0x10, 1)"};
    for (const char* s : bad) EXPECT_THROW(ETC::V3(s), FormatError) << s;
    // Parsing refuses a fraction, while V2I applied to a float vector cuts it off.
    EXPECT_THROW(ETC::V2I("(1.5, 2)"), FormatError);
    EXPECT_THROW(ETC::V2I("(2147483648, 2)"), FormatError) << "beyond the int range";
    EXPECT_THROW(ETC::Col("(1, 0, 0, 1)"), FormatError) << "only RGBA( ) is dropped";
    // EXPECT_THROW would check only the type of the error. Catching it by hand gives access to the
    // message, and FAIL covers the case where nothing is thrown.
    try {
        ETC::V3("(1, abc)");
        FAIL();
    } catch (const FormatError& e) {
        // The message has to quote the piece that could not be read, so that the bad part of a
        // longer text can be found.
        EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos) << e.what();
    }
}

TEST(ExtensionTypeCast, HexCodes) {
    // Six digits mean an opaque colour with alpha 1; eight take alpha from the last pair, so 80
    // gives 128 / 255. One leading "#" is optional, and letter case does not matter. Other texts
    // yield (0, 0, 0, 0) without an error, so a caller cannot tell a bad code from a fully
    // transparent black.
    struct Case {
        const char* text;
        Color want;
    } cases[] = {
        {"ff8000", {1, 128 / 255.f, 0, 1}},
        {"#FF8000", {1, 128 / 255.f, 0, 1}},
        {"FF800080", {1, 128 / 255.f, 0, 128 / 255.f}},
        {"#aBcDeF", {0xAB / 255.f, 0xCD / 255.f, 0xEF / 255.f, 1}},
        {"red", {0, 0, 0, 0}},
        {"#F80", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"x#ff8000", {0, 0, 0, 0}},  // the digits are there, the code is not
        {"#ff8000 ", {0, 0, 0, 0}},
        {"#FF80000", {0, 0, 0, 0}},  // seven digits
        {"##ff8000", {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Same(ETC::V4(ETC::HexCol(c.text)), ETC::V4(c.want))) << c.text;

    EXPECT_EQ(ETC::HexStr(Color(1, 0, 0, 1)), "#FF0000FF");
    // The two flags switch off the leading "#" and the alpha digits; both are on by default.
    EXPECT_EQ(ETC::HexStr(Color(1, 0, 0, 1), false, false), "FF0000");
    // Components are limited to 0 to 1 before scaling: 2 gives FF, -1 gives 00, and 0.5 * 255 =
    // 127.5 gives 128, which is 80. A NaN alpha becomes 00.
    EXPECT_EQ(ETC::HexStr(Color(2, -1, 0.5f, kNaN)), "#FF008000")
        << "clamped, 127.5 rounds to even";
    // Each byte survives the way through a float and back. The digits come out in upper case, and
    // the alpha missing from the input is written as FF.
    EXPECT_EQ(ETC::HexStr(ETC::HexCol("#12ab9F")), "#12AB9FFF");
}

TEST(ExtensionTypeCast, NumbersFromTextGiveZeroWhenTheyDoNotParse) {
    // Blanks around the number are ignored and one sign is allowed, but the rest must be digits:
    // "12a" gives 0, not 12. One past INT_MAX also gives 0 and is not limited to the range. The
    // caller cannot tell a real zero from a failure.
    struct ICase {
        const char* text;
        int want;
    } ints[] = {{"12", 12},
                {" 12 ", 12},
                {"+7", 7},
                {"-0", 0},
                {"12a", 0},
                {"1.5", 0},
                {"2147483647", INT_MAX},
                {"2147483648", 0},
                {"-2147483648", INT_MIN},
                {"", 0},
                {"+-3", 0},
                {"- 3", 0}};
    for (const ICase& c : ints) EXPECT_EQ(ETC::I(c.text), c.want) << c.text;
    // Unlike integers, a number too large for a float does not count as a failure: 1e39 gives
    // infinity. A comma, an f suffix and the hexadecimal form make the text unreadable and give 0.
    struct FCase {
        const char* text;
        float want;
    } floats[] = {{"1.5", 1.5f},  {" -2.5e2 ", -250}, {"+.5", 0.5f},
                  {"1,5", 0},     {"abc", 0},         {"", 0},
                  {"1e39", kInf}, {"Infinity", kInf}, {"-Infinity", -kInf},
                  {"NaN", kNaN},  {"1.5f", 0},        {"0x1p3", 0}};
    for (const FCase& c : floats) EXPECT_TRUE(Same(ETC::F(c.text), c.want)) << c.text;
    // The cast gives the null pointer the type that selects the C string overload; a null text
    // counts as one that does not parse.
    EXPECT_EQ(ETC::I(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(ETC::F(std::string("3")), 3);
}

TEST(ExtensionTypeCast, ValueConversions) {
    Vector2 t = ETC::V2I(Vector2(1.7f, -1.7f));
    EXPECT_TRUE(t.x == 1 && t.y == -1) << "a Vector2 with truncated components";
    // Fractions are cut towards zero, so -0.5 becomes 0; rounding down would give -1.
    EXPECT_EQ(ETC::V3I(Vector3(2.9f, -0.5f, 0)), Vector3Int(2, 0, 0));
    // A plain cast of NaN or of a value outside the int range is undefined in C++, so these
    // results are fixed: NaN gives 0, and the others stop at the nearest end of the range.
    EXPECT_EQ(ETC::V3I(Vector3(kNaN, 1e20f, -1e20f)), Vector3Int(0, INT_MAX, INT_MIN));
    EXPECT_EQ(ETC::V2I(Vector4(3.5f, -2.5f, 9, 9)), Vector2Int(3, -2));
    EXPECT_EQ(ETC::V3I(Vector2(-3.9f, 4.1f)), Vector3Int(-3, 4, 0));
    EXPECT_EQ(ETC::V2I(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
    EXPECT_TRUE(Same(ETC::V4(Vector2Int(1, 2)), {1, 2, 0, 0}));
    EXPECT_TRUE(Same(ETC::V4(ETC::V3(Vector2(1, 2))), {1, 2, 0, 0}));
    EXPECT_TRUE(Same(ETC::V4(Color(0.1f, 0.2f, 0.3f, 0.4f)), {0.1f, 0.2f, 0.3f, 0.4f}));
    Color c = ETC::Col(Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(c.r == 0.1f && c.a == 0.4f);
    // Zero counts as positive, also as -0.0f. NaN fails a test such as x >= 0 and so ends up at
    // -1. A bool goes by its truth value: false gives -1, although the number 0 gives 1.
    EXPECT_EQ(ETC::Sign(0), 1);
    EXPECT_EQ(ETC::Sign(-3), -1);
    EXPECT_EQ(ETC::Sign(-0.0f), 1);
    EXPECT_EQ(ETC::Sign(kNaN), -1);
    EXPECT_EQ(ETC::Sign(false), -1);
    EXPECT_EQ(ETC::I(true), 1);
    EXPECT_EQ(ETC::F(false), 0);
    EXPECT_EQ(ETC::F(7), 7.0f);
    EXPECT_EQ(ETC::I(-2.7f), -2);
    EXPECT_EQ(ETC::Arr(ETC::Lis(std::vector<int>{1, 2})), (std::vector<int>{1, 2}));
}

TEST(ExtensionTypeCast, JoiningElementTexts) {
    EXPECT_EQ(ETC::Str(std::vector<float>{1, 2.5f}), "1, 2.5");
    EXPECT_EQ(ETC::Str(std::vector<std::string>{"a", "b"}, "|"), "a|b");
    // A null element keeps its place as an empty text, so two separators follow each other.
    // RmvNull would drop it.
    EXPECT_EQ(ETC::Str(std::vector<const char*>{"a", nullptr, "c"}), "a, , c");
    EXPECT_EQ(ETC::Str(std::vector<std::optional<int>>{3, std::nullopt}), "3, ");
    // std::vector<bool> hands out proxy objects rather than real bools, so joining must cope with
    // that element type as well.
    EXPECT_EQ(ETC::Str(std::vector<bool>{true, false}), "True, False");
    // The default separator also appears inside each vector's text, so this joined form cannot
    // simply be split at ", " again.
    EXPECT_EQ(ETC::Str(std::vector<Vector2>{{1, 2}, {3, 4}}), "(1, 2), (3, 4)");
    EXPECT_EQ(ETC::Str(std::vector<Mood>{Mood::Glad, Mood::Calm}), "Glad, Calm");
    EXPECT_EQ(ETC::Str(std::vector<int>{}), "");
}

// A C++ global locale with a decimal comma and "." grouping, as a German user would have.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits: a stream using this locale would
    // print 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// Shared by both locale tests, which change the locale first and put it back afterwards. It covers
// writing as well as reading, and 1234567 would reveal digit grouping that a short number hides.
void ExpectPointTexts() {
    EXPECT_EQ(ETC::Str(Vector3(1, 2.5f, -3)), "(1, 2.5, -3)");
    EXPECT_EQ(ETC::Str(Color(1, 0.5f, 0, 1)), "RGBA(1.000, 0.500, 0.000, 1.000)");
    EXPECT_EQ(NumText::Str(1234567.0f), "1234567");
    EXPECT_EQ(NumText::Str(0.25), "0.25");
    EXPECT_EQ(ETC::V3("(1.5, 2, 3)").x, 1.5f);
    EXPECT_EQ(ETC::F("2.5"), 2.5f);
    EXPECT_EQ(ETC::F("2,5"), 0) << "a comma is no decimal separator here";
    // The list holds a placeholder followed by the text that replaces it.
    EXPECT_EQ(A::Format("(data)", {"(data)", NumText::Str(2.5f)}), "2.5");
}

TEST(ExtensionTypeCast, TextsIgnoreTheCppGlobalLocale) {
    // The new locale object takes ownership of the facet and deletes it when it is no longer used,
    // so there is no delete here. The call returns the previous global locale, which is put back
    // below because the setting applies to the whole process.
    std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    ExpectPointTexts();
    std::locale::global(saved);
}

TEST(ExtensionTypeCast, TextsIgnoreTheCLocale) {
    // Locale names differ between systems and not all are installed, so several spellings and
    // languages are tried in turn.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8",  "de_DE",       "fr_FR.UTF-8", "fr_FR.utf8",
                           "nl_NL.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"};
    const char* chosen = nullptr;
    for (const char* n : names) {
        // setlocale returns null for a locale that is not installed. The decimal point is checked
        // too, since being installed does not prove that a comma is used.
        if (std::setlocale(LC_ALL, n) && std::localeconv()->decimal_point[0] == ',') {
            chosen = n;
            break;
        }
    }
    if (!chosen) {
        // A candidate may have been set and then rejected for its decimal point, so the C locale
        // is restored first; GTEST_SKIP leaves the test at once.
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ExpectPointTexts();
    // The C locale is process-wide, so leaving it changed would affect the tests that run
    // afterwards.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
