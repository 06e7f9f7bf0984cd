// Tf.h: a placement record (position, Euler rotation in degrees, scale) and its point maths.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

/// Position t, rotation r as Euler angles in degrees, scale s. Built from a Quaternion, the
/// angles are stored each in [0, 360); built from angles, they are kept as given.
struct Tf {
    Vector3 t{0, 0, 0};
    Vector3 r{0, 0, 0};
    Vector3 s{1, 1, 1};

    /// Position and rotation zero, scale one.
    Tf() = default;
    explicit Tf(const Vector3& t_) : t(t_) {}
    Tf(const Vector3& t_, const Quaternion& rotation, const Vector3& s_ = Vector3::One());
    Tf(const Vector3& t_, const Vector3& r_, const Vector3& s_ = Vector3::One())
        : t(t_), r(r_), s(s_) {}

    /// The rotation of the Euler angles r.
    Quaternion q() const { return Quaternion::Euler(r); }
    void Set(const Vector3& t_, const Vector3& r_, const Vector3& s_) { t = t_, r = r_, s = s_; }

    /// pos placed by tf: scaled by s, turned by q, moved by t.
    static Vector3 Pnt(const Tf& tf, const Vector3& pos);
    /// The inverse of Pnt (a zero scale component gives an infinite or NaN coordinate).
    static Vector3 InvPnt(const Tf& tf, const Vector3& pos);
    /// dir turned by a rotation, given as a Quaternion or as Euler angles in degrees.
    static Vector3 Dir(const Quaternion& rot, const Vector3& dir) { return rot * dir; }
    static Vector3 Dir(const Vector3& rot, const Vector3& dir) {
        return Quaternion::Euler(rot) * dir;
    }
    /// pos turned about the origin, the rotation given either way.
    static Vector3 Rot(const Quaternion& rot, const Vector3& pos) { return rot * pos; }
    static Vector3 Rot(const Vector3& rot, const Vector3& pos) {
        return Quaternion::Euler(rot) * pos;
    }
    /// tf.t turned by ang degrees about axis through pnt.
    static Vector3 RotAround(const Tf& tf, const Vector3& pnt, const Vector3& axis, float ang);
    /// The rotation whose forward axis points from pos to tar (identity when they coincide).
    static Quaternion LookAt(const Vector3& pos, const Vector3& tar);
};
