// Colour helpers: named colours, channel replacement, HSV reading, editing and wrapping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/vectors/Col.h"

namespace {

// With the default tolerance of 0 this is exact equality in each channel, alpha included. A NaN
// channel makes it false.
bool Same(const Color& a, const Color& b, float tol = 0) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol &&
           std::fabs(a.b - b.b) <= tol && std::fabs(a.a - b.a) <= tol;
}

// Builds an opaque colour from byte values. The tables compare exactly, so the division has to
// give the very same floats as the named colours.
Color Bytes(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

TEST(Col, NamedColoursAreTheCssValues) {
    // Where CSS differs from other colour tables (green, gray, maroon, purple) and a spread of
    // the rest, including the late additions.
    struct Case {
        const char* name;
        Color got, want;
    } cases[] = {
        {"clear", Col::clear, {0, 0, 0, 0}},
        {"green", Col::green, Bytes(0, 128, 0)},
        {"lime", Col::lime, Bytes(0, 255, 0)},
        {"gray", Col::gray, Bytes(128, 128, 128)},
        {"grey", Col::grey, Bytes(128, 128, 128)},
        {"maroon", Col::maroon, Bytes(128, 0, 0)},
        {"purple", Col::purple, Bytes(128, 0, 128)},
        {"rebeccaPurple", Col::rebeccaPurple, Bytes(0x66, 0x33, 0x99)},
        {"aliceBlue", Col::aliceBlue, Bytes(0xF0, 0xF8, 0xFF)},
        {"darkGoldenRod", Col::darkGoldenRod, Bytes(0xB8, 0x86, 0x0B)},
        {"lightGoldenRodYellow", Col::lightGoldenRodYellow, Bytes(0xFA, 0xFA, 0xD2)},
        {"mediumAquaMarine", Col::mediumAquaMarine, Bytes(0x66, 0xCD, 0xAA)},
        {"tomato", Col::tomato, Bytes(0xFF, 0x63, 0x47)},
        {"yellowGreen", Col::yellowGreen, Bytes(0x9A, 0xCD, 0x32)},
        {"black", Col::black, Bytes(0, 0, 0)},
        {"white", Col::white, Bytes(255, 255, 255)},
    };
    // The comparison is exact: gray must be 128 / 255, about 0.502, and a plain 0.5 would fail.
    for (const Case& c : cases) EXPECT_TRUE(Same(c.got, c.want)) << c.name;
}

TEST(Col, HsvEditsClampOrWrap) {
    // Hue runs from 0 to 1 and is cyclic. Adding 0.1 to 0.95 gives 1.05, which wraps to 0.05 or
    // stops at 1; hue 1 is the same red as hue 0 and so reads back as 0.
    Color hue95 = Col::HsvRgb(0.95f, 1, 1);
    struct Case {
        const char* what;
        Color got;
        // The expected values as read back from the resulting colour. Wrapping takes 0.9 + 0.2 =
        // 1.1 to 0.1, while clamping gives 1.
        float h, s, v;
    } cases[] = {
        {"Dh wraps with isRep", Col::Dh(hue95, 0.1f, true), 0.05f, 1, 1},
        {"Dh stops at hue 1 (red) without", Col::Dh(hue95, 0.1f, false), 0, 1, 1},
        {"Ds wraps with isRep", Col::Ds(Col::HsvRgb(0.5f, 0.9f, 1), 0.2f, true), 0.5f, 0.1f, 1},
        {"Dv wraps with isRep", Col::Dv(Col::HsvRgb(0.5f, 1, 0.9f), 0.2f, true), 0.5f, 1, 0.1f},
        {"Dv clamps without", Col::Dv(Col::HsvRgb(0.5f, 1, 0.9f), 0.2f), 0.5f, 1, 1},
        {"V clamps to 1", Col::V(Col::HsvRgb(0.25f, 0.5f, 0.5f), 2), 0.25f, 0.5f, 1},
        {"H sets hue", Col::H(Col::red, 2.f / 3), 2.f / 3, 1, 1},
        {"S sets saturation", Col::S(Col::red, 0.5f), 0, 0.5f, 1},
        {"negative arguments keep", Col::Hsva(hue95, -1, -1, -1), 0.95f, 1, 1},
    };
    for (const Case& c : cases) {
        // With one argument H, S and V read a component, with two they set it. The edit goes
        // through RGB and back, so a small tolerance is needed.
        EXPECT_NEAR(Col::H(c.got), c.h, 1e-5f) << c.what;
        EXPECT_NEAR(Col::S(c.got), c.s, 1e-5f) << c.what;
        EXPECT_NEAR(Col::V(c.got), c.v, 1e-5f) << c.what;
    }
    // HSV has no alpha, so an edit has to carry it over separately.
    Color seeThrough(1, 0, 0, 0.25f);
    EXPECT_FLOAT_EQ(Col::Dh(seeThrough, 0.1f).a, 0.25f) << "alpha kept";
    EXPECT_FLOAT_EQ(Col::Hsva(seeThrough, -1, -1, -1, 0.75f).a, 0.75f);
}

TEST(Col, HsvReadingAndConversion) {
    float h = 0, s = 0, v = 0;
    Col::RgbHsv(Bytes(0, 255, 0), h, s, v);
    // Hue is a fraction of the full circle, not degrees: green lies at 1/3 and blue at 2/3.
    EXPECT_NEAR(h, 1.f / 3, 1e-6f);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(v, 1);
    EXPECT_NEAR(Col::Hsv(Col::blue, 0), 2.f / 3, 1e-6f);
    // Gray has equal channels and therefore no saturation. The index picks hue with 0 and
    // saturation with 1; 3 is past the last component and throws.
    EXPECT_EQ(Col::Hsv(Col::gray, 1), 0);
    EXPECT_THROW(Col::Hsv(Col::blue, 3), IndexOutOfRangeError);
    EXPECT_TRUE(Same(Col::HsvRgb(0, 1, 1), Col::red));
    EXPECT_TRUE(Same(Col::HsvRgb(0, 1, 2), Col::red)) << "clamped without hdr";
    // With hdr set the value may exceed 1, so the red channel keeps the full 2.
    EXPECT_FLOAT_EQ(Col::HsvRgb(0, 1, 2, true).r, 2);
    // A NaN hue is treated as 0 and gives red instead of spreading into the channels.
    EXPECT_TRUE(Same(Col::HsvRgb(std::numeric_limits<float>::quiet_NaN(), 1, 1), Col::red));
}

TEST(Col, ChannelEditsAndDefaults) {
    Color c(0.1f, 0.2f, 0.3f, 0.4f);
    // A negative argument keeps the channel, so only green changes here. Leaving alpha out, as in
    // the next check, keeps it too.
    EXPECT_TRUE(Same(Col::Rgba(c, -1, 0.5f, -1, -1), {0.1f, 0.5f, 0.3f, 0.4f}));
    EXPECT_TRUE(Same(Col::Rgba(c, 1, 1, 1), {1, 1, 1, 0.4f}));
    EXPECT_TRUE(Same(Col::A(c, 1), {0.1f, 0.2f, 0.3f, 1}));
    EXPECT_TRUE(Same(Col::G(c, 1), {0.1f, 1, 0.3f, 0.4f}));
    // Def fills in a default only where all four channels are exactly 0; an alpha of 0.0001
    // already counts as a chosen colour.
    Color unset, almost(0, 0, 0, 0.0001f);
    Col::Def(almost, Col::red);
    EXPECT_TRUE(Same(almost, {0, 0, 0, 0.0001f})) << "not exactly unset";
    Col::Def(unset, Col::red);
    EXPECT_TRUE(Same(unset, Col::red));
    // Black differs from the unset colour only in its alpha of 1, so that is the channel this
    // check depends on.
    Color unset2;
    Col::DefBlack(unset2);
    EXPECT_TRUE(Same(unset2, Col::black));
}

}  // namespace
