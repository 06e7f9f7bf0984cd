// MathUtilTest.cpp: scalar helpers' edge rules and the noise field's determinism and range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/math/MathUtil.h"

namespace {

// Pins down the scalar helpers where they are easiest to get wrong: empty ranges, negative zero,
// wrapped angles, integers near the top of their range and non-finite input. Where one input feeds
// several functions, a table drives the checks and SCOPED_TRACE names the failing row. The noise
// test moves from exact lattice values to a long walk that checks range and continuity, and then
// to recorded values that reveal a change in the field.
TEST(MathUtil, Constants) {
    EXPECT_EQ(MathUtil::Epsilon, std::numeric_limits<float>::denorm_min());
    // The smallest denormal would compare equal to 0 if denormals were treated as zero.
    EXPECT_GT(MathUtil::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(90 * MathUtil::Deg2Rad, MathUtil::PI / 2);
    EXPECT_FLOAT_EQ(MathUtil::PI * MathUtil::Rad2Deg, 180);
    EXPECT_TRUE(std::isinf(MathUtil::Infinity));
}

TEST(MathUtil, ClampLerpAndSteps) {
    EXPECT_EQ(MathUtil::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathUtil::Clamp(-1.5f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(MathUtil::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(MathUtil::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(MathUtil::Lerp(10, 20, 2), 20);
    EXPECT_FLOAT_EQ(MathUtil::LerpUnclamped(10, 20, 2), 30);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(10, 20, 12.5f), 0.25f);
    // A reversed range still works: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(20, 10, 12.5f), 0.75f);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(5, 5, 7), 0);  // empty range: 0, not NaN
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(10, 20, 30), 1);
    EXPECT_FLOAT_EQ(MathUtil::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MathUtil::MoveTowards(0, 10, 30), 10);
    // The step is a size without direction; the sign comes from where the target lies.
    EXPECT_FLOAT_EQ(MathUtil::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(0, 10, 0.5f), 5);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(0, 10, -1), 0);
    EXPECT_EQ(MathUtil::Sign(0), 1);
    // Negative zero counts as zero and so as positive.
    EXPECT_EQ(MathUtil::Sign(-0.0f), 1);
    EXPECT_EQ(MathUtil::Sign(-3), -1);
}

TEST(MathUtil, RepeatPingPongAndAngles) {
    struct Case {
        // PingPong runs up and back over twice the length. For t = 4 and length 3 it has turned at
        // 3 and come back to 2; for t = -1 it wraps to 5 in a period of 6, which gives 1. Repeat
        // wraps negatives upwards, so -1 becomes 2.
        float t, length, repeat, pingPong;
    } cases[] = {
        {0, 3, 0, 0},  {2, 3, 2, 2},          {3, 3, 0, 3}, {4, 3, 1, 2},
        {-1, 3, 2, 1}, {7.5f, 3, 1.5f, 1.5f}, {5, 0, 0, 0},  // no length: 0 rather than NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " / " << c.length);
        EXPECT_NEAR(MathUtil::Repeat(c.t, c.length), c.repeat, 1e-5f);
        EXPECT_NEAR(MathUtil::PingPong(c.t, c.length), c.pingPong, 1e-5f);
    }
    struct AngleCase {
        // The result lies above -180 and up to 180 inclusive: half a turn stays 180, while 181 is
        // shorter the other way and gives -179.
        float from, to, delta;
    } angles[] = {{10, 20, 10},   {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                  {0, 181, -179}, {720, 0, 0},   {-90, 90, 180}};
    for (const AngleCase& c : angles) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(MathUtil::DeltaAngle(c.from, c.to), c.delta, 1e-4f);
    }
    EXPECT_NEAR(MathUtil::LerpAngle(350, 10, 0.5f), 360, 1e-4f);  // short way, not wrapped
    EXPECT_NEAR(MathUtil::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    // t is clamped to 1, so the full short way of -20 is added to 10.
    EXPECT_NEAR(MathUtil::LerpAngle(10, 350, 2), -10, 1e-4f);
}

TEST(MathUtil, Approximately) {
    EXPECT_TRUE(MathUtil::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(MathUtil::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the values: 0.5 in a million is the same 5e-7 ratio as in the first
    // check.
    EXPECT_TRUE(MathUtil::Approximately(1e6f, 1e6f + 0.5f));  // relative
    // Next to zero a relative tolerance vanishes, so a few multiples of Epsilon are still
    // accepted, while 1e-30 is far above them.
    EXPECT_TRUE(MathUtil::Approximately(0.0f, MathUtil::Epsilon * 7));
    EXPECT_FALSE(MathUtil::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(MathUtil::Approximately(0.1f + 0.2f, 0.3f));
}

TEST(MathUtil, PowersOfTwo) {
    struct Case {
        // Zero and negatives give 0. 5 is nearer to 4 than to 8, and the ties 3 and 6 go to the
        // larger power. Above 2^30 the next power would overflow an int, so the result stays at
        // 2^30 even though that is below the input.
        int in, next, closest;
        bool isPow;
    } cases[] = {
        {-5, 0, 0, false},
        {0, 0, 0, false},
        {1, 1, 1, true},
        {2, 2, 2, true},
        {3, 4, 4, false},
        {5, 8, 4, false},
        {6, 8, 8, false},
        {1000, 1024, 1024, false},
        {1 << 20, 1 << 20, 1 << 20, true},
        {(1 << 30) + 1, 1 << 30, 1 << 30, false},  // no int power of two above 2^30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(MathUtil::NextPowerOfTwo(c.in), c.next);
        EXPECT_EQ(MathUtil::ClosestPowerOfTwo(c.in), c.closest);
        EXPECT_EQ(MathUtil::IsPowerOfTwo(c.in), c.isPow);
    }
}

TEST(MathUtil, GammaCurves) {
    // The curve is the sRGB one, which is a straight line near black; 0.002 and 0.04 fall on that
    // part and the larger values on the power part.
    for (float v : {0.0f, 0.002f, 0.04f, 0.2f, 0.5f, 0.73f, 1.0f}) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(MathUtil::LinearToGammaSpace(MathUtil::GammaToLinearSpace(v)), v, 1e-5f);
    }
    EXPECT_NEAR(MathUtil::GammaToLinearSpace(0.5f), 0.2140411f, 1e-6f);
    EXPECT_NEAR(MathUtil::LinearToGammaSpace(0.5f), 0.7353570f, 1e-6f);
    EXPECT_FLOAT_EQ(MathUtil::GammaToLinearSpace(1), 1);
}

TEST(MathUtil, PerlinNoiseIsFixedSmoothAndInRange) {
    // Lattice points are 0.5 exactly, whatever the gradient there.
    for (float x : {0.0f, 1.0f, -7.0f, 300.0f})
        for (float y : {0.0f, 5.0f, -2.0f}) EXPECT_FLOAT_EQ(MathUtil::PerlinNoise(x, y), 0.5f);

    // lo and hi start at the opposite ends so that the first sample replaces both; prev is the
    // point where the walk begins.
    float lo = 1, hi = 0, prev = MathUtil::PerlinNoise(0, 0.37f);
    for (int i = 1; i < 20000; ++i) {
        // Each step is about 0.015 long, small enough for the jump limit below, and x reaches
        // about 260, so the walk also crosses the repeat at 256.
        float x = i * 0.013f, y = 0.37f + i * 0.0071f;
        float n = MathUtil::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_LT(std::fabs(n - prev), 0.05f) << "jump at " << x << "," << y;  // continuous
        lo = std::fmin(lo, n);
        hi = std::fmax(hi, n);
        prev = n;
    }
    EXPECT_LT(lo, 0.25f);  // actually spans the range
    EXPECT_GT(hi, 0.75f);

    // Same inputs, same field: period 256 and repeat calls agree bit for bit.
    EXPECT_EQ(MathUtil::PerlinNoise(3.7f, 1.2f), MathUtil::PerlinNoise(3.7f, 1.2f));
    // Quarters stay exact in a float after adding 256 or taking away 512; 3.7 would be rounded
    // differently and land on a slightly different point.
    EXPECT_FLOAT_EQ(MathUtil::PerlinNoise(3.75f, 1.25f),
                    MathUtil::PerlinNoise(3.75f + 256, 1.25f - 512));
    // The field is not mirrored along the diagonal, so swapping x and y matters.
    EXPECT_NE(MathUtil::PerlinNoise(3.7f, 1.2f), MathUtil::PerlinNoise(1.2f, 3.7f));
    // The field is part of what generated content looks like; changing the table or the
    // gradients must show up here. (Values of this implementation, recorded once.)
    struct Golden {
        float x, y, value;
    } golden[] = {{0.5f, 0.5f, 0.25f},
                  {3.7f, 1.2f, 0.5033003f},
                  {-10.3f, 7.9f, 0.4766980f},
                  {100.25f, -0.6f, 0.3426469f}};
    for (const Golden& g : golden) EXPECT_NEAR(MathUtil::PerlinNoise(g.x, g.y), g.value, 1e-6f);

    // Huge and non-finite coordinates are defined, not undefined behaviour.
    float big = MathUtil::PerlinNoise(3e9f, -3e9f);
    // 3e9 does not fit in an int, so finding its lattice cell needs more than a plain cast; only
    // the range is checked here.
    EXPECT_GE(big, 0.0f);
    EXPECT_LE(big, 1.0f);
    // NaN and infinity have no cell and give the middle value, the same as a lattice point.
    EXPECT_EQ(MathUtil::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1), 0.5f);
    EXPECT_EQ(MathUtil::PerlinNoise(1, MathUtil::Infinity), 0.5f);
}

}  // namespace
