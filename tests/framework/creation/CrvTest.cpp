// Curves: Bezier clamping, Catmull-Rom counts and ends, polyline length and resampling.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/creation/Crv.h"
#include "platform/base/Errors.h"

namespace {

// A NaN in either vector makes the comparison false, so a broken sample never passes as near.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return (a - b).Magnitude() < eps;
}

// Gives a zigzag: (0, 0), (1, 1), (2, 0), (3, 1) and so on. The growing x keeps the points
// distinct, and n = 0 gives an empty list.
std::vector<Vector3> Points(int n) {
    std::vector<Vector3> p;
    for (int i = 0; i < n; ++i) p.emplace_back(float(i), float(i % 2), 0);
    return p;
}

TEST(CrvTest, BezierPointsClampT) {
    const Vector3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0), d(3, 3, 3);
    EXPECT_TRUE(Near(Crv::QuadraticCurve(a, b, c, 2), c));
    EXPECT_TRUE(Near(Crv::QuadraticCurve(a, b, c, -1), a));
    // At one half the weights are 1/4, 1/2 and 1/4, so x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
    EXPECT_TRUE(Near(Crv::QuadraticCurve(a, b, c, 0.5f), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(Crv::CubicCurve(a, b, c, d, 5), d));
    // The weights here are 1/8, 3/8, 3/8 and 1/8: x = 0.375 + 0.75 + 0.375 = 1.5, y = 0.75 + 0.375
    // = 1.125 and z = 0.375.
    EXPECT_TRUE(Near(Crv::CubicCurve(a, b, c, d, 0.5f), Vector3(1.5f, 1.125f, 0.375f)));
}

