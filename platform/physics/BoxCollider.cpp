// BoxCollider.cpp: the box's world placement from its transform.
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform* t = GetTransform();
    Matrix4 m = t ? t->LocalToWorldMatrix() : Matrix4::Identity();
    // The matrix columns are the local axes scaled into the world. Under a parent's non-uniform
    // scale they can shear; the box keeps their lengths on orthogonalised directions.
    Vector3 col[3] = {m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}),
                      m.MultiplyVector({0, 0, 1})};
    Vector3 half(std::fabs(size_.x) * 0.5f * col[0].Magnitude(),
                 std::fabs(size_.y) * 0.5f * col[1].Magnitude(),
                 std::fabs(size_.z) * 0.5f * col[2].Magnitude());
    Vector3 axes[3];
    constexpr float tiny = 1e-12f;
    float l0 = col[0].Magnitude();
    Vector3 u1 =
        l0 > tiny ? col[1] - col[0] * (Vector3::Dot(col[0], col[1]) / (l0 * l0)) : Vector3();
    float l1 = u1.Magnitude();
    if (l0 > tiny && l1 > tiny) {
        axes[0] = col[0] / l0;
        axes[1] = u1 / l1;
        axes[2] = Vector3::Cross(axes[0], axes[1]);
    } else {
        // A scale of zero flattens an axis away; the rotation still knows the directions.
        Quaternion q = t ? t->Rotation() : Quaternion::Identity();
        axes[0] = q * Vector3(1, 0, 0);
        axes[1] = q * Vector3(0, 1, 0);
        axes[2] = q * Vector3(0, 0, 1);
    }
    return WorldShape::Box(m.MultiplyPoint3x4(Center()), axes, half);
}
