// QuaternionTest.cpp: Euler convention, look and from-to rotations, interpolation, the zero marker.
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "tests/platform/math/MathTestUtil.h"

namespace {

const Vector3 F = Vector3::Forward(), B = Vector3::Back(), R = Vector3::Right(),
              L = Vector3::Left(), U = Vector3::Up(), D = Vector3::Down();

TEST(Quaternion, EulerOrderAndHandedness) {
    struct Case {
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, F, R},  // yaw is clockwise seen from above
        {{0, -90, 0}, F, L},
        {{0, 180, 0}, F, B},
        {{90, 0, 0}, F, D},  // positive pitch tips the nose down
        {{90, 0, 0}, U, F},
        {{0, 0, 90}, R, U},  // positive roll lifts the right side
        {{0, 0, 90}, U, L},
        // Mixed angles tell the order apart: z first, then x, then y.
        {{90, 90, 0}, F, D},  // (x then y; y then x would give Right)
        {{0, 90, 90}, R, U},  // (z then y; y then z would give Back)
        {{90, 0, 90}, R, F},  // (z then x; x then z would give Up)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        EXPECT_TRUE(Near3(Quaternion::Euler(c.euler) * c.in, c.out));
    }
    EXPECT_TRUE(SameRotation(
        Quaternion::Euler(10, 20, 30),
        Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30)));
}

TEST(Quaternion, EulerAnglesRoundTripNormalisedToZeroTo360) {
    struct Case {
        Vector3 in, expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 360, 0}, {0, 0, 0}},
        {{370, 0, 720}, {10, 0, 0}},
        {{80, 190, 350}, {80, 190, 350}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch past vertical flips yaw and roll
        {{90, 30, 0}, {90, 30, 0}},     // gimbal lock: all turn reported as yaw
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.EulerAngles();
        EXPECT_TRUE(Near3(e, c.expected, 2e-3f));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
    // A tiny negative angle must not come back as 360.
    for (float tiny : {-1e-5f, -1e-6f}) {
        Vector3 e = Quaternion::Euler(tiny, tiny, tiny).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(Quaternion::LookRotation(F).Equals(Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(R), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({1, 0, 1}), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(D, F), Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(F, {1, 1, 0}), Quaternion::Euler(0, 0, -45)));
    // Up is only a hint: with a tilted forward it stays in the forward/up plane.
    Quaternion q = Quaternion::LookRotation({0, 1, 1});
    EXPECT_TRUE(Near3(q * F, Vector3(0, 1, 1).Normalized()));
    EXPECT_TRUE(Near3(q * R, R));
    // Degenerate inputs.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()).Equals(Quaternion::Identity()));
    EXPECT_TRUE(Near3(Quaternion::LookRotation(U) * F, U));
    EXPECT_TRUE(Near3(Quaternion::LookRotation({0, -3, 0}) * F, D));
}

TEST(Quaternion, FromToRotationIncludingOppositeVectors) {
    struct Case {
        Vector3 from, to;
    } cases[] = {
        {F, R},
        {F, B},
        {B, F},
        {U, D},
        {D, U},
        {R, L},
        {L, R},
        {{1, 2, 3}, {-1, -2, -3}},
        {{1, 2, 3}, {2, 4, 6}},
        {{0.3f, -1, 2}, {5, 0.1f, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " -> "
                                        << c.to.x << "," << c.to.y << "," << c.to.z);
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
        EXPECT_TRUE(Near3(q * c.from.Normalized(), c.to.Normalized()));
    }
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::Zero(), F).Equals(Quaternion::Identity()));
}

TEST(Quaternion, SlerpAndLerp) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));  // clamped
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
    // Shortest path: 10 and 350 degrees meet at 0, not at 180; a negated end changes nothing.
    EXPECT_TRUE(SameRotation(
        Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f), a));
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Nearly equal ends take the linear branch and still return a unit quaternion.
    Quaternion c = Quaternion::Euler(0, 0.01f, 0);
    Quaternion m = Quaternion::Slerp(a, c, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(m, m), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(m, Quaternion::Euler(0, 0.005f, 0)));
}

TEST(Quaternion, AngleRotateTowardsAndAngleAxis) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 200).Equals(b) ||
                SameRotation(Quaternion::RotateTowards(a, b, 200), b));

    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, U), b));
    EXPECT_TRUE(
        SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), b));  // axis length does not matter
    EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::Zero()).Equals(Quaternion::Identity()));
    struct Case {
        float angle;
        Vector3 axis;
    } cases[] = {{30, U}, {270, Vector3(1, 1, 0).Normalized()}, {180, R}, {0.5f, F}};
    for (const Case& c : cases) {
        float angle;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.angle, 1e-2f);
        EXPECT_TRUE(Near3(axis, c.axis, 1e-3f));
    }
    float angle;
    Vector3 axis;
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near3(axis, R));
}

TEST(Quaternion, InverseCompositionAndEquality) {
    Quaternion q = Quaternion::Euler(30, -70, 110);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near3(Quaternion::Inverse(q) * (q * v), v));
    Quaternion p = Quaternion::Euler(5, 6, 7);
    EXPECT_TRUE(Near3((q * p) * v, q * (p * v)));  // right-hand factor applies first
    // Inverse of a non-unit quaternion is still an inverse.
    Quaternion s(q.x * 3, q.y * 3, q.z * 3, q.w * 3);
    EXPECT_TRUE(SameRotation(s * Quaternion::Inverse(s), Quaternion::Identity()));

    EXPECT_TRUE(q == Quaternion::Euler(30, -70, 110.05f));  // within the dot tolerance
    EXPECT_FALSE(q == Quaternion::Euler(30, -70, 111));
    EXPECT_TRUE(q != Quaternion(-q.x, -q.y, -q.z, -q.w));  // same rotation, but == is a dot test
}

TEST(Quaternion, ZeroMarkerIsExactAndHarmless) {
    Quaternion none;
    EXPECT_TRUE(none.Equals(Quaternion(0, 0, 0, 0)));
    EXPECT_FALSE(none.Equals(Quaternion::Identity()));
    EXPECT_FALSE(Quaternion(0, 0, 0, 1e-30f).Equals(none));
    EXPECT_FALSE(none == none);  // approximate equality needs a rotation
    EXPECT_TRUE(Quaternion::Inverse(none).Equals(none));
    EXPECT_TRUE(Quaternion::Normalize(none).Equals(Quaternion::Identity()));
    EXPECT_TRUE(Near3(none.EulerAngles(), Vector3::Zero()));
    EXPECT_THROW(none[4], IndexOutOfRangeError);
    EXPECT_THROW(none[-1], IndexOutOfRangeError);
}

}  // namespace
