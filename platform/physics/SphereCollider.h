// SphereCollider.h: a sphere volume whose radius follows the object's largest scale.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

/// A sphere around a local centre. In the world its radius is Radius() times the largest
/// magnitude among the components of the transform's lossy scale, so it stays a sphere under
/// non-uniform scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    /// Local units, default 0.5. Negative or NaN values are stored as 0.
    float Radius() const { return radius_; }
    void Radius(float r) {
        radius_ = r > 0 ? r : 0;
        ShapeChanged();
    }

    WorldShape ComputeWorldShape() const override;

private:
    float radius_ = 0.5f;
};
