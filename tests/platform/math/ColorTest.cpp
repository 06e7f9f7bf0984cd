// ColorTest.cpp: colour equality threshold, HSV, byte conversion, hex strings and names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/math/Color.h"
#include "platform/math/ColorBytes.h"
#include "platform/math/ColorUtility.h"

namespace {

::testing::AssertionResult NearColor(const Color& a, const Color& b, float tol = 1e-5f) {
    // Checks each channel on its own and does not use the operator== under test. A NaN channel
    // fails, since no comparison with NaN is true.
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
        std::fabs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "RGBA(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs RGBA(" << b.r
           << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

TEST(Color, EqualityThresholdAtTheEdge) {
    const Color c(0.25f, 0.5f, 0.75f, 1);
    // Threshold on the summed squares: 9.9999994e-11.
    EXPECT_TRUE(c == Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(Color(0, 0, 0, 0) == Color(9.9e-6f, 0, 0, 0));      // 9.8e-11
    EXPECT_FALSE(Color(0, 0, 0, 0) == Color(1.0005e-5f, 0, 0, 0));  // 1.001e-10: not below
    EXPECT_FALSE(Color(0, 0, 0, 0) ==
                 Color(6e-6f, 6e-6f, 6e-6f, 0));  // each small, together 1.08e-10
    EXPECT_TRUE(Color(0, 0, 0, 0) == Color(5e-6f, 5e-6f, 5e-6f, 0));  // 7.5e-11
    // The alpha difference of 0.001 squares to 1e-6, far above the threshold.
    EXPECT_TRUE(Color(1, 1, 1, 1) != Color(1, 1, 1, 0.999f));         // alpha counts
    EXPECT_TRUE(Color::White() == Color(1, 1, 1));                    // three values are opaque
    // Without arguments alpha is 0, unlike the three-value constructor.
    EXPECT_EQ(Color().a, 0);
}

TEST(Color, ArithmeticLerpAndHelpers) {
    EXPECT_TRUE(NearColor(Color(0.1f, 0.2f, 0.3f, 0.4f) + Color(0.1f, 0.1f, 0.1f, 0.1f),
                          {0.2f, 0.3f, 0.4f, 0.5f}));
    EXPECT_TRUE(NearColor(Color(0.5f, 0.5f, 0.5f, 1) * Color(1, 0.5f, 0, 1), {0.5f, 0.25f, 0, 1}));
    // The factor also applies to alpha, and nothing is clamped: alpha goes from 1 to 2.
    EXPECT_TRUE(NearColor(Color(0.5f, 0.5f, 0.5f, 1) * 2, {1, 1, 1, 2}));
    EXPECT_TRUE(NearColor(Color(1, 1, 1, 1) / 4, {0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_TRUE(
        NearColor(Color::Lerp(Color::Black(), Color::White(), 0.5f), {0.5f, 0.5f, 0.5f, 1}));
    // t = 3 is held at 1 and gives the end colour; LerpUnclamped below goes on past it, 0 + (1 -
    // 0) * 2 = 2.
    EXPECT_TRUE(NearColor(Color::Lerp(Color::Black(), Color::White(), 3), Color::White()));
    EXPECT_TRUE(
        NearColor(Color::LerpUnclamped(Color::Clear(), Color(1, 1, 1, 1), 2), {2, 2, 2, 2}));
    EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1);
    // The weight of red alone; white giving 1 means that the three weights add up to 1.
    EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f, 5).MaxColorComponent(), 0.9f);  // alpha ignored
    Vector4 v = Color(1, 2, 3, 4);
    EXPECT_EQ(v.w, 4);
    EXPECT_THROW(Color()[4], IndexOutOfRangeError);
    EXPECT_TRUE(Color::Grey() == Color::Gray());
}

TEST(Color, HsvRoundTrips) {
    // Hue is a fraction of the full circle. For (0.2, 0.4, 0.6) the largest channel is 0.6 and the
    // spread 0.4, so s = 0.4 / 0.6 = 2/3 and h = (4 + (0.2 - 0.4) / 0.4) / 6 = 7/12. For (1, 0,
    // 0.5) the raw hue is -0.5 / 6, which wraps to 11/12. Greys have no hue and black no
    // saturation; both are expected as 0.
    struct Case {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::Red(), 0, 1, 1},          {{1, 1, 0}, 1.0f / 6, 1, 1},
        {Color::Green(), 1.0f / 3, 1, 1}, {Color::Cyan(), 0.5f, 1, 1},
        {Color::Blue(), 2.0f / 3, 1, 1},  {Color::Magenta(), 5.0f / 6, 1, 1},
        {{1, 0, 0.5f}, 11.0f / 12, 1, 1}, {Color::Gray(), 0, 0, 0.5f},
        {Color::Black(), 0, 0, 0},        {{0.2f, 0.4f, 0.6f}, 7.0f / 12, 2.0f / 3, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b);
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_TRUE(NearColor(Color::HSVToRGB(h, s, v), c.rgb));
    }
    EXPECT_TRUE(NearColor(Color::HSVToRGB(1, 1, 1), Color::Red()));  // hue wraps
    // 1.5 turns leave 0.5, which is cyan.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(1.5f, 1, 1), Color::Cyan()));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 0, 2, true), {2, 2, 2, 1}));  // HDR keeps intensity
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 0, 2, false), {1, 1, 1, 1}));
}

