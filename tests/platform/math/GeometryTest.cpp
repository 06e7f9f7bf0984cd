// GeometryTest.cpp: bounds, rays, planes and rectangles.
#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/RectInt.h"
#include "tests/platform/math/MathTestUtil.h"

namespace {

// Checks boxes, rays, planes and rectangles on small inputs whose answers can be worked out by
// hand. Many cases sit right on a boundary, where the types differ: a box counts its faces as
// inside, while a rectangle includes its minimum edges and excludes its maximum ones. Distances
// along a ray are measured with its direction normalised, whatever length the caller passed.
// Several tests change one object step by step, so the order of their lines matters.
TEST(Bounds, SizeMinMaxAndEncapsulate) {
    // The arguments are centre and full size, while extents holds half the size; the box runs from
    // 0 to (2, 4, 6).
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_TRUE(Near3(b.extents, {1, 2, 3}));
    EXPECT_TRUE(Near3(b.Min(), {0, 0, 0}));
    EXPECT_TRUE(Near3(b.Max(), {2, 4, 6}));
    b.Encapsulate(Vector3(-1, 5, 3));
    EXPECT_TRUE(Near3(b.Min(), {-1, 0, 0}));
    EXPECT_TRUE(Near3(b.Max(), {2, 5, 6}));
    // The added box spans (9, -1, -1) to (11, 1, 1), and the union keeps the old minimum x and
    // maximum y and z.
    b.Encapsulate(Bounds({10, 0, 0}, {2, 2, 2}));
    EXPECT_TRUE(Near3(b.Max(), {11, 5, 6}));
    EXPECT_TRUE(Near3(b.Min(), {-1, -1, -1}));
    b.SetMinMax({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(Near3(b.center, {0.5f, 0.5f, 0.5f}));
    // The amount is added to the whole size, half on each side, so the box now runs from -0.5 to
    // 1.5.
    b.Expand(1);
    EXPECT_TRUE(Near3(b.Size(), {2, 2, 2}));
    // Setting one corner leaves the other in place, which means centre and extents both change.
    b.Max(Vector3(3, 3, 3));
    EXPECT_TRUE(Near3(b.Min(), {-0.5f, -0.5f, -0.5f}));
}

TEST(Bounds, ContainsIntersectsClosestPoint) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces count
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_FALSE(b.Contains({1.001f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(b.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));  // nested
    // Each axis is clamped separately: 5 becomes 1, 0.5 stays and -3 becomes -1.
    EXPECT_TRUE(Near3(b.ClosestPoint({5, 0.5f, -3}), {1, 0.5f, -1}));
    EXPECT_TRUE(Near3(b.ClosestPoint({0.2f, 0.3f, 0.4f}), {0.2f, 0.3f, 0.4f}));
    // The nearest face is at x = 1, so the distance is 3 and its square 9.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 0, 0}), 9);
}

TEST(Bounds, IntersectRay) {
    const Bounds box({0, 0, 0}, {2, 2, 2});
    struct Case {
        Vector3 origin, direction;
        bool hit;
        // Length along the normalised direction: the diagonal ray goes from (-3, -3) to (-1, -1),
        // the square root of 8, and not 2 steps of (1, 1). Rows that miss hold 0 as a filler,
        // which is not compared.
        float distance;
    } cases[] = {
        {{0, 0, -5}, {0, 0, 1}, true, 4},          {{-5, 0.5f, 0.5f}, {1, 0, 0}, true, 4},
        {{-3, -3, 0}, {1, 1, 0}, true, 2.828427f},  // diagonal, through the edge
        {{0, 0, 0}, {0, 1, 0}, true, 0},            // from inside
        {{0, 0, -5}, {0, 0, -1}, false, 0},         // pointing away
        {{0, 3, -5}, {0, 0, 1}, false, 0},          // parallel, passes above
        {{1, 0, -5}, {0, 0, 1}, true, 4},           // grazes a face
        {{0, 0, -5}, {0, 1, 1}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << "," << c.origin.z);
        float d = -1;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), d), c.hit);
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-4f);
        }
    }
}

