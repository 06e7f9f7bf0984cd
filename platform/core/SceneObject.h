// SceneObject.h: the nodes of a scene: name, tag, layer, active flag, transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/InternedName.h"
#include "platform/core/Object.h"

class Transform;

/// A scene object's components in attach order (the Transform first).
using ComponentList =
    std::vector<std::unique_ptr<Component>, SlabAllocator<std::unique_ptr<Component>>>;

/// A scene node. Created with `SceneObject::Create`, owned by the engine, torn down at the end
/// of the frame in which it is destroyed (or at a scene load unless marked to survive). Every
/// scene object has a Transform as its first component.
class SceneObject : public Object, public ComponentLookup<SceneObject> {
public:
    /// Creates an active object at the scene root (or under `parent`). OnCreate/OnActivate of
    /// components added inside a CreationScope run when the outermost scope closes.
    static SceneObject* Create(std::string name = "Scene Object", Transform* parent = nullptr);
    /// First active object with this name, or nullptr. A name with "/" is a path from a root.
    static SceneObject* Find(const std::string& name);
    static SceneObject* FindWithTag(const std::string& tag);
    static std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag);

    ~SceneObject() override;

    Transform* GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and all its parents (and not a template asset).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Changes whenever any existing object's ActiveInHierarchy changes (a new object is born
    /// with its own), so a cache of activity can tell it still holds without a look.
    static std::uint64_t ActivityVersion() { return activityVersion_; }
    /// Activation runs OnCreate (first time) and OnActivate; deactivation runs OnDeactivate and
    /// ends the routines of every component below.
    void SetActive(bool active);

    const std::string& Tag() const { return tag_.Str(); }
    void Tag(std::string_view tag) { tag_ = InternedName(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer 0..31; other values throw IndexOutOfRangeError.
    int Layer() const { return layer_; }
    void Layer(int layer);

    /// Adds a component. T must derive from Component. Runs OnCreate/OnActivate now when the object
    /// is active and no CreationScope is open.
    template <class T, class... Args>
    T* Add(Args&&... args);

    const ComponentList& Components() const { return components_; }

    /// Kept alive through scene loads (applies to a root object and everything below it).
    bool SurvivesSceneLoad() const;
    /// A template held by the resource system: never active, never found by active queries.
    bool IsAsset() const;
    /// Name of the scene it was created in ("" for templates and survivors).
    const std::string& SceneName() const { return scene_.Str(); }

private:
    friend class World;
    friend class ObjectRegistry;
    friend class Transform;
    template <class>
    friend class ComponentLookup;
    SceneObject();
    Component* Attach(std::unique_ptr<Component> c, Component* (*cloner)(const Component&),
                      const ComponentType* type);
    void UpdateActiveInHierarchy(bool parentActive, bool notify);
    static const InternedName& Untagged();

    static inline std::uint64_t activityVersion_ = 0;

    ComponentList components_;
    Transform* transform_ = nullptr;
    // Interned: thousands of objects share a handful of tags and scene names.
    InternedName tag_ = Untagged();
    InternedName scene_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool survives_ = false;
    bool asset_ = false;
    std::int32_t listIndex_ = -1;
    std::uint64_t order_ = 0;  // creation order, process-wide: the scene order of objects
};

/// While any scope is open, OnCreate/OnActivate of newly added components wait, so a builder can
/// set fields first; they run in creation order when the outermost scope closes. Scene builders and
/// templates run inside one.
class CreationScope {
public:
    CreationScope();
    ~CreationScope();
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;
};

// ---- templates ----

template <class T, class... Args>
T* SceneObject::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Add needs a Component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    Component* (*cloner)(const Component&) = nullptr;
    if constexpr (std::is_copy_constructible_v<T>)
        cloner = [](const Component& src) -> Component* {
            return new T(static_cast<const T&>(src));
        };
    return static_cast<T*>(Attach(std::move(c), cloner, TypeOf<T>()));
}

template <class Self>
template <class T>
T* ComponentLookup<Self>::Get() const {
    for (auto& c : Looked().components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->teardownDone_) return t;
    return nullptr;
}

template <class Self>
template <class T>
std::vector<T*> ComponentLookup<Self>::GetAll() const {
    std::vector<T*> out;
    for (auto& c : Looked().components_)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->teardownDone_) out.push_back(t);
    return out;
}

#include "platform/core/Transform.h"

template <class Self>
template <class T>
T* ComponentLookup<Self>::FindInChildren(bool includeInactive) const {
    const SceneObject& o = Looked();
    if (!includeInactive && !o.activeInHierarchy_ && !o.asset_) return nullptr;
    if (T* t = o.Get<T>()) return t;
    for (Transform* child : o.transform_->Children())
        if (T* t = child->GetSceneObject()->FindInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class Self>
template <class T>
std::vector<T*> ComponentLookup<Self>::FindAllInChildren(bool includeInactive) const {
    const SceneObject& o = Looked();
    std::vector<T*> out;
    if (!includeInactive && !o.activeInHierarchy_ && !o.asset_) return out;
    for (T* t : o.GetAll<T>()) out.push_back(t);
    for (Transform* child : o.transform_->Children())
        for (T* t : child->GetSceneObject()->FindAllInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class Self>
template <class T>
T* ComponentLookup<Self>::FindInParent(bool includeInactive) const {
    for (const SceneObject* o = &Looked(); o;
         o = o->transform_->Parent() ? o->transform_->Parent()->GetSceneObject() : nullptr) {
        if (!includeInactive && !o->activeInHierarchy_ && !o->asset_) continue;
        if (T* t = o->Get<T>()) return t;
    }
    return nullptr;
}
