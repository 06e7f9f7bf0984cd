// World.h: the engine's registry of live objects and the per-frame phases that drive them.
// Engine-internal: game code reaches it through SceneObject, Objects, Scenes and Engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/CloneMap.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

/// Points where optional extras (debug lines and the like) hook into the frame. The engine's own
/// steps are called by Engine::RunFrame itself, never through hooks.
enum class FramePhase {
    EndOfFrame,     // after teardown, before saved data is written
    SceneUnloaded,  // after a scene's objects are torn down, before the next is built
    Quit,           // at application quit, after OnQuit callbacks
};

class World {
public:
    static World& Get();

    // ---- frame phases, called by Engine::RunFrame in this order ----
    void PerformPendingSceneLoad();
    /// The fixed steps this frame is due: each runs stepPhysics, then every OnFixedStep.
    void FixedSteps(void (*stepPhysics)());
    void StartPending();
    void UpdateAll();
    void StepRoutines();
    void LateFrameAll();
    void RunPhase(FramePhase phase);
    void EndFrame();  // delayed destroys, teardown, compaction
    void Quit();

    std::int64_t Frame() const { return frame_; }
    /// Changes whenever an object or component is added, torn down, or changes activity, so
    /// type look-ups can keep their answer while it stays the same.
    std::uint64_t StructureVersion() const { return structureVersion_; }
    void StructureChanged() { ++structureVersion_; }
    void BeginFrame() { ++frame_; }

    // ---- objects ----
    SceneObject* NewObject(std::string name, Transform* parent);
    void Destroy(Object* o, float delay);
    /// Tears the object down now. Engine-internal (scene loads, tests); game code uses Destroy.
    void DestroyImmediate(Object* o);
    void MarkSurvivor(SceneObject* o);
    SceneObject* Clone(const SceneObject* original, Transform* parent, bool keepWorld);
    using Cloner = Component* (*)(const Component&);
    Cloner ClonerOf(const SceneObject* o, std::size_t index) const {
        return o->components_.at(index)->cloner_;
    }
    Component* AttachCopy(SceneObject* o, std::unique_ptr<Component> c, Cloner cloner,
                          const ComponentType* type) {
        return o->Attach(std::move(c), cloner, type);
    }

    /// Visits live scene objects in creation order (templates only with includeAssets).
    void ForEachObject(const std::function<void(SceneObject*)>& fn,
                       bool includeAssets = false) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    /// Components whose exact type passes `matches` (asked once per exact type present), in
    /// scene order: objects in creation order, each object's components in order. Inactive
    /// objects and templates only with includeInactive. Reads the per-type registry; no scan.
    std::vector<Component*> ComponentsWhere(bool (*matches)(Component*),
                                            bool includeInactive) const;

    // ---- lifecycle plumbing ----
    void OnAttached(Component* c);
    void Activate(Component* c);    // OnCreate (once) and OnActivate, possibly deferred by a scope
    void Deactivate(Component* c);  // OnDeactivate, routines end
    /// A behaviour without routines started one: it joins the routine pass.
    void RoutinesStarted(Behaviour* b);
    void OpenScope() { ++scopeDepth_; }
    void CloseScope();
    bool BuildingAsset() const { return assetDepth_ > 0; }
    void BeginAsset() { ++assetDepth_; }
    void EndAsset() { --assetDepth_; }

    /// Runs fn under the engine's catch: an exception is logged with `what` as its trace line.
    void Guard(const Component* c, const char* callback, const std::function<void()>& fn);
    template <class F>
    void Call(Behaviour* b, const char* callback, F&& f) {
        try {
            f();
        } catch (...) {
            Report(b, callback);
        }
    }
    void Report(const Component* c, const char* callback);

    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    std::string CurrentScene() const { return scene_.Str(); }
    void SetCurrentScene(std::string_view name) { scene_ = InternedName(name); }
    /// Tears down everything that does not survive scene loads.
    void UnloadScene();
    /// Tears down every object, survivors and templates included, and drops every hook (tests
    /// and shutdown).
    void Reset();

private:
    World() = default;
    void Teardown(SceneObject* o);
    void TeardownComponent(Component* c, bool detach);
    void Compact();
    static bool InSceneOrder(const Component* a, const Component* b);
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
    void Unregister(Component* c);
    void LeaveRoutinePass(Behaviour* b);
    void CompactRoutineOwners();
    template <class F>
    void RunCallback(int list, const char* callback, F&& f);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    // Per callback (OnFixedStep, OnFrame, OnLateFrame), the behaviours whose class overrides it,
    // in attach order; torn-down ones leave a null until the next compaction.
    std::vector<Behaviour*> callbackLists_[3];
    // Behaviours with routines, in attach order; those that start their first routine while the
    // pass runs wait in routineJoiners_ until it ends.
    std::vector<Behaviour*> routineOwners_;
    std::vector<Behaviour*> routineJoiners_;
    bool steppingRoutines_ = false;
    bool routineHoles_ = false;
    // Per exact component type (by ComponentType::index), its live components in scene order.
    std::vector<TypeList> byType_;
    std::uint64_t nextOrder_ = 1;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<Component>> pendingCreate_;
    struct Delayed {
        Ref<Object> target;
        double remaining;
    };
    std::vector<Delayed> delayed_;
    std::vector<Ref<Object>> destroyQueue_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    int scopeDepth_ = 0;
    int assetDepth_ = 0;
    bool needsCompact_ = false;
    std::int64_t frame_ = 0;
    std::uint64_t structureVersion_ = 1;
    double fixedAccumulator_ = 0;
    InternedName scene_;  // given to each object created in it
};
