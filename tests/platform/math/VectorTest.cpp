// VectorTest.cpp: float and int vectors: equality tolerance, normalising, angles, projections,
// conversions, checked indexing and overflow-safe int arithmetic.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"
#include "tests/platform/math/MathTestUtil.h"

namespace {

// Evaluated while compiling, so Cross, the axis makers and == must stay constexpr. The operand
// order fixes the sign: swapping the two would give Left.
static_assert(Vector3::Cross(Vector3::Up(), Vector3::Forward()) == Vector3::Right());
static_assert(Vector3::Cross(Vector3::Right(), Vector3::Up()) == Vector3::Forward());

// Equality compares the squared length of the difference with the threshold, so it is not
// transitive and equal vectors may differ in their bits.
TEST(Vector, EqualityIsWithinAboutOneHundredThousandth) {
    // Squared distance threshold 9.99999944e-11: a 9.9e-6 offset is equal, 1.01e-5 is not,
    // and small offsets on several axes add up.
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(9.9e-6f, 0, 0));
    // 1.01e-5 squared is 1.02e-10, just over the threshold, while 9.9e-6 squared is 9.8e-11, just
    // under it.
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(1.01e-5f, 0, 0));
    // One axis alone gives 3.6e-11 and would pass; three add up to 1.08e-10 and do not.
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(6e-6f, 6e-6f, 6e-6f));
    EXPECT_TRUE(Vector2(0, 0) == Vector2(0, 9.9e-6f));
    EXPECT_FALSE(Vector2(0, 0) != Vector2(0, 9.9e-6f));
    // The w component counts towards the distance like the others.
    EXPECT_FALSE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 1.01e-5f));
}

TEST(Vector, NormalizedAndMagnitude) {
    // 9 + 16 + 144 = 169, whose root is 13.
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).Magnitude(), 13);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).SqrMagnitude(), 169);
    EXPECT_TRUE(Near3(Vector3(0, 0, 7).Normalized(), Vector3::Forward()));
    // A length of 2e-5 is above the cutoff, so even this tiny vector keeps its direction.
    EXPECT_TRUE(Vector3(2e-5f, 0, 0).Normalized() == Vector3::Right());
    EXPECT_EQ(Vector3(9e-6f, 0, 0).Normalized().SqrMagnitude(), 0.0f);  // below 1e-5: zero, not NaN
    EXPECT_EQ(Vector2(0, 9e-6f).Normalized().SqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector4().Normalized().SqrMagnitude(), 0.0f);
    Vector2 v(0, -5);
    // Normalize changes the vector in place, where Normalized returns a new one.
    v.Normalize();
    EXPECT_TRUE(v == Vector2::Down());
}

TEST(Vector, AnglesAreDegreesAndSignedByAxis) {
    // angle is the unsigned turn from 0 to 180; signedAroundUp adds a direction seen along the up
    // axis.
    struct Case {
        Vector3 from, to;
        float angle, signedAroundUp;
    } cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90, 90},  // clockwise seen from above is positive
        {Vector3::Forward(), Vector3::Left(), 90, -90},
        {Vector3::Forward(), Vector3::Back(), 180, 180},
        {Vector3::Forward(), {1, 0, 1}, 45, 45},
        {Vector3::Forward(), Vector3::Forward() * 3, 0, 0},
        {Vector3::Zero(), Vector3::Forward(), 0, 0},  // degenerate: 0, not NaN
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        // For opposite vectors the cross product is zero and gives no side, so the row with Back
        // fixes the result as +180.
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAroundUp, 1e-3f);
    }
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2::Up()), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90,
                1e-3f);  // counter-clockwise
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90, 1e-3f);
    // atan(1e-4) is 5.7296e-3 degrees. The cosine, about 1 - 5e-9, would round to 1 in float and
    // give an angle of 0, outside the tolerance, so the calculation needs more precision than
    // that.
    EXPECT_NEAR(Vector2::Angle({1, 0}, {1, 1e-4f}), 5.7296e-3f, 1e-4f);  // clamped acos near 1
}