// Converting NaN or infinity to an integer is undefined in C++, so such a hue has to be caught
// before a sector is chosen. The result is the same as for hue 0.
TEST(Color, HsvWithoutAFiniteHueIsRed) {
    // The sanitizer build turns the int conversion of a NaN hue into a failure.
    for (float h :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(Color::HSVToRGB(h, 1, 1), Color(1, 0, 0, 1));
}

TEST(Color, ColorBytesRoundsAndClamps) {
    // The value is clamped and scaled by 255, then rounded: 0.5 gives 127.5 and so 128, 0.498
    // gives 126.99 and so 127. NaN has to end as 0.
    struct Case {
        float in;
        uint8_t out;
    } cases[] = {
        {0, 0},        {1, 255},    {0.5f, 128}, {0.2f, 51},
        {0.498f, 127}, {1.5f, 255}, {-0.5f, 0},  {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ColorBytes(Color(c.in, c.in, c.in, c.in)),
                  ColorBytes(c.out, c.out, c.out, c.out));
    }
    Color back = ColorBytes(255, 0, 51, 128);
    EXPECT_TRUE(NearColor(back, {1, 0, 0.2f, 128 / 255.0f}));
    // Halfway is 127.5, and here the fraction is dropped, whereas the conversion from Color rounds
    // it up to 128.
    EXPECT_EQ(ColorBytes::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f),
              ColorBytes(127, 127, 127, 127));
    EXPECT_EQ(ColorBytes::Lerp({0, 0, 0, 0}, {255, 255, 255, 255},
                               std::numeric_limits<float>::quiet_NaN()),
              ColorBytes(0, 0, 0, 0));
}

TEST(ColorUtility, HtmlStringsFormat) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 1, 0.5f)), "0000FF80");
    // 2 and -1 are clamped to FF and 00; 0.1 * 255 = 25.5 rounds to 26, which is 1A.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.1f, 1)), "FF001AFF");
    Color c;
    // The formatter writes no leading #, but the parser needs one before hex digits.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), c));
    // Rounding to a byte moves a channel by at most half a step, 0.5 / 255.
    EXPECT_TRUE(NearColor(c, {0.2f, 0.4f, 0.6f, 0.8f}, 0.5f / 255));
}

TEST(ColorUtility, HtmlStringsParse) {
    // In the short forms each digit is doubled: f80 is read as FF 88 00, and 88 is 136. Without
    // alpha digits the colour is opaque, and letter case does not matter for digits or names.
    struct Case {
        const char* text;
        ColorBytes expected;
    } good[] = {
        {"#FF8000", {255, 128, 0, 255}},
        {"#ff8000", {255, 128, 0, 255}},
        {"#11223344", {0x11, 0x22, 0x33, 0x44}},
        {"#f80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},
        {"#000", {0, 0, 0, 255}},
        {"red", {255, 0, 0, 255}},
        {"RED", {255, 0, 0, 255}},
        {"darkblue", {0, 0, 160, 255}},
        {"lightblue", {173, 216, 230, 255}},
        {"orange", {255, 165, 0, 255}},
        {"grey", {128, 128, 128, 255}},
        {"Teal", {0, 128, 128, 255}},
        {"aqua", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.text);
        Color out;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, out));
        EXPECT_EQ(ColorBytes(out), c.expected);
    }
    // Only 3, 4, 6 or 8 digits count, spaces are not trimmed, and a name must match as a whole:
    // "re" and "reddish" both fail. "#-F0000" and "#0x1234" have six characters after the #, so
    // length alone does not catch them; a sign or 0x prefix must not pass as digits.
    const char* bad[] = {"",         "#",          "FF0000",  "#12",      "#12345",
                         "#1234567", "#123456789", "#GG0000", " #FF0000", "#FF0000 ",
                         "#-F0000",  "reddish",    "gray",    "re",       "#0x1234"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Starts from a colour that no parse result here would leave by chance, so a partial write
        // shows up.
        Color out(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, out));
        EXPECT_TRUE(out == Color(0.1f, 0.2f, 0.3f, 0.4f));  // untouched on failure
    }
}

}  // namespace
