// Matrix4.h: 4x4 float matrix for placement (TRS) and projection transforms.
#pragma once

#include "platform/base/Errors.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

/// A 4x4 matrix of 32-bit floats stored column-major (m[column * 4 + row]), acting on column
/// vectors: M * v. The default value is all zeros; use Identity() for "no transform".
/// Allocation-free; a product is 64 multiplies, Inverse about 200 flops (done in double).
struct Matrix4 {
    float m[16] = {};

    constexpr Matrix4() = default;
    /// From four columns.
    constexpr Matrix4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
            c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4 Zero() { return {}; }
    static constexpr Matrix4 Identity() {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }

    /// Element by flat column-major index 0..15; throws IndexOutOfRangeError otherwise.
    constexpr float& operator[](int i) {
        if (i < 0 || i >= 16)
            throw IndexOutOfRangeError(static_cast<long long>(i), 16, "Matrix4 element");
        return m[i];
    }
    constexpr float operator[](int i) const { return const_cast<Matrix4&>(*this)[i]; }
    /// Element at row, column (each 0..3); throws IndexOutOfRangeError otherwise.
    constexpr float& operator()(int row, int column) {
        if (row < 0 || row >= 4)
            throw IndexOutOfRangeError(static_cast<long long>(row), 4, "Matrix4 row");
        if (column < 0 || column >= 4)
            throw IndexOutOfRangeError(static_cast<long long>(column), 4, "Matrix4 column");
        return m[column * 4 + row];
    }
    constexpr float operator()(int row, int column) const {
        return const_cast<Matrix4&>(*this)(row, column);
    }

    constexpr Vector4 GetColumn(int i) const {
        return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
    }
    constexpr Vector4 GetRow(int i) const {
        return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
    }
    constexpr void SetColumn(int i, const Vector4& c) {
        (*this)(0, i) = c.x, (*this)(1, i) = c.y, (*this)(2, i) = c.z, (*this)(3, i) = c.w;
    }
    constexpr void SetRow(int i, const Vector4& r) {
        (*this)(i, 0) = r.x, (*this)(i, 1) = r.y, (*this)(i, 2) = r.z, (*this)(i, 3) = r.w;
    }
    /// The translation part (column 3).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    /// Translation * rotation * scale: scales, then rotates, then moves a point.
    static Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4 Translate(const Vector3& v) {
        return TRS(v, Quaternion::Identity(), Vector3::One());
    }
    static Matrix4 Rotate(const Quaternion& q) { return TRS(Vector3::Zero(), q, Vector3::One()); }
    static Matrix4 Scale(const Vector3& v) {
        return TRS(Vector3::Zero(), Quaternion::Identity(), v);
    }

    /// OpenGL-style perspective projection (view looks down -z, clip z in [-w, w]).
    /// fovDeg is the vertical field of view; throws ContentError for a non-positive fov, aspect
    /// or near, or far == near.
    static Matrix4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    /// OpenGL-style orthographic projection; throws ContentError when a range is empty.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Placement at `from` with +z facing `to` and +y towards `up` (object-to-world; its Inverse
    /// is a view matrix that looks down +z). Coincident points give no rotation.
    static Matrix4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    /// General inverse; a singular matrix gives Zero().
    Matrix4 Inverse() const;
    constexpr Matrix4 Transpose() const {
        Matrix4 t;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) t.m[r * 4 + c] = m[c * 4 + r];
        return t;
    }
    float Determinant() const;

    /// Full projective transform of a point (divides by w unless w is 0).
    Vector3 MultiplyPoint(const Vector3& p) const;
    /// Affine transform of a point: ignores the bottom row, much cheaper than MultiplyPoint.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Transforms a direction: the upper 3x3 only, no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    friend constexpr Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
        Matrix4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4& a, const Vector4& v) {
        return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
                a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
                a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
                a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
    }

    /// Approximate equality, column by column as Vector4 (each column within about 1e-5).
    friend constexpr bool operator==(const Matrix4& a, const Matrix4& b) {
        for (int c = 0; c < 4; ++c)
            if (a.GetColumn(c) != b.GetColumn(c)) return false;
        return true;
    }
    friend constexpr bool operator!=(const Matrix4& a, const Matrix4& b) { return !(a == b); }
};
