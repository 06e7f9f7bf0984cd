// Rigidbody.cpp: registration and one integration step.
#include "platform/physics/Rigidbody.h"

#include "platform/core/Transform.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/PhysicsWorld.h"

// Bodies join the PhysicsWorld registry when constructed and leave it when destroyed. The fixed
// step calls Integrate on non-kinematic bodies whose object is active, before contacts are looked
// for.
Rigidbody::Rigidbody() { PhysicsWorld::Get().Register(this); }

// slot_ is not copied: Register gives the copy its own index, so destroying one body cannot clear
// the other's entry.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_) {
    PhysicsWorld::Get().Register(this);
}

Rigidbody::~Rigidbody() { PhysicsWorld::Get().Unregister(this); }

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    using RC = FreezeAxes;
    // Velocity changes before position: from rest, -9.81 over 0.02 s gives -0.1962, and this same
    // step already moves by -0.003924.
    if (useGravity_) velocity_ += gravity * dt;
    // Runs after gravity, so a frozen axis does not accumulate speed.
    if (HasAll(constraints_, RC::FreezePositionX)) velocity_.x = 0;
    if (HasAll(constraints_, RC::FreezePositionY)) velocity_.y = 0;
    if (HasAll(constraints_, RC::FreezePositionZ)) velocity_.z = 0;
    if (HasAll(constraints_, RC::FreezeRotationX)) angularVelocity_.x = 0;
    if (HasAll(constraints_, RC::FreezeRotationY)) angularVelocity_.y = 0;
    if (HasAll(constraints_, RC::FreezeRotationZ)) angularVelocity_.z = 0;
    Transform* t = GetTransform();
    if (!t) return;
    // Untouched transforms stay clean, so resting bodies do not invalidate cached shapes.
    if (velocity_.x != 0 || velocity_.y != 0 || velocity_.z != 0)
        t->Position(t->Position() + velocity_ * dt);
    float rate = angularVelocity_.Magnitude();
    if (rate > 0) {
        // Radians become degrees here: rate 2 over 0.02 s turns about 2.29 degrees.
        Quaternion turn = Quaternion::AngleAxis(rate * dt * MathUtil::Rad2Deg, angularVelocity_);
        // Renormalised so rounding does not build up over many steps.
        t->Rotation((turn * t->Rotation()).Normalized());
    }
}
