// Contact.h: the collision contacts the extension families accept as a first argument.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

/// The engine reports trigger overlaps only (OnContact with the other collider), so these
/// two records carry what the extension families need from a contact: the collider of the
/// *other* object. Any record with such a `collider` member (pointer to a component) resolves
/// the same way, so richer contact types can take their place without touching the families.
namespace SceneContact {

/// A 3D contact: `collider` is the other object's collider (not ours).
struct Collision {
    Collider* collider = nullptr;
};

/// A 2D contact: `collider` is the other object's 2D collider component (not ours).
struct Collision2D {
    Component* collider = nullptr;
};

}  // namespace SceneContact
