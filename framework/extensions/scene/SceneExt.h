// SceneExt.h: the scene-object extension family, written once over a resolver of its receiver.
//
// Every operation takes as its first argument anything that names a scene object: the scene
// object itself, one of its components, a Ref to either, or a collision contact (which names the
// *other* object). The receiver is resolved to its scene object and the operation acts on that.
// ExtensionFamily.h exposes these operations under the four family names.
//
// Failures: an absent receiver (null, or a Ref whose object was torn down) throws
// MissingReferenceError, as does an operation that needs a renderer or rigid body the object
// lacks. Look-ups that find nothing return nullptr; child indices outside the child list throw
// IndexOutOfRangeError. Apart from the lists some operations return, nothing here allocates.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/extensions/scene/ChildPath.h"
#include "framework/extensions/scene/Contact.h"
#include "framework/extensions/scene/Space.h"
#include "platform/base/Errors.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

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

// ---- the five placement quantities behind Tp, Tlp, Tls, Te and Tle ----

struct WorldPosition {
    static Vector3 Get(const Transform* t) { return t->Position(); }
    static void Set(Transform* t, const Vector3& v) { t->Position(v); }
};
struct LocalPosition {
    static Vector3 Get(const Transform* t) { return t->LocalPosition(); }
    static void Set(Transform* t, const Vector3& v) { t->LocalPosition(v); }
};
struct LocalScale {
    static Vector3 Get(const Transform* t) { return t->LocalScale(); }
    static void Set(Transform* t, const Vector3& v) { t->LocalScale(v); }
};
struct WorldEuler {
    static Vector3 Get(const Transform* t) { return t->EulerAngles(); }
    static void Set(Transform* t, const Vector3& v) { t->EulerAngles(v); }
};
struct LocalEuler {
    static Vector3 Get(const Transform* t) { return t->LocalEulerAngles(); }
    static void Set(Transform* t, const Vector3& v) { t->LocalEulerAngles(v); }
};

enum Axes : unsigned { X = 1, Y = 2, Z = 4 };

/// The axes a lower-case spelling names: "xz" is X | Z.
constexpr unsigned AxesOf(std::string_view names) {
    unsigned axes = 0;
    for (char c : names) {
        if (c == 'x') axes |= X;
        if (c == 'y') axes |= Y;
        if (c == 'z') axes |= Z;
    }
    return axes;
}

/// Replaces (or, with delta, adds to) the components named by axes with those of by and keeps
/// the others.
template <class Q>
void Edit(Transform* t, unsigned axes, bool delta, const Vector3& by) {
    Vector3 v = Q::Get(t);
    if (axes & X) v.x = delta ? v.x + by.x : by.x;
    if (axes & Y) v.y = delta ? v.y + by.y : by.y;
    if (axes & Z) v.z = delta ? v.z + by.z : by.z;
    Q::Set(t, v);
}

}  // namespace Detail

using Detail::Resolvable;

// ---- component look-up ----

/// a's component of type T, or nullptr.
template <class T, Resolvable R>
T* Gc(const R& a) {
    return Detail::Obj(a)->template Get<T>();
}
/// The first T on a or below it (active objects only, as the engine's look-ups), or nullptr.
template <class T, Resolvable R>
T* Gcic(const R& a) {
    return Detail::Obj(a)->template FindInChildren<T>();
}
/// The first T on a or above it (active objects only), or nullptr.
template <class T, Resolvable R>
T* Gcip(const R& a) {
    return Detail::Obj(a)->template FindInParent<T>();
}
template <class T, Resolvable R>
std::vector<T*> Gcs(const R& a) {
    return Detail::Obj(a)->template GetAll<T>();
}
template <class T, Resolvable R>
std::vector<T*> Gcsic(const R& a) {
    return Detail::Obj(a)->template FindAllInChildren<T>();
}
/// Every T on a and its ancestors, a's own first (active objects only).
template <class T, Resolvable R>
std::vector<T*> Gcsip(const R& a) {
    std::vector<T*> out;
    for (Transform* t = Detail::Tra(a); t; t = t->Parent()) {
        SceneObject* o = t->GetSceneObject();
        if (!o->ActiveInHierarchy() && !o->IsAsset()) continue;
        for (T* c : o->template GetAll<T>()) out.push_back(c);
    }
    return out;
}
/// Every T on a and below it, inactive objects included, a's own first.
template <class T, Resolvable R>
std::vector<T*> Gca(const R& a) {
    return Detail::Obj(a)->template FindAllInChildren<T>(true);
}
template <class T, Resolvable R>
bool Contains(const R& a) {
    return Gc<T>(a) != nullptr;
}

