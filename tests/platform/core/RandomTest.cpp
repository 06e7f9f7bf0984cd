// RandomTest.cpp: end-point rules of the draws, the seed hook, and rough uniformity.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace {

TEST(Random, UnitMappingReachesBothEnds) {
    using namespace Random::Detail;
    const uint32_t bound = kUnitSteps + 1;  // 2^24 + 1 values: 0 .. 2^24
    uint32_t k = 12345;
    // Word 0 falls in the biased sliver and is redrawn; the next words map to 0.
    EXPECT_FALSE(ReduceWord(0, bound, k));
    ASSERT_TRUE(ReduceWord(1, bound, k));
    EXPECT_EQ(k, 0u);
    ASSERT_TRUE(ReduceWord(0xFFFFFFFFu, bound, k));
    EXPECT_EQ(k, kUnitSteps);
    ASSERT_TRUE(ReduceWord(0x80000000u, bound, k));
    EXPECT_EQ(k, kUnitSteps / 2);
    EXPECT_EQ(UnitFromStep(0), 0.0f);
    EXPECT_EQ(UnitFromStep(kUnitSteps), 1.0f);
    EXPECT_EQ(UnitFromStep(kUnitSteps / 4), 0.25f);
    EXPECT_EQ(UnitFromStep(kUnitSteps + 7), 1.0f);

    // Exactly the interval ends, even where min + (max - min) * 1 would round past max.
    struct Case {
        float min, max;
    } ranges[] = {{0.1f, 0.3f}, {5, -5}, {-3.3f, 7.7f}, {1e-8f, 1e8f}, {-3.4e38f, 3.4e38f}};
    for (const Case& c : ranges) {
        EXPECT_EQ(Blend(c.min, c.max, 0), c.min);
        EXPECT_EQ(Blend(c.min, c.max, 1), c.max);
        float mid = Blend(c.min, c.max, 0.5f);
        EXPECT_GE(mid, std::fmin(c.min, c.max));
        EXPECT_LE(mid, std::fmax(c.min, c.max));
    }
}

TEST(Random, SeedMakesDrawsReproducible) {
    auto draw = [](uint32_t seed) {
        Random::Seed(seed);
        std::vector<float> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(i % 2 ? Random::Value() : static_cast<float>(Random::Range(0, 1000)));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    EXPECT_NE(draw(0), draw(1));  // seed 0 is a valid seed too
}

TEST(Random, IntRangeExcludesMax) {
    Random::Seed(7);
    int counts[5] = {};
    for (int i = 0; i < 50000; ++i) {
        int r = Random::Range(10, 15);
        ASSERT_GE(r, 10);
        ASSERT_LT(r, 15);
        counts[r - 10]++;
    }
    for (int c : counts) {
        EXPECT_GT(c, 9500);  // expected 10000 each
        EXPECT_LT(c, 10500);
    }
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(Random::Range(3, 4), 3);
        ASSERT_EQ(Random::Range(-2, -1), -2);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -5), 5);  // empty range: min
    // The widest range neither overflows nor returns max.
    for (int i = 0; i < 1000; ++i) ASSERT_NE(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    std::set<int> wide;
    for (int i = 0; i < 100; ++i) wide.insert(Random::Range(INT_MIN, INT_MAX));
    EXPECT_GT(wide.size(), 95u);
}

TEST(Random, FloatDrawsStayInClosedRanges) {
    Random::Seed(99);
    double sum = 0;
    std::set<float> distinct;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        distinct.insert(v);
        float r = Random::Range(2.5f, -1.5f);  // reversed bounds are allowed
        ASSERT_GE(r, -1.5f);
        ASSERT_LE(r, 2.5f);
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    // With 2^24 + 1 possible values, 20000 draws should almost never repeat.
    EXPECT_GT(distinct.size(), static_cast<std::size_t>(n - 50));
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, GeometricDraws) {
    Random::Seed(2024);
    Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        Vector3 on = Random::OnUnitSphere();
        ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
        sum += on;
        Quaternion q = Random::RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        Color c = Random::ColorHSV(0, 1, 0.5f, 1, 0.5f, 1);
        ASSERT_EQ(c.a, 1.0f);
        ASSERT_GE(c.MaxColorComponent(), 0.5f - 1e-6f);
    }
    EXPECT_LT((sum / 5000).Magnitude(), 0.05f);  // no preferred direction
    // Rotations should turn Forward anywhere, not only about one axis.
    int up = 0, down = 0;
    for (int i = 0; i < 1000; ++i) {
        float y = (Random::RotationUniform() * Vector3::Forward()).y;
        up += y > 0.5f;
        down += y < -0.5f;
    }
    EXPECT_GT(up, 150);  // expected 250 each
    EXPECT_GT(down, 150);
}

}  // namespace
