// World.h: the end of objects (destruction, teardown, scene unloads, the reset), the fixed-step
// clock and the frame hooks. The live objects are in ObjectRegistry, the lifecycle callbacks in
// Lifecycle, the routine pass in RoutinePass. Engine-internal: game code reaches it through
// Objects, Scenes and Engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

class Component;
class SceneObject;
class Transform;
struct ComponentType;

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

    // ---- frame phases, called by Engine::RunFrame ----
    void BeginFrame() { ++frame_; }
    void PerformPendingSceneLoad();
    /// The fixed steps this frame is due: each runs stepPhysics, then every OnFixedStep.
    void FixedSteps(void (*stepPhysics)());
    void RunPhase(FramePhase phase);
    void EndFrame();  // delayed destroys, teardown, compaction
    void Quit();

    std::int64_t Frame() const { return frame_; }

    // ---- the end of objects ----
    void Destroy(Object* o, float delay);
    /// Tears the object down now. Engine-internal (scene loads, tests); game code uses Destroy.
    void DestroyImmediate(Object* o);
    SceneObject* Clone(const SceneObject* original, Transform* parent, bool keepWorld);
    using Cloner = Component* (*)(const Component&);
    Cloner ClonerOf(const SceneObject* o, std::size_t index) const;
    Component* AttachCopy(SceneObject* o, std::unique_ptr<Component> c, Cloner cloner,
                          const ComponentType* type);

    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    /// Tears down everything that does not survive scene loads.
    void UnloadScene();
    /// Tears down every object, survivors and templates included, and drops every hook (tests
    /// and shutdown).
    void Reset();

private:
    World() = default;
    void Teardown(SceneObject* o);
    void TeardownComponent(Component* c, bool detach);
    void Compact(bool always = false);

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
    std::int64_t frame_ = 0;
    double fixedAccumulator_ = 0;
};
