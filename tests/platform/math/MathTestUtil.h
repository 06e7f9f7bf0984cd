// MathTestUtil.h: tolerance checks shared by the math tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

// Compares vectors and rotations within a tolerance and, on a mismatch, returns a failure that
// carries both values, so a failed EXPECT_TRUE shows the numbers.
inline ::testing::AssertionResult Near3(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

/// Same rotation (q and -q count as equal), within about 0.1 degrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot is the cosine of half the angle between them. The limit
    // 0.9999995 is a half angle of 0.001 radians, so 0.002 in full, or 0.11 degrees.
    float d = std::fabs(Quaternion::Dot(a.Normalized(), b.Normalized()));
    if (d > 0.9999995f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", "
           << b.y << ", " << b.z << ", " << b.w << "), |dot| " << d;
}