// ---- navigation ----

/// Beside each look-up Name(a, ...) that finds a transform: Name##Go(a, ...), its scene object,
/// and Name<T>(a, ...), its T; nullptr where the transform or the T is missing.
#define SCENE_EXT_VARIANTS(Name, Params, Args)                 \
    template <Resolvable R>                                    \
    SceneObject* Name##Go(const R& a, SCENE_EXT_LIST Params) { \
        Transform* t = Name(a, SCENE_EXT_LIST Args);           \
        return t ? t->GetSceneObject() : nullptr;              \
    }                                                          \
    template <class T, Resolvable R>                           \
    T* Name(const R& a, SCENE_EXT_LIST Params) {               \
        Transform* t = Name(a, SCENE_EXT_LIST Args);           \
        return t ? t->template Get<T>() : nullptr;             \
    }
#define SCENE_EXT_LIST(...) __VA_ARGS__

/// The ancestor parent + 1 levels up (0: the parent, 1: the grandparent; below 0 counts as 0),
/// or nullptr when the chain ends first.
template <Resolvable R>
Transform* Parent(const R& a, int parent = 0) {
    return Detail::ParentOf(Detail::Tra(a), parent);
}
SCENE_EXT_VARIANTS(Parent, (int parent = 0), (parent))

/// Child `sibling` of a's parent (possibly a itself); nullptr for a root object.
template <Resolvable R>
Transform* Sibling(const R& a, int sibling = 0) {
    return Detail::SiblingOf(Detail::Tra(a), sibling);
}
SCENE_EXT_VARIANTS(Sibling, (int sibling = 0), (sibling))

/// Descends from a through the indices of childs (ints, or a digit path: "1/0" is the first
/// child of a's second child; "" is a itself).
template <Resolvable R>
Transform* Child(const R& a, ChildPath childs = {}) {
    return Detail::ChildOf(Detail::Tra(a), childs);
}
SCENE_EXT_VARIANTS(Child, (ChildPath childs = {}), (childs))

/// Child(ParentGo(a, parent), childs); MissingReferenceError when that ancestor does not exist.
template <Resolvable R>
Transform* ParentChild(const R& a, int parent = 0, ChildPath childs = {}) {
    Transform* p = Parent(a, parent);
    Detail::Need(p, "the ancestor of a ParentChild look-up");
    return Detail::ChildOf(p, childs);
}
SCENE_EXT_VARIANTS(ParentChild, (int parent = 0, ChildPath childs = {}), (parent, childs))

/// a's direct children in order.
template <Resolvable R>
std::vector<Transform*> Childs(const R& a) {
    const auto& children = Detail::Tra(a)->Children();
    return std::vector<Transform*>(children.begin(), children.end());
}
template <Resolvable R>
std::vector<SceneObject*> ChildGos(const R& a) {
    const auto& children = Detail::Tra(a)->Children();
    std::vector<SceneObject*> out;
    out.reserve(children.size());
    for (Transform* c : children) out.push_back(c->GetSceneObject());
    return out;
}
/// The T of those direct children that have one, in child order.
template <class T, Resolvable R>
std::vector<T*> Childs(const R& a) {
    std::vector<T*> out;
    for (Transform* c : Detail::Tra(a)->Children())
        if (T* t = c->template Get<T>()) out.push_back(t);
    return out;
}

/// The child named name, or the descendant at a "/"-separated path of names; nullptr if none.
template <Resolvable R>
Transform* Find(const R& a, const std::string& name) {
    return Detail::Tra(a)->Find(name);
}
SCENE_EXT_VARIANTS(Find, (const std::string& name), (name))

#undef SCENE_EXT_VARIANTS
#undef SCENE_EXT_LIST

template <Resolvable R>
int SibIdx(const R& a) {
    return Detail::Tra(a)->GetSiblingIndex();
}
template <Resolvable R>
void SibIdx(const R& a, int i) {
    Detail::Tra(a)->SetSiblingIndex(i);
}
template <Resolvable R>
void SibFirst(const R& a) {
    Detail::Tra(a)->SetAsFirstSibling();
}
template <Resolvable R>
void SibLast(const R& a) {
    Detail::Tra(a)->SetAsLastSibling();
}
/// Makes parTf a's parent (nullptr: the scene root), keeping a's world placement.
template <Resolvable R>
void Parent(const R& a, Transform* parTf) {
    Detail::Tra(a)->SetParent(parTf, true);
}

// ---- activation ----

