// CharConvTest.cpp: the float texts agree with std::from_chars and survive a comma locale.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "platform/core/CharConv.h"

namespace {

// Checks number texts in both directions: a table of inputs for the prefix parser, a round trip of
// random floats through their shortest text, and formatting and parsing while the C locale uses a
// decimal comma. The tests share nothing but the process-wide locale, which the last one changes
// and puts back before it checks its results.
struct ParseCase {
    const char* text;
    std::errc ec;
    int taken;  // characters consumed
    double value;
};

TEST(CharConvTest, ParseTakesTheFromCharsGrammar) {
    const double inf = HUGE_VAL;
    const ParseCase cases[] = {
        {"2.5", std::errc(), 3, 2.5},
        {"-0.125e2x", std::errc(), 8, -12.5},
        {".5", std::errc(), 2, 0.5},
        {"7.", std::errc(), 2, 7},
        {"1e", std::errc(), 1, 1},  // an exponent without digits is not taken
        {"1e+", std::errc(), 1, 1},
        {"3E-1", std::errc(), 4, 0.3},
        {"INF", std::errc(), 3, inf},
        {"-infinity", std::errc(), 9, -inf},
        {"+1", std::errc::invalid_argument, 0, 0},
        {" 1", std::errc::invalid_argument, 0, 0},
        {".", std::errc::invalid_argument, 0, 0},
        {"-", std::errc::invalid_argument, 0, 0},
        {"0x10", std::errc(), 1, 0},  // no hex form: the 0 alone
        {"1e400", std::errc::result_out_of_range, 5, 0},
        {"1e-400", std::errc::result_out_of_range, 6, 0},
        {"0e-400", std::errc(), 6, 0},  // a true zero is no underflow
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // A marker that no row expects, so the error rows can show that a failed parse leaves the
        // output as it was.
        double v = -99;
        auto r = CharConv::Parse(text.data(), text.data() + text.size(), v);
        EXPECT_EQ(r.ec, c.ec);
        if (c.ec == std::errc()) {
            EXPECT_EQ(r.ptr - text.data(), c.taken);
            EXPECT_DOUBLE_EQ(v, c.value);
        } else {
            EXPECT_EQ(v, -99);
        }
    }
    float nan = 0;
    EXPECT_TRUE(CharConv::ParseAll("nan(x1)", nan));
    EXPECT_TRUE(std::isnan(nan));
    float tiny = 0;
    EXPECT_TRUE(CharConv::ParseAll("1e-45", tiny));  // the smallest subnormal is a value
    EXPECT_GT(tiny, 0);
    int n = 0;
    // ParseAll must use up the whole text, so the trailing space fails it; Parse above accepts 8
    // of the 9 characters of "-0.125e2x".
    EXPECT_FALSE(CharConv::ParseAll("12 ", n));
    EXPECT_TRUE(CharConv::ParseAll("-12", n));
    EXPECT_EQ(n, -12);
}

TEST(CharConvTest, ShortestReadsBackAsTheSameFloat) {
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // Any 32-bit pattern can come up, subnormals included; infinities and NaNs are skipped
        // below.
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(f)) continue;
        std::string text = CharConv::Shortest(f);
        float back = 0;
        ASSERT_TRUE(CharConv::ParseAll(text, back)) << text;
        // Bits are compared because -0.0f == 0.0f holds, so a lost sign would pass a float
        // comparison.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << text;
    }
    EXPECT_EQ(CharConv::Shortest(0.1f), "0.1");
    EXPECT_EQ(CharConv::Shortest(-0.0f), "-0");
}

// A C locale with a decimal comma must change neither direction.
TEST(CharConvTest, CommaLocaleKeepsThePoint) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    // Copied into a string because a later setlocale call may overwrite the buffer this one
    // returns.
    std::string old = std::setlocale(LC_NUMERIC, nullptr);
    const char* used = nullptr;
    for (const char* n : names)
        if (std::setlocale(LC_NUMERIC, n)) {
            used = n;
            break;
        }
    // A setlocale call that fails leaves the locale unchanged, so this way out has nothing to
    // restore.
    if (!used) GTEST_SKIP() << "no locale with a decimal comma is installed";
    std::string general = CharConv::General(2.5, 7);
    std::string fixed = CharConv::Fixed(1.25, 3);
    double v = 0;
    bool parsed = CharConv::ParseAll("3.75", v);
    std::setlocale(LC_NUMERIC, old.c_str());
    EXPECT_EQ(general, "2.5");
    EXPECT_EQ(fixed, "1.250");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(v, 3.75);
}

}  // namespace