TEST(CrvTest, CatmullRomPassesThroughTheInnerPoints) {
    const Vector3 p0(-1, 0, 0), p1(0, 0, 0), p2(1, 1, 0), p3(3, 1, 0);
    // The curve runs from p1 to p2 as t goes from 0 to 1; p0 and p3 only shape how it bends.
    EXPECT_TRUE(Near(Crv::GetCatmullRomPosition(p0, p1, p2, p3, 0), p1));
    EXPECT_TRUE(Near(Crv::GetCatmullRomPosition(p0, p1, p2, p3, 1), p2));
    // Collinear, evenly spaced points give evenly spaced samples.
    EXPECT_TRUE(Near(Crv::GetCatmullRomPosition({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f),
                     {1.25f, 0, 0}));

    // Four steps put samples at t = 1/4, 1/2 and 3/4. The two false flags leave out both ends,
    // which the call below keeps by default.
    auto seg = Crv::CatmullRomSpline(p0, p1, p2, p3, 4, false, false);
    EXPECT_EQ(seg.size(), 3u) << "interior points only";
    EXPECT_EQ(Crv::CatmullRomSpline(p0, p1, p2, p3, 0).size(), 2u) << "no steps: just the ends";
}

TEST(CrvTest, SplineCounts) {
    struct Case {
        int points, smt;
        bool loop;
        std::size_t count;
    };
    // An open spline has (points - 3) * smt + 1 samples, so 5 points with smt 4 give 2 * 4 + 1 =
    // 9, and fewer than four points give none. A closed one has points * smt, so 3 points with smt
    // 4 give 12, and even a single point works.
    const Case cases[] = {
        {4, 4, false, 5}, {5, 4, false, 9}, {4, 1, false, 2}, {3, 4, false, 0}, {0, 4, false, 0},
        {3, 4, true, 12}, {0, 4, true, 0},  {1, 3, true, 3},  {2, 5, true, 10}, {6, 5, true, 30},
    };
    for (const Case& k : cases) {
        auto pnts = Points(k.points);
        auto s = Crv::CatmullRomSpline(pnts, k.smt, 0, k.loop);
        ASSERT_EQ(s.size(), k.count)
            << k.points << " points, smt " << k.smt << (k.loop ? " closed" : " open");
        // front() and back() are undefined on an empty vector, so the cases that expect no samples
        // stop here.
        if (s.empty()) continue;
        if (k.loop) {
            EXPECT_TRUE(Near(s.back(), pnts[0])) << "a closed spline ends on the first point";
        } else {
            // The outermost points of an open spline only steer it, so it starts at the second
            // point and ends at the last but one.
            EXPECT_TRUE(Near(s.front(), pnts[1]));
            EXPECT_TRUE(Near(s.back(), pnts[pnts.size() - 2]));
        }
    }
    // Closed: every input point is on the spline.
    auto pnts = Points(5);
    auto closed = Crv::CatmullRomSpline(pnts, 3);
    for (const Vector3& p : pnts) {
        bool hit = false;
        for (const Vector3& q : closed) hit = hit || Near(p, q);
        EXPECT_TRUE(hit);
    }
}

TEST(CrvTest, ResamplingSteps) {
    auto even = Crv::PntsSameDisBetPnts({{0, 0, 0}, {10, 0, 0}}, 3);
    // Full steps of 3 reach 9, and the end point is then added although only 1 is left.
    const std::vector<Vector3> expected = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {10, 0, 0}};
    ASSERT_EQ(even.size(), expected.size());
    for (std::size_t i = 0; i < even.size(); ++i) EXPECT_TRUE(Near(even[i], expected[i]));

    auto single = Crv::PntsSameDisBetPnts({{1, 2, 3}}, 1);
    ASSERT_EQ(single.size(), 2u) << "a single point comes out twice";
    EXPECT_TRUE(Near(single[1], {1, 2, 3}));
    EXPECT_TRUE(Crv::PntsSameDisBetPnts({}, 1).empty());

    // The step restarts at the corner: (1.5, 0) is followed by steps toward (2, 2).
    auto corner = Crv::PntsSameDisBetPnts({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1.5f);
    ASSERT_EQ(corner.size(), 4u);
    EXPECT_TRUE(Near(corner[1], {1.5f, 0, 0}));
    // The distance is measured straight across the corner, not along the two sides. From (1.5, 0)
    // to (2, 2) it is about 2.06, which leaves room for one step of 1.5 before the end point.
    EXPECT_NEAR(Vector3::Distance(corner[1], corner[2]), 1.5f, 1e-4);
    EXPECT_TRUE(Near(corner[3], {2, 2, 0}));

    // The spline applies the spacing only above 0.01.
    auto pnts = Points(6);
    auto spaced = Crv::CatmullRomSpline(pnts, 8, 0.25f, false);
    for (std::size_t i = 1; i + 1 < spaced.size(); ++i)
        EXPECT_LE(Vector3::Distance(spaced[i - 1], spaced[i]), 0.2501f);
    EXPECT_EQ(Crv::CatmullRomSpline(pnts, 8, 0.01f, false).size(),
              Crv::CatmullRomSpline(pnts, 8, 0, false).size());

    // The two lengths add up: 5 for the 3-4-5 slope and 2 along z.
    EXPECT_FLOAT_EQ(Crv::PntsDis({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
    EXPECT_FLOAT_EQ(Crv::PntsDis({{5, 5, 5}}), 0);
}

TEST(CrvTest, ResamplingRefusesWhatCannotEnd) {
    const std::vector<Vector3> line = {{0, 0, 0}, {10, 0, 0}};
    // NaN needs a case of its own because every ordered comparison with it is false, so a plain
    // test for step <= 0 would let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()})
        EXPECT_THROW(Crv::PntsSameDisBetPnts(line, bad), ContentError) << bad;
    EXPECT_THROW(Crv::PntsSameDisBetPnts(line, 1e-9f), ContentError) << "ten billion points";
    // Far from the origin a tenth is below float resolution: stepping stops instead of looping.
    auto far = Crv::PntsSameDisBetPnts({{1e7f, 0, 0}, {1e7f + 100, 0, 0}}, 0.1f);
    // Near 1e7 neighbouring floats are 1 apart, so adding 0.1 rounds back to the same value. The
    // end point must still come out.
    ASSERT_GE(far.size(), 2u);
    EXPECT_TRUE(Near(far.back(), {1e7f + 100, 0, 0}));
}

}  // namespace
