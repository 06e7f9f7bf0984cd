// Exact ray and overlap tests of oriented boxes and spheres, checked against hand-worked cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/physics/WorldShape.h"

namespace {

// Passed as maxDistance where a row has no length limit, so a miss there comes from the geometry
// alone.
constexpr float kInf = std::numeric_limits<float>::infinity();

// half holds half sizes, so {1, 1, 1} is a cube 2 wide. Turning the three unit vectors by q gives
// the box's own axes in world space; a unit q keeps them perpendicular and of length 1.
WorldShape Box(Vector3 center, Vector3 half, Quaternion q = Quaternion::Identity()) {
    Vector3 axes[3] = {q * Vector3(1, 0, 0), q * Vector3(0, 1, 0), q * Vector3(0, 0, 1)};
    return WorldShape::Box(center, axes, half);
}

WorldShape Ball(Vector3 center, float r) { return WorldShape::Sphere(center, r); }

// distance and normal are compared only when hit is true, so the miss rows fill them with 0 and
// {}.
struct RayCase {
    std::string name;
    WorldShape shape;
    Vector3 origin, direction;  // unit
    float maxDistance;
    bool hit;
    float distance;
    Vector3 normal;
};

// The rows fix what counts as entering: a ray starting inside a shape misses it, one starting on a
// face hits at distance 0 only when heading in, and a hit exactly at maxDistance counts. For the
// off-axis sphere, y = 0.6 leaves sqrt(1 - 0.36) = 0.8 of depth, so the ray enters at 5 - 0.8 =
// 4.2.
TEST(PhysicsShapeTest, RaysEnterWhereExpected) {
    const Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
    // Half the diagonal of the box's 2 x 2 cross-section. The turned faces slant at 45 degrees, so
    // each unit sideways from the front edge adds one unit of distance: 5.3 - 1.414 = 3.886 at x =
    // -0.3 and 6.2 - 1.414 = 4.786 at x = 1.2.
    const float r2 = std::sqrt(2.0f);
    // clang-format off
    const RayCase cases[] = {
        {"box face ahead", Box({0, 0, 5}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, kInf, true, 4, {0, 0, -1}},
        {"box behind the origin", Box({0, 0, -5}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, kInf, false, 0, {}},
        {"origin inside box", Box({0, 0, 0}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, kInf, false, 0, {}},
        {"origin on face heading in", Box({0, 0, 1}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, kInf, true, 0, {0, 0, -1}},
        {"origin on face heading out", Box({0, 0, -1}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, kInf, false, 0, {}},
        {"beyond max distance", Box({0, 0, 5}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 3.9f, false, 0, {}},
        {"exactly at max distance", Box({0, 0, 5}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, 4, true, 4, {0, 0, -1}},
        {"parallel ray beside box", Box({0, 0, 5}, {1, 1, 1}), {2, 0, 0}, {0, 0, 1}, kInf, false, 0, {}},
        // Turned 45 degrees about y, the box shows the ray two slanted faces meeting at an edge
        // sqrt(2) in front of its centre.
        {"turned box, left face", Box({0, 0, 5}, {1, 1, 1}, yaw45), {-0.3f, 0, 0}, {0, 0, 1}, kInf, true,
         5.3f - r2, yaw45 * Vector3(0, 0, -1)},
        // Unturned the box ends at x = 1; turned, it reaches x = sqrt(2).
        {"turned box reaches further", Box({0, 0, 5}, {1, 1, 1}, yaw45), {1.2f, 0, 0}, {0, 0, 1}, kInf, true,
         6.2f - r2, yaw45 * Vector3(1, 0, 0)},
        {"flat box is still hit", Box({0, 2, 0}, {1, 0, 1}), {0, 0, 0}, {0, 1, 0}, kInf, true, 2, {0, -1, 0}},
        {"sphere ahead", Ball({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, kInf, true, 4, {0, 0, -1}},
        {"sphere off to the side", Ball({0, 0, 5}, 1), {0, 1.5f, 0}, {0, 0, 1}, kInf, false, 0, {}},
        {"origin inside sphere", Ball({0, 0, 0}, 1), {0, 0.5f, 0}, {0, 0, 1}, kInf, false, 0, {}},
        {"sphere behind", Ball({0, 0, -5}, 1), {0, 0, 0}, {0, 0, 1}, kInf, false, 0, {}},
        {"sphere grazed off axis", Ball({0, 0, 5}, 1), {0, 0.6f, 0}, {0, 0, 1}, kInf, true, 4.2f, {0, 0.6f, -0.8f}},
        {"NaN box never hit", Box({0, 0, NAN}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, kInf, false, 0, {}},
    };
    // clang-format on
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects a negative distance, so a hit reported without setting t fails the check
        // below.
        float t = -1;
        Vector3 n;
        ASSERT_EQ(c.shape.Raycast(c.origin, c.direction, c.maxDistance, t, n), c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(t, c.distance, 1e-4f);
        EXPECT_NEAR(n.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(n.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(n.z, c.normal.z, 1e-4f);
    }
}

struct OverlapCase {
    std::string name;
    WorldShape a, b;
    bool overlap;
};

// Touching counts as overlap: two spheres of radius 1 overlap at 2 apart but not at 2.1. The
// sphere at (1.8, 1.8, 0) overlaps the box's range on each axis, but the nearest box point is (1,
// 1, 0), and sqrt(0.64 + 0.64) = 1.13 exceeds the radius.
TEST(PhysicsShapeTest, OverlapsIncludeTouchingAndRespectOrientation) {
    const Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
    // Yaw 60, pitch 10, roll 35, composed by hand (yaw applied last).
    const Quaternion tilt = Quaternion::AngleAxis(60, {0, 1, 0}) *
                            Quaternion::AngleAxis(10, {1, 0, 0}) *
                            Quaternion::AngleAxis(35, {0, 0, 1});
    // The turned box reaches 1.414 along x and the straight one starts 1 before its centre, so a
    // centre distance of 1 + r2 is exact contact. The two box rows sit 0.05 either side of it.
    const float r2 = std::sqrt(2.0f);
    // clang-format off
    const OverlapCase cases[] = {
        {"spheres apart", Ball({0, 0, 0}, 1), Ball({2.1f, 0, 0}, 1), false},
        {"spheres touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
        {"sphere inside sphere", Ball({0, 0, 0}, 3), Ball({0.5f, 0, 0}, 0.1f), true},
        {"unit cells side by side touch", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), Box({1, 0, 0}, {0.5f, 0.5f, 0.5f}),
         true},
        {"cells a gap apart", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), Box({1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
        {"diagonal cells meet at an edge", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), Box({1, 0, 1}, {0.5f, 0.5f, 0.5f}),
         true},
        // Bounds overlap, but the turned box's edge stops sqrt(2) from its centre.
        {"turned box short of a face", Box({0, 0, 0}, {1, 1, 1}, yaw45), Box({1 + r2 + 0.05f, 0, 0}, {1, 1, 1}),
         false},
        {"turned box reaching a face", Box({0, 0, 0}, {1, 1, 1}, yaw45), Box({1 + r2 - 0.05f, 0, 0}, {1, 1, 1}),
         true},
        // All six face axes overlap (by 0.34 or more); only an edge-by-edge axis separates them, by
        // about 0.2. Moved 10% closer they overlap on every axis.
        {"edge axis separates tilted boxes", Box({0, 0, 0}, {1, 1, 1}, tilt), Box({-2.1f, 0.2f, 2.2f}, {1, 1, 1}),
         false},
        {"tilted boxes moved closer", Box({0, 0, 0}, {1, 1, 1}, tilt), Box({-1.89f, 0.18f, 1.98f}, {1, 1, 1}), true},
        {"sphere near box corner apart", Ball({1.8f, 1.8f, 0}, 1), Box({0, 0, 0}, {1, 1, 1}), false},
        {"sphere at box face", Ball({1.9f, 0, 0}, 1), Box({0, 0, 0}, {1, 1, 1}), true},
        {"box then sphere order", Box({0, 0, 0}, {1, 1, 1}), Ball({0, 0, 1.99f}, 1), true},
        {"sphere beside turned box", Ball({1 + r2 + 0.2f, 0, 0}, 1), Box({0, 0, 0}, {1, 1, 1}, yaw45), false},
        {"NaN shape overlaps nothing", Box({0, NAN, 0}, {1, 1, 1}), Box({0, 0, 0}, {1, 1, 1}), false},
    };
    // clang-format on
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorldShape::Overlap(c.a, c.b), c.overlap);
        EXPECT_EQ(WorldShape::Overlap(c.b, c.a), c.overlap) << "overlap must be symmetric";
    }
}

TEST(PhysicsShapeTest, BoundsAndClosestPointOfTurnedBox) {
    WorldShape b = Box({1, 2, 3}, {1, 0.5f, 1}, Quaternion::Euler(0, 45, 0));
    Bounds bounds = b.AxisAlignedBounds();
    const float r2 = std::sqrt(2.0f);
    // Extents are half sizes along the world axes: x and z each gather 0.707 from both turned box
    // axes, 1.414 together, while y keeps 0.5 because the turn is about y.
    EXPECT_NEAR(bounds.extents.x, r2, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, r2, 1e-5f);
    // The point lies 5 * 0.707 = 3.54 out along both horizontal box axes, past the half size 1 on
    // each, so the nearest point is on the vertical edge where two faces meet.
    Vector3 p = b.ClosestPoint({1 + 5, 2, 3});  // far along +x: the corner at +sqrt(2)
    EXPECT_NEAR(p.x, 1 + r2, 1e-4f);
    EXPECT_NEAR(p.z, 3, 1e-4f);
    EXPECT_TRUE(b.ContainsStrictly({1, 2, 3}));
    EXPECT_FALSE(b.ContainsStrictly({1, 2.5f, 3})) << "the surface is outside";
}

}  // namespace
