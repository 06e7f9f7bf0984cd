// V3.cpp: the Vector3 geometry too large to inline.
#include "framework/vectors/V3.h"

#include <array>
#include <cmath>

#include "framework/math/M.h"
#include "framework/math/RepeatedLerp.h"

namespace {

// Some unit vector orthogonal to the unit vector n.
Vector3 AnyOrthogonal(const Vector3& n) {
    // Crossing with the axis least aligned with n keeps the result well away from zero.
    Vector3 axis = std::fabs(n.x) < 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    return Vector3::Cross(n, axis).Normalized();
}

// dir turned by phi radians in the plane of dir and toward (both unit vectors).
Vector3 TurnToward(const Vector3& dir, const Vector3& toward, float phi) {
    float c = M::Clamp(V3::Dot(dir, toward), -1.0f, 1.0f);
    Vector3 ortho = toward - dir * c;
    float len = ortho.Magnitude();
    // Parallel or opposite directions span no plane: any plane through dir will do.
    ortho = len < 1e-6f ? AnyOrthogonal(dir) : ortho / len;
    return dir * std::cos(phi) + ortho * std::sin(phi);
}

Vector3 SlerpImpl(const Vector3& a, const Vector3& b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f) return V3::UnLerp(a, b, t);
    Vector3 da = a / la, db = b / lb;
    float angle = std::acos(M::Clamp(V3::Dot(da, db), -1.0f, 1.0f));
    return TurnToward(da, db, angle * t) * (la + (lb - la) * t);
}

}  // namespace

namespace V3 {

Vector3 Mul(std::span<const Vector3> arr) {
    if (arr.empty()) return O;
    Vector3 p = arr[0];
    for (std::size_t i = 1; i < arr.size(); ++i) p = Mul(p, arr[i]);
    return p;
}

bool IsBet(const Vector3& v, const Vector3& a, const Vector3& b) {
    return M::IsBet(v.x, a.x, b.x) && M::IsBet(v.y, a.y, b.y) && M::IsBet(v.z, a.z, b.z);
}

Vector3 Clamp(const Vector3& v, const Vector3& a, const Vector3& b) {
    auto one = [](float x, float lo, float hi) { return x < lo ? lo : (x < hi ? x : hi); };
    return {one(v.x, a.x, b.x), one(v.y, a.y, b.y), one(v.z, a.z, b.z)};
}

Vector3 DegLerp(float t, std::span<const Vector3> arr) {
    return M::detail::RepeatedLerp(t, arr, O, [](const Vector3& a, const Vector3& b, float u) {
        return Vector3(M::Lerp(a.x, b.x, u), M::Lerp(a.y, b.y, u), M::Lerp(a.z, b.z, u));
    });
}

Vector3 Move(const Vector3& a, const Vector3& b, float d) {
    if (a == b) return b;
    Vector3 diff = b - a;
    float sq = diff.SqrMagnitude();
    if (d >= 0 && sq <= d * d) return b;
    return a + diff / std::sqrt(sq) * d;
}

Vector3 Project(const Vector3& v, const Vector3& onNor) {
    float sq = Dot(onNor, onNor);
    if (sq < M::Epsilon) return O;
    return onNor * Dot(v, onNor) / sq;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plnNor) {
    float sq = Dot(plnNor, plnNor);
    if (sq < M::Epsilon) return v;
    return v - plnNor * Dot(v, plnNor) / sq;
}

void OrthoNor(Vector3& nor, Vector3& tangent) {
    nor = nor.Normalized();
    if (nor == O) nor = f;
    tangent = (tangent - nor * Dot(tangent, nor)).Normalized();
    if (tangent == O) tangent = AnyOrthogonal(nor);
}

void OrthoNor(Vector3& nor, Vector3& tangent, Vector3& binor) {
    OrthoNor(nor, tangent);
    binor = (binor - nor * Dot(binor, nor) - tangent * Dot(binor, tangent)).Normalized();
    if (binor == O) binor = Cross(nor, tangent).Normalized();
}

Vector3 Rot(const Vector3& a, const Vector3& b, float maxRadD, float maxMagD) {
    float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f) return Vector3::MoveTowards(a, b, maxMagD);
    Vector3 da = a / la, db = b / lb;
    float angle = std::acos(M::Clamp(Dot(da, db), -1.0f, 1.0f));
    // At most the remaining angle toward b, and away from it at most until opposite.
    float phi = M::Clamp(maxRadD, angle - M::PI, angle);
    Vector3 dir = phi == angle ? db : TurnToward(da, db, phi);
    return dir * M::Move(la, lb, maxMagD);
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpImpl(a, b, M::Clamp01(t));
}

Vector3 UnSlerp(const Vector3& a, const Vector3& b, float t) { return SlerpImpl(a, b, t); }

void LisMinMax(const std::vector<Vector3>& lis, Vector3& min, Vector3& max) {
    if (lis.empty()) return;
    min = posInf;
    max = negInf;
    for (const Vector3& p : lis) {
        min = Min(min, p);
        max = Max(max, p);
    }
}

}  // namespace V3
