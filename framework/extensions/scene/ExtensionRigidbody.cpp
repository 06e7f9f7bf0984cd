// ExtensionRigidbody.cpp: rigid-body freezes, velocity and gravity switches.
#include "framework/extensions/scene/ExtensionRigidbody.h"

#include "platform/base/Errors.h"

namespace {

// Applies freeze, velocity and gravity settings to a body that each operation first passes through
// Need, so a null pointer throws before it is used. The freeze operations set the whole constraint
// set instead of adding to it, so the last call wins: FreezePos after FreezeRot leaves the
// rotation axes free.
Rigidbody* Need(Rigidbody* rb) {
    if (!rb) throw MissingReferenceError("a rigid-body operation was given no Rigidbody");
    return rb;
}

}  // namespace

namespace ExtensionRigidbody {

void Constraints(Rigidbody* rb, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX,
                 bool isFrzRotY, bool isFrzRotZ) {
    using C = FreezeAxes;
    // Starting from None instead of the body's present constraints is what frees unflagged axes:
    // isFrzPosX and isFrzRotY alone give FreezePositionX | FreezeRotationY.
    C c = C::None;
    if (isFrzPosX) c |= C::FreezePositionX;
    if (isFrzPosY) c |= C::FreezePositionY;
    if (isFrzPosZ) c |= C::FreezePositionZ;
    if (isFrzRotX) c |= C::FreezeRotationX;
    if (isFrzRotY) c |= C::FreezeRotationY;
    if (isFrzRotZ) c |= C::FreezeRotationZ;
    Need(rb)->Constraints(c);
}

void FreezeAll(Rigidbody* rb) { Need(rb)->Constraints(FreezeAxes::FreezeAll); }
void FreezePos(Rigidbody* rb) { Need(rb)->Constraints(FreezeAxes::FreezePosition); }
void FreezeRot(Rigidbody* rb) { Need(rb)->Constraints(FreezeAxes::FreezeRotation); }
void None(Rigidbody* rb) { Need(rb)->Constraints(FreezeAxes::None); }
void V0(Rigidbody* rb) { Need(rb)->Velocity(Vector3::Zero()); }
void UseG(Rigidbody* rb, bool useGravity) { Need(rb)->UseGravity(useGravity); }
void NoG(Rigidbody* rb) { Need(rb)->UseGravity(false); }

}  // namespace ExtensionRigidbody
