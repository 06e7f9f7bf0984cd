// Collider.h: the base of box and sphere colliders: enabled and trigger flags, world volume.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/WorldShape.h"

class Rigidbody;
struct RayHit;

/// A volume attached to a scene object, for ray casts and trigger contacts. Plain data: it gets
/// no callbacks itself; contacts go to the Behaviours of the objects involved. The volume follows
/// the object's transform live (position, rotation and scale, including the parents'), so moving
/// an object needs no extra step before a ray cast. Only enabled colliders of objects active in
/// the hierarchy take part. Owned by its scene object.
class Collider : public Component {
public:
    ~Collider() override;

    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    /// A trigger reports each collider that begins to overlap it (touching counts), once per
    /// new overlap, at the fixed step: OnContact(other) on every Behaviour of the trigger's
    /// object, then OnContact(trigger) on every Behaviour of the other's object (disabled
    /// Behaviours hear it too, so a handler can switch itself on). Colliders of one object never
    /// touch each other. Ray casts hit triggers and solids alike.
    bool IsTrigger() const { return isTrigger_; }
    void IsTrigger(bool value) {
        if (value == isTrigger_) return;
        isTrigger_ = value;
        ShapeChanged();  // physics keeps which of the active colliders are triggers
    }

    /// The centre of the volume in the object's local space, default (0, 0, 0).
    const Vector3& Center() const { return center_; }
    void Center(const Vector3& c) {
        center_ = c;
        ShapeChanged();
    }

    /// The world-axis-aligned box around the volume (computed from the live transform).
    Bounds GetBounds() const;
    /// The point of the volume nearest to a world point (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& worldPoint) const;
    /// This collider alone against a ray; the same rules as Physics::Raycast, ignoring the
    /// enabled and active flags. The direction need not be normalised.
    bool Raycast(const Vector3& origin, const Vector3& direction, RayHit& hit,
                 float maxDistance) const;
    /// The rigid body on this object or its nearest parent that has one, or nullptr.
    Rigidbody* AttachedRigidbody() const;

    /// The volume in world space now. Engine-internal; a few dozen flops.
    virtual WorldShape ComputeWorldShape() const = 0;

protected:
    Collider();
    Collider(const Collider& other);
    /// Subclasses call this when a setter changes the local shape, so physics drops its cached
    /// world shape (which otherwise only follows the transform).
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    std::int32_t slot_ = -1;  // index in the physics registry
    bool enabled_ = true;
    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};
};
