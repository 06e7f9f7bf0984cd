// SceneLookup.h: finding components and relatives of a scene object, and reordering siblings.
#pragma once

#include <string>
#include <vector>

#include "framework/extensions/scene/SceneResolve.h"

namespace SceneExt {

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

}  // namespace SceneExt