TEST(Vector, ProjectionsReflectionAndSteps) {
    Vector3 v(3, 4, 5);
    // The target axis need not be unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2,
    // 0) is (0, 4, 0).
    EXPECT_TRUE(Near3(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
    // A zero axis has no direction and a squared length of 0, so the result is zero instead of a
    // division by it.
    EXPECT_TRUE(Near3(Vector3::Project(v, Vector3::Zero()), Vector3::Zero()));
    EXPECT_TRUE(Near3(Vector3::ProjectOnPlane(v, Vector3::Up()), {3, 0, 5}));
    // v - 2 * dot * n with a dot of -1 adds (0, 2, 0), which flips only the part along the normal.
    EXPECT_TRUE(Near3(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
    EXPECT_TRUE(Vector2::Reflect({1, -1}, Vector2::Up()) == Vector2(1, 1));

    EXPECT_TRUE(Near3(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    EXPECT_TRUE(
        Near3(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 30), {10, 0, 0}));  // no overshoot
    EXPECT_TRUE(
        Near3(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, -2), {-2, 0, 0}));  // negative backs off
    // Start and target coincide, so there is no direction to step in and the target itself must
    // come back.
    EXPECT_TRUE(Vector2::MoveTowards({1, 1}, {1, 1}, 5) == Vector2(1, 1));

    EXPECT_TRUE(Near3(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), {5, 10, 15}));
    // Lerp clamps the factor to 1 and stops at the end; the unclamped form below carries on to 15,
    // 30, 45.
    EXPECT_TRUE(Near3(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), {10, 20, 30}));
    EXPECT_TRUE(Near3(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 1.5f), {15, 30, 45}));
    // The length is 50, so the vector shrinks by 5 / 50; the next check shows that a shorter one
    // is left alone.
    EXPECT_TRUE(Near3(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_TRUE(Near3(Vector3::ClampMagnitude({0, 3, 0}, 5), {0, 3, 0}));
    // Min and Max work per component, so the result may equal neither input.
    EXPECT_TRUE(Near3(Vector3::Min({1, 5, -2}, {3, 0, -1}), {1, 0, -2}));
    EXPECT_TRUE(Near3(Vector3::Max({1, 5, -2}, {3, 0, -1}), {3, 5, -1}));
    EXPECT_TRUE(Near3(Vector3::Scale({1, 2, 3}, {4, 5, 6}), {4, 10, 18}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5);
}

TEST(Vector, ConversionsAndIndexing) {
    // These initialisations compile only while the conversions stay implicit. Widening fills the
    // missing components with 0 and narrowing drops the extra ones.
    Vector3 v = Vector2(1, 2);
    EXPECT_EQ(v.z, 0);
    Vector2 back = Vector3(1, 2, 3);
    EXPECT_EQ(back.y, 2);
    Vector4 w = Vector3(1, 2, 3);
    EXPECT_EQ(w.w, 0);
    Vector3 fromW = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromW.z, 3);

    Vector3 idx(7, 8, 9);
    // Indexing yields a reference to the component, so the write shows up in y.
    idx[1] = 5;
    EXPECT_EQ(idx[0], 7);
    EXPECT_EQ(idx.y, 5);
    EXPECT_THROW(idx[3], IndexOutOfRangeError);
    // The limit is the type's own dimension: index 2 is valid for a Vector3 but not for a Vector2.
    EXPECT_THROW(Vector2()[2], IndexOutOfRangeError);
    EXPECT_THROW(Vector4()[-1], IndexOutOfRangeError);
    EXPECT_THROW(Vector2Int()[2], IndexOutOfRangeError);
    EXPECT_THROW(Vector3Int()[3], IndexOutOfRangeError);
    EXPECT_TRUE(std::isinf(Vector3::PositiveInfinity().x));
    EXPECT_LT(Vector3::NegativeInfinity().z, 0);
}

TEST(VectorInt, FloatToIntMakersRoundSafely) {
    // One input with the expected result of each rounding mode; truncate is what the plain
    // Vector3Int constructor does.
    struct Case {
        float in;
        int floor, round, ceil, truncate;
    } cases[] = {
        {1.5f, 1, 2, 2, 1},
        {2.5f, 2, 2, 3, 2},  // halves go to the even neighbour
        {-1.5f, -2, -2, -1, -1},
        {-0.2f, -1, 0, 0, 0},
        {3.0f, 3, 3, 3, 3},
        {1e20f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // saturates instead of undefined behaviour
        {-1e20f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // The same value goes into all three components, so each of them is checked for the
        // rounding.
        Vector3 f(c.in, c.in, c.in);
        EXPECT_EQ(Vector3Int::FloorToInt(f), Vector3Int(c.floor, c.floor, c.floor));
        EXPECT_EQ(Vector3Int::RoundToInt(f), Vector3Int(c.round, c.round, c.round));
        EXPECT_EQ(Vector3Int::CeilToInt(f), Vector3Int(c.ceil, c.ceil, c.ceil));
        EXPECT_EQ(Vector3Int(f), Vector3Int(c.truncate, c.truncate, c.truncate));
        EXPECT_EQ(Vector2Int::FloorToInt(Vector2(c.in, 0)).x, c.floor);
        EXPECT_EQ(Vector2Int::RoundToInt(Vector2(c.in, 0)).x, c.round);
        EXPECT_EQ(Vector2Int::CeilToInt(Vector2(c.in, 0)).x, c.ceil);
    }
    Vector2 widened = Vector2Int(3, -4);
    EXPECT_EQ(widened.y, -4.0f);
    // Narrowing to two components drops z and is written as an explicit cast.
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
}

TEST(VectorInt, ArithmeticWrapsAndDivisionIsChecked) {
    EXPECT_EQ(Vector2Int(3, 4) + Vector2Int(1, -1), Vector2Int(4, 3));
    EXPECT_EQ(Vector3Int(3, 4, 5) * 2, Vector3Int(6, 8, 10));
    EXPECT_EQ(Vector3Int(7, -7, 8) / 2, Vector3Int(3, -3, 4));  // truncates toward zero
    EXPECT_EQ(-Vector2Int(1, -2), Vector2Int(-1, 2));
    EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {2, 3, 6}), 7);
    // Overflow wraps like two's complement rather than being undefined.
    EXPECT_EQ(Vector2Int(INT_MAX, 0) + Vector2Int(1, 0), Vector2Int(INT_MIN, 0));
    // INT_MIN has no positive counterpart in an int, so negating it wraps back to itself.
    EXPECT_EQ(-Vector3Int(INT_MIN, 0, 0), Vector3Int(INT_MIN, 0, 0));
    // This quotient does not fit in an int and is undefined for the built-in operator, so dividing
    // by -1 has to wrap as negation does.
    EXPECT_EQ(Vector2Int(INT_MIN, 0) / -1, Vector2Int(INT_MIN, 0));
    // The gap is 2^32 - 1, too large for an int. A wrapped difference would give a distance of 1,
    // so the subtraction must be done in a wider type.
    EXPECT_FLOAT_EQ(Vector2Int::Distance({INT_MIN, 0}, {INT_MAX, 0}), 4294967295.0f);
    EXPECT_THROW(Vector2Int(1, 1) / 0, EngineError);
    EXPECT_THROW(Vector3Int(1, 1, 1) /= 0, EngineError);

    Vector2Int c(10, -10);
    // Clamp works in place and per component: x drops from 10 to 5, y rises from -10 to 0.
    c.Clamp({0, 0}, {5, 5});
    EXPECT_EQ(c, Vector2Int(5, 0));
    EXPECT_EQ(Vector3Int::Min({1, 5, 3}, {2, 4, 3}), Vector3Int(1, 4, 3));
}

TEST(VectorInt, HashesSpreadGridCells) {
    std::unordered_set<Vector2Int> cells2;
    std::unordered_set<Vector3Int> cells3;
    for (int x = -20; x < 20; ++x)
        for (int y = -20; y < 20; ++y) {
            cells2.insert({x, y});
            // z follows from x and y, so this set also holds one entry per grid position.
            cells3.insert({x, y, x ^ y});
        }
    // 40 values on each axis make 1600 cells; a smaller count would mean that two different cells
    // compared equal.
    EXPECT_EQ(cells2.size(), 1600u);
    EXPECT_EQ(cells3.size(), 1600u);
    // A freshly built key must hash and compare like the stored one, negative coordinate included.
    EXPECT_EQ(cells2.count({-3, 7}), 1u);
}

}  // namespace
