// SphereCollider.cpp: the sphere's world centre and radius from its transform.
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform* t = GetTransform();
    if (!t) return WorldShape::Sphere(Center(), radius_);
    Vector3 s = t->LossyScale();
    float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return WorldShape::Sphere(t->TransformPoint(Center()), radius_ * k);
}
