// Matrix4.cpp: construction of placement and projection matrices, and the general inverse.
#include "platform/math/Matrix4.h"

#include <cmath>

#include "platform/math/MathUtil.h"

// Builds placement and projection matrices, inverts and measures general ones, and projects
// points. TRS expands the quaternion straight into a scaled rotation, which is a pure rotation
// only when q has unit length, and LookAt reuses it. Determinant and Inverse both start from
// Minors, which works in double and narrows to float only at the end. Nothing is cached, so each
// call stands alone.
Matrix4 Matrix4::TRS(const Vector3& p, const Quaternion& q, const Vector3& s) {
    float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    // Each brace is a column, not a row. Scaling whole columns is what applies s before the
    // rotation.
    return {{(1 - (yy + zz)) * s.x, (xy + wz) * s.x, (xz - wy) * s.x, 0},
            {(xy - wz) * s.y, (1 - (xx + zz)) * s.y, (yz + wx) * s.y, 0},
            {(xz + wy) * s.z, (yz - wx) * s.z, (1 - (xx + yy)) * s.z, 0},
            {p.x, p.y, p.z, 1}};
}

Matrix4 Matrix4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // The negated tests here and below also reject a NaN field of view, aspect or near.
    if (!(fovDeg > 0 && fovDeg < 180))
        throw ContentError("Perspective: field of view must be in (0, 180) degrees");
    if (!(aspect > 0)) throw ContentError("Perspective: aspect ratio must be positive");
    if (!(zNear > 0) || zFar == zNear)
        throw ContentError("Perspective: needs 0 < near and near != far");
    float f = 1.0f / std::tan(fovDeg * MathUtil::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 this is -2 and the next entry -3, so z = -1 gives clip z -1 over w 1,
    // and z = -3 gives 3 over 3: depths -1 and 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2 * zFar * zNear / depth;
    // Copies -z into w, so the later divide shrinks distant points. r(3, 3) must stay at its
    // default 0 for that.
    r(3, 2) = -1;
    return r;
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar)
        throw ContentError("Ortho: empty view volume");
    Matrix4 r = Identity();
    // For left 0 and right 10 the scale is 0.2 and the offset -1, taking x = 0 to -1 and x = 10 to
    // 1.
    r(0, 0) = 2 / (right - left);
    r(1, 1) = 2 / (top - bottom);
    r(2, 2) = -2 / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4 Matrix4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

namespace {
// 2x2 minors of rows (0,1) and (2,3), indexed by column pair; shared by the determinant and the
// adjugate so each is computed once (Laplace expansion by complementary minors).
struct Minors {
    // Both arrays order the column pairs 01, 02, 03, 12, 13, 23, so the pair complementary to
    // index i sits at 5 - i. Det and Inverse rely on this order.
    double s[6], c[6];
    explicit Minors(const float* m) {
        // Widening before multiplying keeps each product of two floats exact, so the subtractions
        // lose less to cancellation.
        auto a = [m](int row, int col) { return static_cast<double>(m[col * 4 + row]); };
        s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
        s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
        s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
        s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
        s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
        s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
        c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
        c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
        c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
        c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
        c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
        c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    }
    double Det() const {
        return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
    }
};
}  // namespace

float Matrix4::Determinant() const { return static_cast<float>(Minors(m).Det()); }

// Adjugate divided by determinant. For a diagonal of 2, 2, 2, 1, det is 8 and r[0][0] is 2 * c[5]
// = 4, giving 0.5.
Matrix4 Matrix4::Inverse() const {
    Minors k(m);
    double det = k.Det();
    // Only an exact zero counts as singular, so a nearly singular matrix still yields very large
    // elements. A NaN or infinite determinant also gives Zero().
    if (det == 0 || !std::isfinite(det)) return Zero();
    double inv = 1.0 / det;
    auto a = [this](int row, int col) { return static_cast<double>(m[col * 4 + row]); };
    const double* s = k.s;
    const double* c = k.c;
    double r[4][4];  // r[row][col]
    // These are cofactors already transposed: columns 0 and 1 of r draw on c, columns 2 and 3 on
    // s.
    r[0][0] = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]);
    r[0][1] = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]);
    r[0][2] = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]);
    r[0][3] = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]);
    r[1][0] = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]);
    r[1][1] = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]);
    r[1][2] = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]);
    r[1][3] = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]);
    r[2][0] = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]);
    r[2][1] = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]);
    r[2][2] = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]);
    r[2][3] = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]);
    r[3][0] = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]);
    r[3][1] = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]);
    r[3][2] = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]);
    r[3][3] = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]);
    Matrix4 out;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out.m[col * 4 + row] = static_cast<float>(r[row][col] * inv);
    return out;
}

Vector3 Matrix4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4(p.x, p.y, p.z, 1);
    // With w at 0 there is no finite image, so the undivided x, y, z come back instead of
    // infinities or NaN.
    if (v.w == 0) return {v.x, v.y, v.z};
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}
