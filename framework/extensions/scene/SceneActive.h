// SceneActive.h: showing, hiding and destroying a scene object and its relatives.
#pragma once

#include <string_view>

#include "framework/extensions/scene/SceneLookup.h"
#include "platform/core/Objects.h"

namespace SceneExt {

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

/// Where##Hide(a, ...) and Where##Show(a, ...): Where##Active(a, false / true, ...).
#define SCENE_EXT_HIDE_SHOW(Where, Params, Args)         \
    template <Resolvable R>                              \
    void Where##Hide(const R& a SCENE_EXT_LIST Params) { \
        Where##Active(a, false SCENE_EXT_LIST Args);     \
    }                                                    \
    template <Resolvable R>                              \
    void Where##Show(const R& a SCENE_EXT_LIST Params) { \
        Where##Active(a, true SCENE_EXT_LIST Args);      \
    }
#define SCENE_EXT_LIST(...) __VA_ARGS__

SCENE_EXT_HIDE_SHOW(, (), ())
SCENE_EXT_HIDE_SHOW(Sibling, (, int sibling = 0), (, sibling))
SCENE_EXT_HIDE_SHOW(Parent, (, int parent = 0), (, parent))
SCENE_EXT_HIDE_SHOW(Child, (, ChildPath childs = {}), (, childs))
SCENE_EXT_HIDE_SHOW(ParentChild, (, int parent = 0, ChildPath childs = {}), (, parent, childs))

#undef SCENE_EXT_HIDE_SHOW
#undef SCENE_EXT_LIST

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