TEST(RayAndPlane, RaycastSidesAndDistances) {
    Ray r({1, 2, 3}, {0, 0, 10});
    EXPECT_TRUE(Near3(r.Direction(), {0, 0, 1}));  // normalised
    EXPECT_TRUE(Near3(r.GetPoint(2.5f), {1, 2, 5.5f}));

    Plane ground(Vector3(0, 5, 0), Vector3(0, 1, 0));  // y = 1, normal up
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, 4, 5}), 3);
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_TRUE(Near3(ground.ClosestPointOnPlane({7, -4, 2}), {7, 1, 2}));
    EXPECT_FLOAT_EQ(ground.Flipped().GetDistanceToPoint({0, 4, 0}), -3);
    // The normal is the cross product of the two edges from the first point, (0, 0, 1) x (1, 0, 0)
    // = (0, 1, 0), so swapping two points would flip it.
    Plane tri({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_TRUE(Near3(tri.normal, {0, 1, 0}));

    struct Case {
        Vector3 origin, direction;
        bool hit;
        // Signed distance to the plane along the ray: negative when the plane lies behind, 0 when
        // parallel. The slanted ray drops 4 while moving 4 sideways, giving 4 * 1.414214 =
        // 5.656854.
        float enter;
    } cases[] = {
        {{0, 5, 0}, {0, -1, 0}, true, 4},  {{0, 5, 0}, {0, -1, 1}, true, 5.656854f},
        {{0, 5, 0}, {0, 1, 0}, false, -4},  // plane behind the ray
        {{0, 5, 0}, {1, 0, 0}, false, 0},   // parallel
        {{0, -2, 0}, {0, 1, 0}, true, 3},   // from below
    };
    for (const Case& c : cases) {
        // The odd start value proves that Raycast writes its output even when it returns false.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
}

TEST(Rect, EdgesContainsOverlaps) {
    Rect r(10, 20, 100, 50);
    EXPECT_FLOAT_EQ(r.XMax(), 110);
    EXPECT_FLOAT_EQ(r.Center().y, 45);
    EXPECT_TRUE(r.Contains({10, 20}));    // minimum edges inside
    EXPECT_FALSE(r.Contains({110, 30}));  // maximum edges outside
    EXPECT_FALSE(r.Contains({50, 70}));
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 20, 20)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 5, 5)));  // touching only
    // Covers the same area as r from the opposite corner; the plain Contains finds nothing in it,
    // and the extra flag allows negative sizes.
    Rect flipped(110, 70, -100, -50);
    EXPECT_FALSE(flipped.Contains({50, 40}));
    EXPECT_TRUE(flipped.Contains({50, 40}, true));
    r.XMin(0);  // drags the left edge, the right stays
    EXPECT_FLOAT_EQ(r.width, 110);
    EXPECT_FLOAT_EQ(r.XMax(), 110);
    // Setting the centre moves the rectangle and keeps its 110 by 50 size, so the corner lands at
    // half of that below zero.
    r.Center({0, 0});
    EXPECT_TRUE(r.Position() == Vector2(-55, -25));
    EXPECT_TRUE(Rect::MinMaxRect(1, 2, 4, 6) == Rect(1, 2, 3, 4));

    RectInt ri(0, 0, 3, 2);
    EXPECT_TRUE(ri.Contains({2, 1}));
    EXPECT_FALSE(ri.Contains({3, 1}));
    EXPECT_TRUE(ri.Overlaps(RectInt(2, 1, 5, 5)));
    EXPECT_FALSE(ri.Overlaps(RectInt(3, 0, 5, 5)));
    // Min sorts the corners, and Contains accepts a negative size without the flag that Rect
    // needs.
    RectInt neg(3, 2, -3, -2);
    EXPECT_EQ(neg.Min(), Vector2Int(0, 0));
    EXPECT_TRUE(neg.Contains({0, 0}));
}

}  // namespace
