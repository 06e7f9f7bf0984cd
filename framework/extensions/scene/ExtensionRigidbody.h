// ExtensionRigidbody.h: freezes, velocity and gravity of a rigid body, and the Rb... family forms.
#pragma once

#include "framework/extensions/scene/SceneExt.h"
#include "platform/physics/Rigidbody.h"

/// Each takes the body itself; a null body throws MissingReferenceError.
namespace ExtensionRigidbody {

/// Freezes exactly the flagged axes (world axes) and frees the others.
void Constraints(Rigidbody* rb, bool isFrzPosX = false, bool isFrzPosY = false,
                 bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false,
                 bool isFrzRotZ = false);
void FreezeAll(Rigidbody* rb);
/// The three position axes only (rotation axes freed).
void FreezePos(Rigidbody* rb);
/// The three rotation axes only (position axes freed).
void FreezeRot(Rigidbody* rb);
/// Frees every axis.
void None(Rigidbody* rb);
/// Velocity to zero (angular velocity is left alone).
void V0(Rigidbody* rb);
void UseG(Rigidbody* rb, bool useGravity = true);
void NoG(Rigidbody* rb);

}  // namespace ExtensionRigidbody

// The same on the rigid body of a scene object (MissingReferenceError when it has none).
namespace SceneExt {

template <Resolvable R>
void RbConstraints(const R& a, bool isFrzPosX = false, bool isFrzPosY = false,
                   bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false,
                   bool isFrzRotZ = false) {
    ExtensionRigidbody::Constraints(Detail::NeedRigidbody(Detail::Obj(a)), isFrzPosX, isFrzPosY,
                                    isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}
template <Resolvable R>
void RbFreezeAll(const R& a) {
    ExtensionRigidbody::FreezeAll(Detail::NeedRigidbody(Detail::Obj(a)));
}
template <Resolvable R>
void RbFreezePos(const R& a) {
    ExtensionRigidbody::FreezePos(Detail::NeedRigidbody(Detail::Obj(a)));
}
template <Resolvable R>
void RbFreezeRot(const R& a) {
    ExtensionRigidbody::FreezeRot(Detail::NeedRigidbody(Detail::Obj(a)));
}
template <Resolvable R>
void RbNone(const R& a) {
    ExtensionRigidbody::None(Detail::NeedRigidbody(Detail::Obj(a)));
}
template <Resolvable R>
void RbV0(const R& a) {
    ExtensionRigidbody::V0(Detail::NeedRigidbody(Detail::Obj(a)));
}
template <Resolvable R>
void RbUseG(const R& a, bool useGravity = true) {
    ExtensionRigidbody::UseG(Detail::NeedRigidbody(Detail::Obj(a)), useGravity);
}
template <Resolvable R>
void RbNoG(const R& a) {
    ExtensionRigidbody::NoG(Detail::NeedRigidbody(Detail::Obj(a)));
}

}  // namespace SceneExt
