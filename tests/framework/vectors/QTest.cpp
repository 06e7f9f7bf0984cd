// Rotation helpers: angle threshold, normalisation and bounded turning.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/vectors/Q.h"

namespace {

// Negating all four components gives another quaternion for the same rotation.
Quaternion Neg(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(Q, AngleTreatsQAndMinusQAsOneRotation) {
    Quaternion yaw90 = Q::Euler(0, 90, 0);
    EXPECT_EQ(Q::Ang(yaw90, Neg(yaw90)), 0);
    EXPECT_NEAR(Q::Ang(Q::O, yaw90), 90, 1e-3f);
    EXPECT_NEAR(Q::Ang(Q::O, Neg(yaw90)), 90, 1e-3f);
    // Half of 0.01 degrees has a cosine of about 0.999999996, which is above the threshold, so the
    // angle is reported as exactly 0.
    EXPECT_EQ(Q::Ang(Q::O, Q::Euler(0, 0.01f, 0)), 0) << "inside the 0.999999 threshold";
}

TEST(Q, RotStepsByAtMostDAndSnapsWithinTheThreshold) {
    Quaternion a = Q::O, b = Q::Euler(0, 90, 0);
    // The target is 90 degrees away, so a step of 0 stays at a. For a target within the threshold
    // the same step returns b.
    EXPECT_TRUE(Q::Rot(a, b, 0).Equals(a)) << "no step";
    Quaternion near = Q::Euler(0, 0.01f, 0);
    EXPECT_TRUE(Q::Rot(a, near, 0).Equals(near)) << "within the threshold it is b";
    EXPECT_NEAR(Q::Ang(a, Q::Rot(a, b, 30)), 30, 1e-3f);
    // A step of 30 out of 90 degrees leaves 60, so the turn goes the right way.
    EXPECT_NEAR(Q::Ang(Q::Rot(a, b, 30), b), 60, 1e-3f);
    EXPECT_NEAR(Q::Ang(Q::Rot(a, b, 1000), b), 0, 1e-3f) << "never past b";
}

TEST(Q, NorAndPresets) {
    // A zero quaternion has no direction to scale and becomes the identity.
    EXPECT_TRUE(Q::Nor({0, 0, 0, 0}).Equals(Q::O));
    EXPECT_TRUE(Q::Nor({0, 0, 0, 2}).Equals(Q::O));
    // The length is 2, so each component is halved.
    Quaternion n = Q::Nor({1, 1, 1, 1});
    EXPECT_FLOAT_EQ(n.x, 0.5f);
    EXPECT_FLOAT_EQ(n.w, 0.5f);
    EXPECT_TRUE(Q::O.Equals(Quaternion::Identity()));
    Vector3 f = Q::LookRot({1, 0, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-5f);
    Vector3 r = Q::FromToRot({0, 0, 1}, {0, 1, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(r.y, 1, 1e-5f);
    Quaternion turn = Q::AngAxis(40, {1, 2, 3});
    Quaternion back = Q::Inv(turn) * turn;
    EXPECT_NEAR(Q::Ang(back, Q::O), 0, 1e-3f);
}

}  // namespace