template <Resolvable R>
void Active(const R& a, bool active) {
    Detail::Obj(a)->SetActive(active);
}
template <Resolvable R>
void SiblingActive(const R& a, bool active, int sibling = 0) {
    Detail::Need(Sibling(a, sibling), "the parent whose child SiblingActive sets")
        ->SetActive(active);
}
template <Resolvable R>
void ParentActive(const R& a, bool active, int parent = 0) {
    Detail::Need(Parent(a, parent), "the ancestor ParentActive sets")->SetActive(active);
}
template <Resolvable R>
void ChildActive(const R& a, bool active, ChildPath childs = {}) {
    ChildGo(a, childs)->SetActive(active);
}
template <Resolvable R>
void ParentChildActive(const R& a, bool active, int parent = 0, ChildPath childs = {}) {
    ParentChildGo(a, parent, childs)->SetActive(active);
}

template <Resolvable R>
void Hide(const R& a) {
    Active(a, false);
}
template <Resolvable R>
void Show(const R& a) {
    Active(a, true);
}
template <Resolvable R>
void SiblingHide(const R& a, int sibling = 0) {
    SiblingActive(a, false, sibling);
}
template <Resolvable R>
void SiblingShow(const R& a, int sibling = 0) {
    SiblingActive(a, true, sibling);
}
template <Resolvable R>
void ParentHide(const R& a, int parent = 0) {
    ParentActive(a, false, parent);
}
template <Resolvable R>
void ParentShow(const R& a, int parent = 0) {
    ParentActive(a, true, parent);
}
template <Resolvable R>
void ChildHide(const R& a, ChildPath childs = {}) {
    ChildActive(a, false, childs);
}
template <Resolvable R>
void ChildShow(const R& a, ChildPath childs = {}) {
    ChildActive(a, true, childs);
}
template <Resolvable R>
void ParentChildHide(const R& a, int parent = 0, ChildPath childs = {}) {
    ParentChildActive(a, false, parent, childs);
}
template <Resolvable R>
void ParentChildShow(const R& a, int parent = 0, ChildPath childs = {}) {
    ParentChildActive(a, true, parent, childs);
}

/// True when a still exists (never throws for an absent one) and its own active flag is set.
template <Resolvable R>
bool Enabled(const R& a) {
    SceneObject* o = Detail::Resolve(a);
    return IsAlive(o) && o->ActiveSelf();
}
/// Whether a carries the tag.
template <Resolvable R>
bool Tag(const R& a, std::string_view tag) {
    return Detail::Obj(a)->Tag() == tag;
}

// ---- coordinates, turning and moving ----

/// Name(a, x, y, z) as Name(a, Vector3(x, y, z)); a further last parameter, declared as `tail`,
/// is passed on.
#define SCENE_EXT_XYZ(Ret, Name, ...)                                            \
    template <Resolvable R>                                                      \
    Ret Name(const R& a, float x, float y, float z __VA_OPT__(, ) __VA_ARGS__) { \
        return Name(a, Vector3(x, y, z) __VA_OPT__(, tail));                     \
    }

/// Name(a, v): v mapped through a's Method, in both forms.
#define SCENE_EXT_MAPPING(Name, Method)          \
    template <Resolvable R>                      \
    Vector3 Name(const R& a, const Vector3& v) { \
        return Detail::Tra(a)->Method(v);        \
    }                                            \
    SCENE_EXT_XYZ(Vector3, Name)

/// Directions: rotation only.
SCENE_EXT_MAPPING(TfDir, TransformDirection)
SCENE_EXT_MAPPING(TfInvDir, InverseTransformDirection)
/// Vectors: rotation and scale.
SCENE_EXT_MAPPING(TfVec, TransformVector)
SCENE_EXT_MAPPING(TfInvVec, InverseTransformVector)
/// Points: the full placement.
SCENE_EXT_MAPPING(TfPnt, TransformPoint)
SCENE_EXT_MAPPING(TfInvPnt, InverseTransformPoint)

#undef SCENE_EXT_MAPPING

/// Turns a so its forward axis points at the target (up: world up unless given).
template <Resolvable R>
void TfLookAt(const R& a, const Transform* target, const Vector3& up = Vector3::Up()) {
    if (!target) throw MissingReferenceError("TfLookAt was given no target transform");
    Detail::Tra(a)->LookAt(target, up);
}
template <Resolvable R>
void TfLookAt(const R& a, const Vector3& point, const Vector3& up = Vector3::Up()) {
    Detail::Tra(a)->LookAt(point, up);
}
SCENE_EXT_XYZ(void, TfLookAt)

