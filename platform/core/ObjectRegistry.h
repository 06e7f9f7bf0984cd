// ObjectRegistry.h: the live scene objects, in creation order, and their components by type.
// Engine-internal: game code reaches it through SceneObject and Objects.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/InternedName.h"

class Component;
class SceneObject;
class Transform;

class ObjectRegistry {
public:
    static ObjectRegistry& Get();

    SceneObject* NewObject(std::string name, Transform* parent);
    /// Visits live scene objects in creation order (templates only with includeAssets).
    void ForEachObject(const std::function<void(SceneObject*)>& fn,
                       bool includeAssets = false) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    /// Scene objects at the root (templates included), in creation order.
    std::vector<SceneObject*> Roots() const;
    /// Frees a torn-down object and its components; its slot closes at the next Compact.
    void Remove(SceneObject* o);
    /// Components whose exact type passes `matches` (asked once per exact type present), in
    /// scene order: objects in creation order, each object's components in order. Inactive
    /// objects and templates only with includeInactive. Reads the per-type lists; no scan.
    std::vector<Component*> ComponentsWhere(bool (*matches)(Component*),
                                            bool includeInactive) const;

    /// Changes whenever an object or component is added, torn down, or changes activity, so
    /// type look-ups can keep their answer while it stays the same.
    std::uint64_t StructureVersion() const { return structureVersion_; }
    void StructureChanged() { ++structureVersion_; }

    /// A newly attached component: it gets its attach order and joins its type's list.
    void Attached(Component* c);
    void Unregister(Component* c);
    /// Closes the slots torn-down objects and components left (always: even when none did).
    void Compact(bool always = false);

    bool BuildingAsset() const { return assetDepth_ > 0; }
    void BeginAsset() { ++assetDepth_; }
    void EndAsset() { --assetDepth_; }
    /// Templates' depth, put aside while a copy of one is made (copies are scene objects).
    int TakeAssetDepth() { return std::exchange(assetDepth_, 0); }
    void RestoreAssetDepth(int depth) { assetDepth_ = depth; }

    std::string CurrentScene() const { return scene_.Str(); }
    /// The scene each object created from now on belongs to ("" after a reset).
    void SetCurrentScene(std::string_view name) { scene_ = InternedName(name); }
    /// Keeps the root of `o`, and everything below it, out of scene unloads.
    static void MarkSurvivor(SceneObject* o);
    /// Scene order of two components: their objects' creation order, then attach order.
    static bool InSceneOrder(const Component* a, const Component* b);

private:
    ObjectRegistry() = default;
    struct TypeList {
        std::vector<Component*> items;  // scene order; torn-down ones leave a null
        std::size_t live = 0;
        bool holes = false;
        // Scene order of the last item appended (object order, attach order), kept here so
        // an append needs no read of that item; a later teardown leaves it an upper bound.
        std::uint64_t lastObject = 0, lastAttach = 0;
    };
    void Register(Component* c);
    static void CompactTypeList(TypeList& list);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    // Per exact component type (by ComponentType::index), its live components in scene order.
    std::vector<TypeList> byType_;
    std::uint64_t nextOrder_ = 1;  // one count for objects and components: the scene order
    std::uint64_t structureVersion_ = 1;
    int assetDepth_ = 0;
    bool holes_ = false;
    bool typeHoles_ = false;  // some type list has holes: the end of frame looks at them all
    InternedName scene_;      // given to each object created in it
};
