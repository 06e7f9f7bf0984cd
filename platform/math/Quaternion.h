// Quaternion.h: rotations as unit quaternions, with the engine's Euler-angle convention.
#pragma once

#include "platform/base/Errors.h"
#include "platform/math/ComponentOps.h"
#include "platform/math/Vector3.h"

/// A rotation stored as a quaternion (x, y, z, w) of 32-bit floats.
///
/// Convention: left-handed, y-up world (+x right, +y up, +z forward). Euler angles are degrees
/// (x = pitch, y = yaw, z = roll) applied z first, then x, then y: Euler(x, y, z) = Y * X * Z.
/// A positive yaw turns clockwise seen from above, so Euler(0, 90, 0) * Forward = Right; a
/// positive pitch tips the nose down, so Euler(90, 0, 0) * Forward = Down; a positive roll takes
/// Right to Up.
///
/// The default value is all zeros, which is not a rotation: code uses it as a "no rotation
/// given" marker, recognised with Equals(Quaternion()). Use Identity() for "no rotation".
/// Operations are allocation-free; the trigonometric ones cost tens of flops.
struct Quaternion : Indexed<Quaternion> {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    static constexpr auto Parts() {
        return std::array{&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w};
    }
    static constexpr const char* kPartName = "Quaternion component";

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    constexpr void Set(float x_, float y_, float z_, float w_) { x = x_, y = y_, z = z_, w = w_; }

    /// Exact component-wise equality (for the all-zero marker and for bit-exact checks).
    constexpr bool Equals(const Quaternion& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w;
    }

    /// Rotation from Euler angles in degrees (z, then x, then y).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    /// The Euler angles of this rotation, each in [0, 360). At pitch +-90 (gimbal lock) the roll
    /// is reported as 0 and the whole turn as yaw.
    Vector3 EulerAngles() const;

    /// Rotation by angle degrees about axis (any length; a zero axis gives Identity).
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    /// Splits into an angle in [0, 360] and a unit axis; the axis is Right for (near) no rotation.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    /// Rotation whose +z faces forward and whose +y is as close to upwards as possible. A zero
    /// forward gives Identity; an up parallel to forward falls back to the shortest turn from +z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    /// Shortest rotation taking direction from to direction to; opposite vectors give a half
    /// turn about an axis perpendicular to from; a zero vector gives Identity.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc (cheaper, uneven speed); t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from towards to by at most maxDegreesDelta, never overshooting.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);

    /// Conjugate over squared norm, so it also inverts non-unit quaternions; zero stays zero.
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees (0..180) of the rotation taking a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Unit-length copy; Identity when the length is below 1e-6 (including the zero marker).
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }

    /// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// Rotates v (q is assumed unit length).
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        // v + w * t + u x t with t = 2 u x v: 15 multiplies, no matrix.
        Vector3 u(q.x, q.y, q.z);
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }

    /// Approximate equality: the same rotation up to about 0.16 degrees (Dot > 1 - 1e-6).
    /// q and -q (the same rotation) compare unequal, and the zero marker equals nothing;
    /// use Equals for exact comparisons.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 0.999999f;
    }
    friend constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};
