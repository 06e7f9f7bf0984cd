// SceneResolve.h: the receiver resolver of the scene-object extension family, and its cores.
//
// Every operation takes as its first argument anything that names a scene object: the scene
// object itself, one of its components, a Ref to either, or a collision contact (which names the
// *other* object). The receiver is resolved to its scene object and the operation acts on that.
//
// Failures: an absent receiver (null, or a Ref whose object was torn down) throws
// MissingReferenceError, as does an operation that needs a renderer or rigid body the object
// lacks. Look-ups that find nothing return nullptr; child indices outside the child list throw
// IndexOutOfRangeError. Apart from the lists some operations return, nothing here allocates.
#pragma once

#include <concepts>
#include <type_traits>

#include "framework/extensions/scene/ChildPath.h"
#include "framework/extensions/scene/Contact.h"
#include "framework/extensions/scene/Space.h"
#include "platform/base/Errors.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Renderer;
class Rigidbody;

namespace SceneExt {

namespace Detail {

// ---- the resolver ----

inline SceneObject* Resolve(SceneObject* a) { return a; }
inline SceneObject* Resolve(const SceneObject* a) { return const_cast<SceneObject*>(a); }
inline SceneObject* Resolve(const Component* a) { return a ? a->GetSceneObject() : nullptr; }

template <class T>
concept EngineNode = std::is_base_of_v<SceneObject, T> || std::is_base_of_v<Component, T>;

/// A Ref reads as absent once its object is torn down, so it resolves to nullptr then.
template <EngineNode T>
SceneObject* Resolve(const Ref<T>& a) {
    return Resolve(a.Get());
}

/// A contact record: anything (not itself an engine object) whose `collider` points at a
/// component, resolved to that component's object, which is the other party of the contact.
template <class C>
concept Contact = !std::is_base_of_v<Object, C> && requires(const C& c) {
    { c.collider } -> std::convertible_to<const Component*>;
};
template <Contact C>
SceneObject* Resolve(const C& c) {
    return Resolve(static_cast<const Component*>(c.collider));
}

template <class R>
concept Resolvable = requires(const R& r) {
    { Resolve(r) } -> std::same_as<SceneObject*>;
};

template <Resolvable R>
SceneObject* Obj(const R& a) {
    SceneObject* o = Resolve(a);
    if (!o)
        throw MissingReferenceError("the scene object an extension operation was given is absent");
    return o;
}
template <Resolvable R>
Transform* Tra(const R& a) {
    return Obj(a)->GetTransform();
}

/// o itself, or MissingReferenceError naming what was looked for.
SceneObject* Need(SceneObject* o, const char* what);
inline SceneObject* Need(Transform* t, const char* what) {
    return Need(t ? t->GetSceneObject() : nullptr, what);
}

// ---- cores shared by every receiver (SceneExt.cpp) ----

/// The ancestor parent + 1 levels up (values below 0 count as 0), or nullptr past the root.
Transform* ParentOf(Transform* t, int parent);
/// Child `sibling` of t's parent; nullptr for a root. An index outside the parent's children
/// throws IndexOutOfRangeError.
Transform* SiblingOf(Transform* t, int sibling);
/// Descends through the indices; t itself for an empty path. Throws IndexOutOfRangeError.
Transform* ChildOf(Transform* t, const ChildPath& childs);
Renderer* NeedRenderer(SceneObject* o);
Rigidbody* NeedRigidbody(SceneObject* o);
Color UiColOf(SceneObject* o, const Color& col);
/// Checks sta .. end - 1 (end < 0: through the last) against count and returns the end.
int ChildRangeEnd(int sta, int end, std::size_t count);
void Rotate(Transform* t, const Vector3& axis, float ang, Space spc);
void Translate(Transform* t, const Vector3& d, const Transform* relativeTo);

}  // namespace Detail

using Detail::Resolvable;

}  // namespace SceneExt
