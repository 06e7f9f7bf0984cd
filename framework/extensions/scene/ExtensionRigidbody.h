// ExtensionRigidbody.h: freezes, velocity and gravity of a rigid body, and the Rb... family forms.
#pragma once

#include "framework/extensions/scene/SceneResolve.h"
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

/// a's rigid body, or nullptr.
template <Resolvable R>
Rigidbody* Rb(const R& a) {
    return Detail::Obj(a)->template Get<Rigidbody>();
}

template <Resolvable R>
void RbConstraints(const R& a, bool isFrzPosX = false, bool isFrzPosY = false,
                   bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false,
                   bool isFrzRotZ = false) {
    ExtensionRigidbody::Constraints(Detail::NeedRigidbody(Detail::Obj(a)), isFrzPosX, isFrzPosY,
                                    isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}
template <Resolvable R>
void RbUseG(const R& a, bool useGravity = true) {
    ExtensionRigidbody::UseG(Detail::NeedRigidbody(Detail::Obj(a)), useGravity);
}

/// Rb##Name(a): ExtensionRigidbody::Name on a's rigid body.
#define SCENE_EXT_RB(Name)                                               \
    template <Resolvable R>                                              \
    void Rb##Name(const R& a) {                                          \
        ExtensionRigidbody::Name(Detail::NeedRigidbody(Detail::Obj(a))); \
    }
SCENE_EXT_RB(FreezeAll)
SCENE_EXT_RB(FreezePos)
SCENE_EXT_RB(FreezeRot)
SCENE_EXT_RB(None)
SCENE_EXT_RB(V0)
SCENE_EXT_RB(NoG)
#undef SCENE_EXT_RB

}  // namespace SceneExt
