// Random helpers: end points, exclusions, distinct picks and the draws each helper makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "../Suit.h"
#include "framework/random/Rnd.h"
#include "framework/vectors/Col.h"
#include "platform/core/Random.h"

namespace {

// Calls the Rnd helpers many times and checks both what may come out and what must. Results are
// often gathered in sets, so a value that never turns up fails a test just as a forbidden one
// does. The fixture seeds the global Random source before each test, which makes every run
// repeatable. That source is shared state, so an extra draw shifts all later results in the same
// test, and the tests that compare sequences reseed it themselves.
constexpr int kDraws = 2000;

class RndTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(1234); }
};

TEST_F(RndTest, IndexDrawsHonourTheirExclusions) {
    std::set<int> idx3, idx2;
    for (int i = 0; i < kDraws; ++i) {
        // With one index there is nothing else to choose, so the exclusion gives way and 0 comes
        // back. An empty range also yields 0, which is then not a valid index.
        EXPECT_EQ(Rnd::Idx(1, 0), 0);
        EXPECT_EQ(Rnd::Idx(0, 5), 0);
        EXPECT_EQ(Rnd::Idx(2, 0), 1);
        int a = Rnd::Idx(3, -1);
        EXPECT_NE(a, 2) << "i < 0 excludes n - 1";
        idx3.insert(a);
        idx2.insert(Rnd::Idx(5, 7));  // an i outside the range excludes nothing
        // RngIn includes its upper end and the integer Rng leaves it out, so 4..4 and 4..5 both
        // leave only 4.
        EXPECT_EQ(Rnd::RngIn(4, 4), 4);
        EXPECT_EQ(Rnd::Rng(4, 5), 4);
    }
    EXPECT_EQ(idx3, (std::set<int>{0, 1}));
    EXPECT_EQ(idx2, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(RndTest, RangesKeepTheirEndPoints) {
    std::set<int> vi, v1i, rin, sign;
    bool both[2] = {false, false};
    for (int i = 0; i < kDraws; ++i) {
        vi.insert(Rnd::ValI());
        v1i.insert(Rnd::Val1I());
        rin.insert(Rnd::RngIn(-2, 1));
        sign.insert(Rnd::Sign());
        // The bool serves as the array index, so both entries become true only if both outcomes
        // occur.
        both[Rnd::Bool()] = true;
        // The bounds of Rng are given in reverse here, and the result must still lie between them.
        float v = Rnd::Val(), v1 = Rnd::Val1(), ang = Rnd::Ang(), r = Rnd::Rng(5.0f, -5.0f);
        EXPECT_TRUE(v >= 0 && v <= 1);
        EXPECT_TRUE(v1 >= -1 && v1 <= 1);
        EXPECT_TRUE(ang >= 0 && ang <= 360);
        EXPECT_TRUE(r >= -5 && r <= 5);
        // A chance of 0 has to fail on every draw, even though Val may return exactly 0.
        EXPECT_FALSE(Rnd::P(0));
        EXPECT_LE(Rnd::N(3), 3);
        // Making the upper end inclusive by adding 1 in int would overflow at INT_MAX.
        int big = Rnd::RngIn(INT_MAX - 1, INT_MAX);
        EXPECT_TRUE(big == INT_MAX - 1 || big == INT_MAX);
    }
    EXPECT_EQ(vi, (std::set<int>{0, 1}));
    EXPECT_EQ(v1i, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(rin, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(sign, (std::set<int>{-1, 1}));
    EXPECT_TRUE(both[0] && both[1]);
}

TEST_F(RndTest, PositionsPointsAndEnums) {
    std::set<Suit> suits;
    for (int i = 0; i < 500; ++i) {
        // x has its bounds reversed and z has equal ones, so z must come out as exactly 5.
        Vector3 p = Rnd::Pos({2, 0, 5}, {0, 1, 5});
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y >= 0 && p.y <= 1 && p.z == 5);
        EXPECT_NEAR(Rnd::OnUnitCircle().Magnitude(), 1, 1e-5f);
        // The small excess over 1 allows for float rounding in the length.
        EXPECT_LE(Rnd::InUnitCircle().Magnitude(), 1.00001f);
        EXPECT_LE(Rnd::InUnitSphere().Magnitude(), 1.00001f);
        EXPECT_NEAR(Rnd::OnUnitSphere().Magnitude(), 1, 1e-5f);
        Quaternion q = Rnd::RotUniform();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
        // Saturation and value are held at 0.5 and 1, because a grey colour would have no hue to
        // read back.
        Color c = Rnd::ColHSV(0.2f, 0.3f, 0.5f, 0.5f, 1, 1);
        EXPECT_TRUE(Col::H(c) >= 0.2f - 1e-5f && Col::H(c) <= 0.3f + 1e-5f);
        EXPECT_NEAR(Col::S(c), 0.5f, 1e-5f);
        EXPECT_EQ(c.a, 1);
        suits.insert(Rnd::Enum<Suit>());
    }
    // 500 draws must reach each of the enum's three values.
    EXPECT_EQ(suits.size(), 3u);
}

TEST_F(RndTest, HelpersMakeExactlyTheirDrawsInOrder) {
    // Replaying the same seed through the platform source shows which draws each helper made.
    Random::Seed(7);
    Color col = Rnd::Col();
    Vector3 pos = Rnd::Pos({0, 0, 0}, {2, 4, 8});
    Color hsv = Rnd::ColHSV(0, 1, 0, 1, 0, 1, 0, 1);
    // One draw after the others acts as a marker: had a helper drawn too often or too seldom, this
    // would come from another place in the sequence.
    int after = Rnd::Idx(1000);

    Random::Seed(7);
    // Declarators in one declaration are evaluated left to right, whereas the same calls written
    // as function arguments would have no fixed order.
    float r = Random::Value(), g = Random::Value(), b = Random::Value();
    float x = Random::Range(0.0f, 2.0f), y = Random::Range(0.0f, 4.0f),
          z = Random::Range(0.0f, 8.0f);
    float h = Random::Range(0.0f, 1.0f), s = Random::Range(0.0f, 1.0f),
          v = Random::Range(0.0f, 1.0f), a = Random::Range(0.0f, 1.0f);
    // Exact comparison is right, since both sides come from the same draws. Alpha is 1 without
    // using a draw.
    EXPECT_TRUE(col.r == r && col.g == g && col.b == b && col.a == 1);
    EXPECT_TRUE(pos.x == x && pos.y == y && pos.z == z);
    Color want = Col::HsvRgb(h, s, v);
    EXPECT_TRUE(hsv.r == want.r && hsv.g == want.g && hsv.b == want.b && hsv.a == a);
    EXPECT_EQ(after, Random::Range(0, 1000));
}

TEST_F(RndTest, ListPicksDistinctValuesWhenItCan) {
    const std::vector<int> three{10, 20, 30};
    EXPECT_TRUE(Rnd::List(three, 0).empty());
    EXPECT_TRUE(Rnd::List(three, -2).empty());
    for (int i = 0; i < 200; ++i) {
        auto perm = Rnd::List(three, 3);
        std::sort(perm.begin(), perm.end());
        EXPECT_EQ(perm, three) << "a permutation";
        // Asking for more than the list holds gives the full number, with repeats.
        auto five = Rnd::List(three, 5);
        ASSERT_EQ(five.size(), 5u);
        for (int x : five) EXPECT_NE(std::find(three.begin(), three.end(), x), three.end());
        auto two = Rnd::List(three, 2);
        EXPECT_NE(two[0], two[1]);
        int one = Rnd::List(three);
        EXPECT_NE(std::find(three.begin(), three.end(), one), three.end());
    }
    // Fewer distinct values than asked for: every value once, then repeats; it always ends.
    const std::vector<std::string> dup{"a", "a", "b"};
    auto picks = Rnd::List(dup, 3);
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()), (std::set<std::string>{"a", "b"}));
    // Vectors are distinct by exact components (-0 equals +0), through their ValueEq hash.
    const std::vector<Vector3> vecs{{0, 0, 0}, {-0.0f, 0, 0}, {1e-6f, 0, 0}};
    auto vp = Rnd::List(vecs, 3);
    ASSERT_EQ(vp.size(), 3u);
    // The zeros count as one value and 1e-6 as another, so the third pick has to be a repeat.
    EXPECT_NE(vp[0].x, vp[1].x) << "the two distinct values come first";
    // A type without a hash goes through the comparing path.
    struct Plain {
        int v;
        bool operator==(const Plain&) const = default;
    };
    // Four entries hold three distinct values, so three picks must show each of them once.
    const std::vector<Plain> plain{{1}, {2}, {2}, {3}};
    auto pp = Rnd::List(plain, 3);
    std::set<int> seen;
    for (const Plain& p : pp) seen.insert(p.v);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(RndTest, ListOfAnEmptyListIsAClearError) {
    const std::vector<int> none;
    EXPECT_THROW(Rnd::List(none), IndexOutOfRangeError);
    EXPECT_THROW(Rnd::List(none, 2), IndexOutOfRangeError);
    // Nothing has to be picked for a count of 0, so even an empty list is accepted.
    EXPECT_TRUE(Rnd::List(none, 0).empty());
}

TEST_F(RndTest, SameSeedSameDraws) {
    auto run = [] {
        Random::Seed(99);
        std::vector<float> out;
        for (int i = 0; i < 20; ++i)
            out.push_back(Rnd::Rng(0.0f, 10.0f) + Rnd::Idx(7) + Rnd::Ang());
        return out;
    };
    // Each run reseeds before drawing, so it does not matter which of the two is evaluated first.
    EXPECT_EQ(run(), run());
}

}  // namespace
