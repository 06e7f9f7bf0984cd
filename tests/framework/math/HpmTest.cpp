// Ballistic launches: path points, velocities over an apex height or at an angle, and gravity.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/math/Hpm.h"
#include "platform/physics/Physics.h"
#include "tests/platform/EngineFixture.h"

namespace {

// Checks ballistic launches mostly by round trip: a launch velocity is computed for a target, then
// Hpm::Pnt is evaluated at the returned flight time and must give the target back. Apex heights
// and elevations are checked the same way through V0H and V0Ang. Launches that cannot reach the
// target are expected to give NaN. The maths reads the global Physics::Gravity, so its value has
// to be set before the calls. A tolerance of 0 demands equal components.
void ExpectNear(const Vector3& got, const Vector3& want, float tol, const char* what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

using HpmTest = EngineTest;  // the session's engine reset puts gravity back

TEST_F(HpmTest, PointsFollowTheThrow) {
    Physics::Gravity(Vector3(0, -10, 0));
    Vector3 a(1, 2, 3), v0(2, 10, 0);
    // Height after 1 s is 2 + 10 - 10 / 2 = 7.
    ExpectNear(Hpm::Pnt(a, v0, 1), Vector3(3, 7, 3), 1e-5f, "after 1 s");
    // The count is of steps, not points: 4 steps over 2 s give 5 points 0.5 s apart, 0 steps give
    // one, and a negative count gives none.
    auto pts = Hpm::Pnts(a, v0, 2, 4);
    ASSERT_EQ(pts.size(), 5u);
    ExpectNear(pts.front(), a, 0, "first point");
    ExpectNear(pts.back(), Hpm::Pnt(a, v0, 2), 0, "last point");
    ExpectNear(pts[1], Hpm::Pnt(a, v0, 0.5f), 0, "second point");
    EXPECT_EQ(Hpm::Pnts(a, v0, 2, 0).size(), 1u);
    EXPECT_TRUE(Hpm::Pnts(a, v0, 2, -3).empty());
}

TEST_F(HpmTest, ApexLaunchReachesTheTarget) {
    float g = Physics::Gravity().y;  // the default
    ASSERT_FLOAT_EQ(g, -9.81f);
    struct Case {
        Vector3 a, b;
        float h;
    } cases[] = {
        {{0, 0, 0}, {4, 0, 3}, 2},      // same height
        {{1, 5, 1}, {-3, 1, 6}, 1.5f},  // lands lower
        {{0, 0, 0}, {2, 1, 0}, 3},      // lands higher, below the apex
    };
    for (const Case& c : cases) {
        float time = 0, ang = 0;
        Vector3 v0 = Hpm::H(c.a, c.b, c.h, time, ang);
        ExpectNear(Hpm::Pnt(c.a, v0, time), c.b, 1e-3f, "lands on b");
        EXPECT_NEAR(Hpm::V0H(v0), c.h, 1e-4f) << "apex height";
        EXPECT_NEAR(ang, Hpm::V0Ang(v0), 1e-4f);
        ExpectNear(Hpm::H(c.a, c.b, c.h), v0, 0, "no-output overload");
        if (c.a.y == c.b.y) {
            // Rise and fall take equal time on level ground: for h = 2, 2 * sqrt(4 / 9.81) is
            // about 1.28 s.
            EXPECT_FLOAT_EQ(time, 2 * std::sqrt(-2 * c.h / g));
        }
    }
    // Unreachable: a negative apex, or a target above the apex.
    EXPECT_TRUE(std::isnan(Hpm::H({0, 0, 0}, {1, 0, 0}, -1).y));
    float t = 0, a = 0;
    // The fall from the apex at 1 to a target at 5 would need the root of a negative number.
    Hpm::H({0, 0, 0}, {1, 5, 0}, 1, t, a);
    EXPECT_TRUE(std::isnan(t));
}

TEST_F(HpmTest, AngleLaunchReachesTheTarget) {
    struct Case {
        Vector3 a, b;
        float ang;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 45},
        {{0, 2, 0}, {-3, 0, 4}, 30},
        {{0, 0, 0}, {0, 1, 8}, 60},
    };
    for (const Case& c : cases) {
        float time = 0, h = 0;
        Vector3 v0 = Hpm::Ang(c.a, c.b, c.ang, time, h);
        ExpectNear(Hpm::Pnt(c.a, v0, time), c.b, 1e-3f, "lands on b");
        EXPECT_NEAR(Hpm::V0Ang(v0), c.ang, 1e-3f);
        EXPECT_NEAR(h, Hpm::V0H(v0), 1e-5f);
    }
    // On or above the launch line: no velocity exists.
    EXPECT_TRUE(std::isnan(Hpm::Ang({0, 0, 0}, {1, 1, 0}, 45).x));
    // Straight down keeps +z as the facing, and drops from rest.
    float time = 0, h = 0;
    // With no ground distance the launch angle has no effect, and falling 5 takes sqrt(2 * 5 /
    // 9.81), about 1.01 s.
    Vector3 drop = Hpm::Ang({0, 5, 0}, {0, 0, 0}, 45, time, h);
    ExpectNear(drop, Vector3(0, 0, 0), 0, "dropped");
    EXPECT_NEAR(time, std::sqrt(10 / 9.81f), 1e-5f);
}

TEST_F(HpmTest, ElevationAndApexOfAVelocity) {
    EXPECT_NEAR(Hpm::V0Ang({1, 1, 0}), 45, 1e-4f);
    EXPECT_NEAR(Hpm::V0Ang({1, -1, 0}), -45, 1e-4f);
    EXPECT_EQ(Hpm::V0Ang({0, 0, 0}), 0);
    EXPECT_EQ(Hpm::V0Ang({0, 3, 0}), 0) << "no ground-plane part: the root is 0";
    Physics::Gravity(Vector3(0, -2, 0));
    // v * v / (2 * g) = 16 / 4 = 4.
    EXPECT_FLOAT_EQ(Hpm::V0H({0, 4, 0}), 4);
}

}  // namespace
