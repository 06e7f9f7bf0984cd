// Collider.cpp: registration with the physics world and the shape-independent queries.
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// Keeps the physics world informed of each collider from construction to destruction, and answers
// queries about a single one. Setters report their changes to the world, while the queries ask
// ComputeWorldShape on every call instead of using the world's cached shape.
Collider::Collider() { PhysicsWorld::Get().Register(this); }

// slot_ is left out on purpose of the copied fields: it starts at -1 and the copy registers as a
// collider of its own.
Collider::Collider(const Collider& other)
    : Component(other),
      enabled_(other.enabled_),
      isTrigger_(other.isTrigger_),
      center_(other.center_) {
    PhysicsWorld::Get().Register(this);
}

Collider::~Collider() { PhysicsWorld::Get().Unregister(this); }

void Collider::ShapeChanged() { PhysicsWorld::Get().ShapeChanged(this); }

void Collider::Enabled(bool value) {
    enabled_ = value;
    PhysicsWorld::Get().EnabledChanged(this);
}

Bounds Collider::GetBounds() const { return ComputeWorldShape().AxisAlignedBounds(); }

Vector3 Collider::ClosestPoint(const Vector3& worldPoint) const {
    return ComputeWorldShape().ClosestPoint(worldPoint);
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RayHit& hit,
                       float maxDistance) const {
    float len = direction.Magnitude();
    // The negated comparisons also refuse NaN, for which every ordered comparison is false.
    if (!(len > 0) || !std::isfinite(len) || !(maxDistance >= 0)) return false;
    Vector3 d = direction / len;
    float t;
    Vector3 n;
    // On a miss the function returns before writing to hit, so the caller's values stay.
    if (!ComputeWorldShape().Raycast(origin, d, maxDistance, t, n)) return false;
    hit.point = origin + d * t;
    hit.normal = n;
    hit.distance = t;
    hit.collider = const_cast<Collider*>(this);
    hit.transform = GetTransform();
    return true;
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetSceneObject() ? GetSceneObject()->FindInParent<Rigidbody>(true) : nullptr;
}