/// Turns a by Euler angles in degrees, in its own space unless spc is World.
template <Resolvable R>
void TfRot(const R& a, const Vector3& euler, Space spc = Space::Self) {
    Detail::Tra(a)->Rotate(euler, spc == Space::World);
}
SCENE_EXT_XYZ(void, TfRot, Space tail = Space::Self)
/// Turns a by ang degrees about axis, in its own space unless spc is World.
template <Resolvable R>
void TfRot(const R& a, const Vector3& axis, float ang, Space spc = Space::Self) {
    Detail::Rotate(Detail::Tra(a), axis, ang, spc);
}
/// Turns a by ang degrees about the world axis through pnt.
template <Resolvable R>
void TfRotAround(const R& a, const Vector3& pnt, const Vector3& axis, float ang) {
    Detail::Tra(a)->RotateAround(pnt, axis, ang);
}

/// Moves a by d measured in its own space (rotation only), in world space, or along the axes
/// of tf (nullptr: world).
template <Resolvable R>
void TfTra(const R& a, const Vector3& d, Space spc = Space::Self) {
    Detail::Tra(a)->Translate(d, spc == Space::World);
}
SCENE_EXT_XYZ(void, TfTra, Space tail = Space::Self)
template <Resolvable R>
void TfTra(const R& a, const Vector3& d, const Transform* tf) {
    Detail::Translate(Detail::Tra(a), d, tf);
}
SCENE_EXT_XYZ(void, TfTra, const Transform* tail)

// ---- placement shortcuts: Tp (world position), Tlp (local position), Tls (local scale),
// Te (world Euler angles), Tle (local Euler angles). Each has a getter, whole setters, one- and
// two-component setters that keep the other components, and the same as deltas. ----

