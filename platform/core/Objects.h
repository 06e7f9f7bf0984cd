// Objects.h: creation by copy, destruction and look-ups of engine objects.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ObjectRegistry.h"
#include "platform/core/SceneObject.h"

namespace Objects {

/// Destroys a scene object (with everything below it) or a single component at the end of this
/// frame, or after `delay` seconds of scaled time. Until then it still reads as present.
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    if (T* t = ref.Get()) Destroy(static_cast<Object*>(t), delay);
}
/// Keeps a root object (and its children) alive through scene loads; a non-root object marks
/// its root.
void KeepAcrossLoads(SceneObject* object);

/// Copies a scene object with its children and components. The copy keeps the original's name, is
/// placed at the root (or under parent, keeping its local placement), and gets OnCreate/OnActivate
/// after the whole copy exists. Throws EngineError for a component type that cannot be copied.
SceneObject* Clone(const SceneObject* original, Transform* parent = nullptr);
SceneObject* Clone(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                   Transform* parent = nullptr);
/// Copies the scene object of a component and returns the matching component of the copy.
template <class T>
T* Clone(const T* original, Transform* parent = nullptr) {
    const SceneObject* src = original->GetSceneObject();
    const auto& comps = src->Components();
    std::size_t index = 0;
    while (index < comps.size() && comps[index].get() != original) ++index;
    SceneObject* copy = Clone(src, parent);
    return static_cast<T*>(copy->Components().at(index).get());
}

namespace detail {
// The kept answer of FindAll, brought up to date; valid until the next change to the scene.
template <class T>
const std::vector<T*>& FoundAll(bool includeInactive) {
    struct Cache {
        std::uint64_t version = 0;
        std::vector<T*> items;
    };
    static Cache caches[2];
    Cache& cache = caches[includeInactive ? 1 : 0];
    ObjectRegistry& registry = ObjectRegistry::Get();
    if (cache.version != registry.StructureVersion()) {
        cache.items.clear();
        for (Component* c : registry.ComponentsWhere(
                 [](Component* c) { return ComponentCast<T>(c) != nullptr; }, includeInactive))
            cache.items.push_back(ComponentCast<T>(c));
        cache.version = registry.StructureVersion();
    }
    return cache.items;
}
}  // namespace detail

/// Every component of type T on a live object, in creation order. Without includeInactive,
/// only objects active in the hierarchy; with it, inactive objects and templates too. The answer
/// comes from the engine's per-type registry and is kept until an object or component is added,
/// torn down or changes activity, so asking every frame costs a copy of the list, and asking
/// after a change costs the components of the matching types, not a scan of the scene.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    return detail::FoundAll<T>(includeInactive);
}

/// The first component of type T on an active object (or any, with includeInactive), or nullptr.
template <class T>
T* FindFirst(bool includeInactive = false) {
    // Read from the kept list in place: no copy of it for one element.
    const std::vector<T*>& all = detail::FoundAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Objects
