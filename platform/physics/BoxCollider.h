// BoxCollider.h: a box volume in the object's local space (an oriented box in the world).
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

/// A box given by its centre and full size in the object's local space, so the object's
/// rotation and (lossy) scale turn and stretch it. Negative sizes count as their magnitudes.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    /// Full edge lengths in local units, default (1, 1, 1).
    const Vector3& Size() const { return size_; }
    void Size(const Vector3& s) {
        size_ = s;
        ShapeChanged();
    }

    WorldShape ComputeWorldShape() const override;

private:
    Vector3 size_{1, 1, 1};
};
