// Quaternion.cpp: the trigonometric quaternion operations.
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace {

// Unit quaternion of the rotation whose matrix has columns right, up, forward (orthonormal).
// Picks the largest of the four candidate divisors, so it stays accurate near half turns.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Matrix element m[row][col]: column 0 = r, 1 = u, 2 = f.
    float m00 = r.x, m10 = r.y, m20 = r.z;
    float m01 = u.x, m11 = u.y, m21 = u.z;
    float m02 = f.x, m12 = f.y, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees in [0, 360); rounding of tiny negatives can land exactly on 360, which folds to 0.
float WrapDegrees(double deg) {
    double d = std::fmod(deg, 360.0);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * MathUtil::Deg2Rad * 0.5f;
    float hy = yDeg * MathUtil::Deg2Rad * 0.5f;
    float hz = zDeg * MathUtil::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Work in double: asin near +-1 magnifies float rounding into visible angle noise.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-12) return Vector3::Zero();
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Rotation matrix elements of R = Ry * Rx * Rz that isolate each angle.
    double m12 = 2 * (qy * qz - qw * qx);  // -sin(pitch)
    double m02 = 2 * (qx * qz + qw * qy);  //  sin(yaw) cos(pitch)
    double m22 = 1 - 2 * (qx * qx + qy * qy);
    double m10 = 2 * (qx * qy + qw * qz);  //  cos(pitch) sin(roll)
    double m11 = 1 - 2 * (qx * qx + qz * qz);
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    double pitch, yaw, roll;
    if (std::fabs(m12) > 0.9999995) {
        // Gimbal lock: yaw and roll turn about the same axis; report the whole turn as yaw.
        pitch = m12 < 0 ? 90.0 : -90.0;
        double m00 = 1 - 2 * (qy * qy + qz * qz);
        double m20 = 2 * (qx * qz - qw * qy);
        yaw = std::atan2(-m20, m00) * toDeg;
        roll = 0;
    } else {
        pitch = std::asin(-m12) * toDeg;
        yaw = std::atan2(m02, m22) * toDeg;
        roll = std::atan2(m10, m11) * toDeg;
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    float len = axis.Magnitude();
    if (len < 1e-12f) return Identity();
    float h = angleDeg * MathUtil::Deg2Rad * 0.5f;
    float s = std::sin(h) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // sin(angle / 2) from the vector part directly: 1 - w^2 cancels badly for small angles.
    float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angleDeg = 2.0f * std::atan2(s, q.w) * MathUtil::Rad2Deg;
    if (s < 1e-7f)
        axis = Vector3::Right();
    else
        axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0) return Identity();
    Vector3 r = Vector3::Cross(upwards, f);
    float rl = r.Magnitude();
    if (rl < 1e-6f) return FromToRotation(Vector3::Forward(), f);
    r /= rl;
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    if (a.SqrMagnitude() == 0 || b.SqrMagnitude() == 0) return Identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-7f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Half turn: any axis perpendicular to a works; take the one least parallel to it.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0};
    }
    // The half-angle quaternion straight from the cross product (no trigonometry).
    Vector3 c = Vector3::Cross(a, b);
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion qa = Normalize(a), qb = Normalize(b);
    float d = Dot(qa, qb);
    if (d < 0) {  // q and -q are the same rotation: go the short way
        qb = Quaternion(-qb.x, -qb.y, -qb.z, -qb.w);
        d = -d;
    }
    float wa, wb;
    if (d > 0.9995f) {
        // Nearly the same: sin(theta) is too small to divide by, and lerp is exact enough.
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(d);
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize(Quaternion(qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb,
                                qa.w * wa + qb.w * wb));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sb = Dot(a, b) < 0 ? -t : t;
    float sa = 1.0f - t;
    return Normalize(Quaternion(a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb,
                                a.w * sa + b.w * sb));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n == 0) return q;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    Quaternion qa = Normalize(a), qb = Normalize(b);
    float d = std::fmin(std::fabs(Dot(qa, qb)), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * MathUtil::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float n = std::sqrt(Dot(q, q));
    if (n < 1e-6f) return Identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}