/// Name(a, c...): the components c of quantity Q set to (Delta: moved by) the values given.
#define SCENE_EXT_EDIT(Name, Q, Delta, ...)                                               \
    template <Resolvable R>                                                               \
    void Name(const R& a, SCENE_EXT_FLOATS(__VA_ARGS__)) {                                \
        Vector3 by;                                                                       \
        SCENE_EXT_FILL(__VA_ARGS__)                                                       \
        Detail::Edit<Detail::Q>(Detail::Tra(a), Detail::AxesOf(#__VA_ARGS__), Delta, by); \
    }
// One or two component names: their parameters, and their copies into `by`.
#define SCENE_EXT_FLOATS(c, ...) float c __VA_OPT__(, float __VA_ARGS__)
#define SCENE_EXT_FILL(c, ...) \
    by.c = c;                  \
    __VA_OPT__(by.__VA_ARGS__ = __VA_ARGS__;)

#define SCENE_EXT_PLACEMENT(P, Q)                                                            \
    template <Resolvable R>                                                                  \
    Vector3 P(const R& a) {                                                                  \
        return Detail::Q::Get(Detail::Tra(a));                                               \
    }                                                                                        \
    template <Resolvable R>                                                                  \
    void P(const R& a, const Vector3& v) {                                                   \
        Detail::Q::Set(Detail::Tra(a), v);                                                   \
    }                                                                                        \
    SCENE_EXT_XYZ(void, P)                                                                   \
    SCENE_EXT_EDIT(P##X, Q, false, x)                                                        \
    SCENE_EXT_EDIT(P##Y, Q, false, y)                                                        \
    SCENE_EXT_EDIT(P##Z, Q, false, z)                                                        \
    SCENE_EXT_EDIT(P##Xy, Q, false, x, y)                                                    \
    SCENE_EXT_EDIT(P##Xz, Q, false, x, z)                                                    \
    SCENE_EXT_EDIT(P##Yz, Q, false, y, z)                                                    \
    template <Resolvable R>                                                                  \
    void P##D(const R& a, const Vector3& d) {                                                \
        Detail::Edit<Detail::Q>(Detail::Tra(a), Detail::X | Detail::Y | Detail::Z, true, d); \
    }                                                                                        \
    SCENE_EXT_XYZ(void, P##D)                                                                \
    SCENE_EXT_EDIT(P##Dx, Q, true, x)                                                        \
    SCENE_EXT_EDIT(P##Dy, Q, true, y)                                                        \
    SCENE_EXT_EDIT(P##Dz, Q, true, z)                                                        \
    SCENE_EXT_EDIT(P##Dxy, Q, true, x, y)                                                    \
    SCENE_EXT_EDIT(P##Dxz, Q, true, x, z)                                                    \
    SCENE_EXT_EDIT(P##Dyz, Q, true, y, z)

SCENE_EXT_PLACEMENT(Tp, WorldPosition)
SCENE_EXT_PLACEMENT(Tlp, LocalPosition)
SCENE_EXT_PLACEMENT(Tls, LocalScale)
SCENE_EXT_PLACEMENT(Te, WorldEuler)
SCENE_EXT_PLACEMENT(Tle, LocalEuler)

#undef SCENE_EXT_PLACEMENT
#undef SCENE_EXT_EDIT
#undef SCENE_EXT_FLOATS
#undef SCENE_EXT_FILL
#undef SCENE_EXT_XYZ

template <Resolvable R>
Quaternion Tr(const R& a) {
    return Detail::Tra(a)->Rotation();
}
template <Resolvable R>
void Tr(const R& a, const Quaternion& q) {
    Detail::Tra(a)->Rotation(q);
}
template <Resolvable R>
Quaternion Tlr(const R& a) {
    return Detail::Tra(a)->LocalRotation();
}
template <Resolvable R>
void Tlr(const R& a, const Quaternion& q) {
    Detail::Tra(a)->LocalRotation(q);
}
/// World scale (the product of the scales up the chain); read only.
template <Resolvable R>
Vector3 Ts(const R& a) {
    return Detail::Tra(a)->LossyScale();
}

// ---- rendering ----

/// The material of a's renderer: that renderer's own copy, made on first use.
template <Resolvable R>
MaterialPtr RenMat(const R& a) {
    return Detail::NeedRenderer(Detail::Obj(a))->Material();
}
/// Own copies of all of the renderer's material slots.
template <Resolvable R>
std::vector<MaterialPtr> RenMats(const R& a) {
    return Detail::NeedRenderer(Detail::Obj(a))->Materials();
}
/// The main colour ("_Color"), or the colour input name, of RenMat(a).
template <Resolvable R>
void RenMatCol(const R& a, const Color& col) {
    RenMat(a)->SetColor(col);
}
template <Resolvable R>
void RenMatCol(const R& a, const std::string& name, const Color& col) {
    RenMat(a)->SetColor(name, col);
}
template <Resolvable R>
Color RenMatCol(const R& a) {
    return RenMat(a)->GetColor();
}
template <Resolvable R>
Color RenMatCol(const R& a, const std::string& name) {
    return RenMat(a)->GetColor(name);
}

/// Own copies of every material of every renderer on a and below it (active objects), renderer
/// by renderer.
template <Resolvable R>
std::vector<MaterialPtr> MatLis(const R& a) {
    std::vector<MaterialPtr> out;
    for (Renderer* r : Detail::Obj(a)->template FindAllInChildren<Renderer>())
        for (MaterialPtr& m : r->Materials()) out.push_back(std::move(m));
    return out;
}
// MatLisTransparent lives in Mat.h, beside the blend modes it applies.

/// The colour of a's interface graphic, the first present of: an image, a text, a 3D text, a
/// text label; col when a has none. Reads only.
template <Resolvable R>
Color UiCol(const R& a, const Color& col = Color()) {
    return Detail::UiColOf(Detail::Obj(a), col);
}

// ---- rigid body ----

/// a's rigid body, or nullptr.
template <Resolvable R>
Rigidbody* Rb(const R& a) {
    return Detail::Obj(a)->template Get<Rigidbody>();
}

// The Rb... operations live in ExtensionRigidbody.h (they forward to ExtensionRigidbody).

// ---- destruction ----

/// Destroys a after t seconds (0: at the end of this frame).
template <Resolvable R>
void Destroy(const R& a, float t = 0) {
    Objects::Destroy(Detail::Obj(a), t);
}
/// Destroys a's direct children sta .. end - 1 (end < 0: through the last child), the range
/// taken from the child list as it is now. A range reaching outside the list throws
/// IndexOutOfRangeError before anything is destroyed; sta >= end destroys nothing.
template <Resolvable R>
void DestroyChilds(const R& a, int sta = 0, int end = -1) {
    const auto& children = Detail::Tra(a)->Children();
    int stop = Detail::ChildRangeEnd(sta, end, children.size());
    for (int i = sta; i < stop; ++i) Objects::Destroy(children[std::size_t(i)]->GetSceneObject());
}
/// The same over Childs<T>(a): the children with a T, counted among themselves; each chosen
/// child's whole scene object is destroyed.
template <class T, Resolvable R>
void DestroyChilds(const R& a, int sta = 0, int end = -1) {
    const auto& children = Detail::Tra(a)->Children();
    std::size_t count = 0;
    for (Transform* c : children) count += c->template Get<T>() != nullptr;
    int stop = Detail::ChildRangeEnd(sta, end, count);
    int k = 0;
    for (Transform* c : children) {
        if (!c->template Get<T>()) continue;
        if (k >= sta && k < stop) Objects::Destroy(c->GetSceneObject());
        ++k;
    }
}

}  // namespace SceneExt
