// Vector helpers: presets, component replacement, component-wise arithmetic and V3 geometry.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "framework/math/M.h"
#include "framework/vectors/V2.h"
#include "framework/vectors/V2I.h"
#include "framework/vectors/V3.h"
#include "framework/vectors/V3I.h"
#include "framework/vectors/V4.h"

namespace {

// Exact comparison: the engine's == is a tolerance test.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Compares each component separately, with the tolerance itself still counting as equal.
bool Close(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol &&
           std::fabs(a.z - b.z) <= tol;
}
::testing::AssertionResult Is(const Vector3& got, const Vector3& want, float tol = 0) {
    // A zero tolerance goes to Same and not to Close, because some expected values are infinite:
    // infinity minus infinity is NaN, which Close would reject.
    if (tol == 0 ? Same(got, want) : Close(got, want, tol)) return ::testing::AssertionSuccess();
    // Carries both vectors in the message, since EXPECT_TRUE on a bool would only report false.
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ", " << got.z << ") instead of (" << want.x << ", "
           << want.y << ", " << want.z << ")";
}

// The letters of a preset give its components in order: n is -1, z is 0 and p is 1, so npz is (-1,
// 1, 0). In V4 the fourth letter is w.
TEST(Vectors, SignPresetsSpellTheirComponents) {
    EXPECT_TRUE(Is(V3::npz, {-1, 1, 0}));
    EXPECT_TRUE(Is(V3::pnn, {1, -1, -1}));
    EXPECT_TRUE(Is(V3::u, {0, 1, 0}));
    EXPECT_TRUE(Is(V3::b, {0, 0, -1}));
    // isinf holds for both infinities, so the sign is checked separately.
    EXPECT_TRUE(std::isinf(V3::negInf.z) && V3::negInf.z < 0);
    Vector4 w = V4::zzzp, n = V4::pznn;
    EXPECT_TRUE(w.x == 0 && w.y == 0 && w.z == 0 && w.w == 1);
    EXPECT_TRUE(n.x == 1 && n.y == 0 && n.z == -1 && n.w == -1);
    EXPECT_TRUE(V2::np.x == -1 && V2::np.y == 1);
    EXPECT_EQ(V2I::zp, Vector2Int(0, 1));
    EXPECT_EQ(V3I::nzp, Vector3Int(-1, 0, 1));
    EXPECT_EQ(V3I::f, Vector3Int(0, 0, 1));
}

TEST(Vectors, ComponentReplacementKeepsTheRest) {
    // The four values differ from each other and from the replacements 7, 8 and 9, so a component
    // written to the wrong place shows.
    Vector4 v(1, 2, 3, 4);
    struct Case {
        const char* what;
        Vector4 got, want;
    } cases[] = {
        {"X", V4::X(v, 9), {9, 2, 3, 4}},           {"W", V4::W(v, 9), {1, 2, 3, 9}},
        {"Xw", V4::Xw(v, 8, 9), {8, 2, 3, 9}},      {"Yz", V4::Yz(v, 8, 9), {1, 8, 9, 4}},
        {"Yzw", V4::Yzw(v, 7, 8, 9), {1, 7, 8, 9}}, {"Xyw", V4::Xyw(v, 7, 8, 9), {7, 8, 3, 9}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.got.x == c.want.x && c.got.y == c.want.y && c.got.z == c.want.z &&
                    c.got.w == c.want.w)
            << c.what;
    EXPECT_TRUE(Is(V3::Xz({1, 2, 3}, 7, 9), {7, 2, 9}));
    EXPECT_TRUE(Is(V3::Yz({1, 2, 3}, 7, 9), {1, 7, 9}));
    EXPECT_EQ(V3I::Xy({1, 2, 3}, 7, 8), Vector3Int(7, 8, 3));
    EXPECT_EQ(V2I::Y({1, 2}, 5), Vector2Int(1, 5));
    Vector2 p = V2::X({1, 2}, 5);
    EXPECT_TRUE(p.x == 5 && p.y == 2);
}

TEST(Vectors, IntegerDivisionIsDefinedForEveryDivisor) {
    // Plain int division is undefined for a zero divisor and for INT_MIN / -1, whose true result
    // 2147483648 does not fit. Here these give 0 and INT_MIN. The -7 / 2 = -3 case tells
    // truncation from rounding down, which would give -4.
    struct Case {
        Vector3Int a, b, want;
    } cases[] = {
        {{7, -7, 7}, {2, 2, -2}, {3, -3, -3}},                           // toward zero
        {{7, -7, 0}, {0, 0, 0}, {0, 0, 0}},                              // zero divisor gives 0
        {{INT_MIN, 5, INT_MAX}, {-1, -1, -1}, {INT_MIN, -5, -INT_MAX}},  // negation wraps
    };
    for (const Case& c : cases) EXPECT_EQ(V3I::Div(c.a, c.b), c.want);
    EXPECT_EQ(V2I::Div({7, -7}, {2, 0}), Vector2Int(3, 0));
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits.
    EXPECT_EQ(V2I::Mul({65536, 3}, {65536, -2}), Vector2Int(0, -6)) << "products wrap";
    // Float division keeps the usual rule: 2 / 0 is infinity, not the 0 that the integer version
    // gives.
    EXPECT_TRUE(Is(V3::Div({1, 2, 3}, {2, 0, -3}), {0.5f, M::PosInf, -1}));
    EXPECT_TRUE(Is(V3::Mul({1, 2, 3}, {2, 2, -2}), {2, 4, -6}));
}

TEST(Vectors, V3GeometryTable) {
    // The product of three is taken per component: 1 * 2 * 1 = 2, 2 * 2 * 0.5 = 2 and 3 * 2 * -1 =
    // -6.
    const std::vector<Vector3> none, one{{1, 2, 3}}, three{{1, 2, 3}, {2, 2, 2}, {1, 0.5f, -1}};
    // At t = 0.5 a quadratic curve weighs its points 0.25, 0.5 and 0.25, so x is 5 + 2.5 = 7.5 and
    // y is 2.5.
    const std::vector<Vector3> ctrl{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    Vector3 a(1, 2, 3);
    struct Case {
        const char* what;
        Vector3 got, want;
        // Rows that give no tolerance are compared exactly; only results that involve a square
        // root allow 1e-6.
        float tol = 0;
    } cases[] = {
        {"Move(a, a, -1)", V3::Move(a, a, -1), a},
        {"Move by 3", V3::Move({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}},
        {"Move by -3 moves away", V3::Move({0, 0, 0}, {10, 0, 0}, -3), {-3, 0, 0}},
        {"Move within reach", V3::Move({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}},
        {"Nor of a tiny vector", V3::Nor({0.000001f, 0, 0}), {0, 0, 0}},
        {"Nor", V3::Nor({0, 3, 4}), {0, 0.6f, 0.8f}, 1e-6f},
        {"Mul of none", V3::Mul(none), {0, 0, 0}},
        {"Mul of one", V3::Mul(one), {1, 2, 3}},
        {"Mul of three", V3::Mul(three), {2, 2, -6}},
        {"Clamp", V3::Clamp({5, 5, 5}, {0, 6, 0}, {4, 8, 10}), {4, 6, 5}},
        {"ClampMag", V3::ClampMag({0, 3, 4}, 1), {0, 0.6f, 0.8f}, 1e-6f},
        {"ClampMag short", V3::ClampMag({0, 3, 4}, 6), {0, 3, 4}},
        {"Lerp clamps", V3::Lerp({0, 0, 0}, {2, 4, 6}, 2), {2, 4, 6}},
        {"UnLerp", V3::UnLerp({0, 0, 0}, {2, 4, 6}, 2), {4, 8, 12}},
        {"DegLerp quadratic", V3::DegLerp(0.5f, ctrl), {7.5f, 2.5f, 0}},
        {"DegLerp of none", V3::DegLerp(0.5f, none), {0, 0, 0}},
        {"Project", V3::Project({3, 4, 5}, {2, 0, 0}), {3, 0, 0}},
        {"Project on zero", V3::Project({3, 4, 5}, {0, 0, 0}), {0, 0, 0}},
        {"ProjectOnPlane", V3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}},
        {"ProjectOnPlane on zero", V3::ProjectOnPlane({3, 4, 5}, {0, 0, 0}), {3, 4, 5}},
        {"Reflect", V3::Reflect({1, -1, 0}, {0, 1, 0}), {1, 1, 0}},
        {"Cross", V3::Cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1}},
        {"Min", V3::Min({1, 5, 3}, {2, 4, 3}), {1, 4, 3}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Is(c.got, c.want, c.tol)) << c.what;

    // The two corners need not be sorted: x spans 0 to 2 although the first corner has the larger
    // x. The bounds are inclusive, since z is 1 in both corners and in the point.
    EXPECT_TRUE(V3::IsBet({1, 1, 1}, {2, 0, 1}, {0, 2, 1}));
    EXPECT_FALSE(V3::IsBet({1, 3, 1}, {2, 0, 1}, {0, 2, 1}));
    EXPECT_FLOAT_EQ(V3::Ang({1, 0, 0}, {0, 1, 0}), 90);
    // A zero vector has no direction, and the angle is then defined as 0 instead of NaN.
    EXPECT_EQ(V3::Ang({0, 0, 0}, {0, 1, 0}), 0);
    // The cross product of +x and +z points along -y, against the given axis, so the angle is
    // negative.
    EXPECT_FLOAT_EQ(V3::SignAng({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90);
    EXPECT_FLOAT_EQ(V3::Dis({1, 1, 1}, {1, 4, 5}), 5);
    EXPECT_FLOAT_EQ(V3::Dot({1, 2, 3}, {4, 5, 6}), 32);
}

TEST(Vectors, LisMinMaxBoundsPointsAndLeavesOutputsForNone) {
    // Starts with min above max, values that no list of points could produce, so a write by the
    // empty call would show.
    Vector3 mn(9, 9, 9), mx(-9, -9, -9);
    V3::LisMinMax({}, mn, mx);
    EXPECT_TRUE(Is(mn, {9, 9, 9}));
    EXPECT_TRUE(Is(mx, {-9, -9, -9}));
    // The bounds are taken per component and need not be one of the points: the minimum takes x
    // and z from the first and y from the second.
    V3::LisMinMax({{1, 5, 2}, {3, -1, 4}}, mn, mx);
    EXPECT_TRUE(Is(mn, {1, -1, 2}));
    EXPECT_TRUE(Is(mx, {3, 5, 4}));
}

TEST(Vectors, OrthoNorGivesAnOrthonormalSetEvenForDegenerateInput) {
    struct Case {
        Vector3 n, t, b;
    } cases[] = {
        {{0, 0, 2}, {1, 0, 1}, {1, 1, 1}},
        {{1, 0, 0}, {3, 0, 0}, {0, 0, 0}},  // tangent parallel, binormal zero
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    // Taken by copy because OrthoNor writes its results into its arguments.
    for (Case c : cases) {
        V3::OrthoNor(c.n, c.t, c.b);
        // Unit lengths and zero dot products are all that is checked. For parallel or zero input
        // several answers are valid, and the test does not tie the code to one of them.
        EXPECT_NEAR(V3::Mag(c.n), 1, 1e-5f);
        EXPECT_NEAR(V3::Mag(c.t), 1, 1e-5f);
        EXPECT_NEAR(V3::Mag(c.b), 1, 1e-5f);
        EXPECT_NEAR(V3::Dot(c.n, c.t), 0, 1e-5f);
        EXPECT_NEAR(V3::Dot(c.n, c.b), 0, 1e-5f);
        EXPECT_NEAR(V3::Dot(c.t, c.b), 0, 1e-5f);
    }
    Vector3 n(0, 0, 2), t(1, 0, 1);
    // The normal is only scaled, from (0, 0, 2) to (0, 0, 1). The tangent (1, 0, 1) then loses its
    // part along the normal and becomes (1, 0, 0).
    V3::OrthoNor(n, t);
    EXPECT_TRUE(Is(n, {0, 0, 1}, 1e-6f));
    EXPECT_TRUE(Is(t, {1, 0, 0}, 1e-6f));
}

TEST(Vectors, RotAndSlerpTurnDirectionsAndBlendLengths) {
    // The sine and cosine of 45 degrees, so (s, s, 0) is the unit vector half way between +x and
    // +y.
    const float s = std::sqrt(0.5f);
    // Direction and length change separately. In the second row 10 radians is more than the
    // quarter turn needed, so the direction arrives, while the length goes from 1 towards 3 by at
    // most 1 and ends at 2. UnSlerp at t = 2 doubles the quarter turn to a half turn and takes the
    // length to 1 + 2 * 1 = 3, giving (-3, 0, 0).
    struct Case {
        const char* what;
        Vector3 got, want;
    } cases[] = {
        {"Rot by 45 degrees", V3::Rot({1, 0, 0}, {0, 1, 0}, M::PI / 4, 0), {s, s, 0}},
        {"Rot all the way, length stepped", V3::Rot({1, 0, 0}, {0, 3, 0}, 10, 1), {0, 2, 0}},
        {"Rot away stops at opposite", V3::Rot({1, 0, 0}, {0, 1, 0}, -10, 0), {0, -1, 0}},
        {"Rot from zero moves", V3::Rot({0, 0, 0}, {0, 3, 0}, 1, 1), {0, 1, 0}},
        {"Slerp half way", V3::Slerp({1, 0, 0}, {0, 2, 0}, 0.5f), {1.5f * s, 1.5f * s, 0}},
        {"Slerp clamps", V3::Slerp({1, 0, 0}, {0, 2, 0}, 2), {0, 2, 0}},
        {"UnSlerp extrapolates", V3::UnSlerp({1, 0, 0}, {0, 2, 0}, 2), {-3, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Is(c.got, c.want, 1e-5f)) << c.what;
    // Opposite directions: some perpendicular plane is chosen.
    Vector3 half = V3::Rot({1, 0, 0}, {-1, 0, 0}, M::PI / 2, 0);
    // A quarter turn from +x ends perpendicular to it in whichever plane was chosen, so only the
    // dot product and the length are fixed.
    EXPECT_NEAR(V3::Dot(half, {1, 0, 0}), 0, 1e-5f);
    EXPECT_NEAR(V3::Mag(half), 1, 1e-5f);
}

}  // namespace
