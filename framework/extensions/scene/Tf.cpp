// Tf.cpp: placement record construction and point maths.
#include "framework/extensions/scene/Tf.h"

#include <cmath>

namespace {

/// Into [0, 360): EulerAngles already wraps, but a float just below 0 can round to 360.
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    // fmod keeps the sign of deg, so -450 arrives here as -90 and becomes 270.
    if (w < 0) w += 360.0f;
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

}  // namespace

Tf::Tf(const Vector3& t_, const Quaternion& rotation, const Vector3& s_) : t(t_), s(s_) {
    Vector3 e = rotation.EulerAngles();
    r = Vector3(Wrap360(e.x), Wrap360(e.y), Wrap360(e.z));
}

Vector3 Tf::Pnt(const Tf& tf, const Vector3& pos) {
    // Scaling before the turn makes s act along the object's own axes, not the world's.
    return tf.t + tf.q() * Vector3::Scale(pos, tf.s);
}

Vector3 Tf::InvPnt(const Tf& tf, const Vector3& pos) {
    // Pnt's steps are undone in reverse: the move, then the turn, and the scale last.
    Vector3 local = Quaternion::Inverse(tf.q()) * (pos - tf.t);
    return Vector3(local.x / tf.s.x, local.y / tf.s.y, local.z / tf.s.z);
}

Vector3 Tf::RotAround(const Tf& tf, const Vector3& pnt, const Vector3& axis, float ang) {
    // Only the offset from pnt is turned; tf.r and tf.s play no part.
    return pnt + Quaternion::AngleAxis(ang, axis) * (tf.t - pnt);
}

Quaternion Tf::LookAt(const Vector3& pos, const Vector3& tar) {
    return Quaternion::LookRotation(tar - pos);
}
