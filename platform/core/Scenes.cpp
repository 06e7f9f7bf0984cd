// Scenes.cpp: the registry of scene builders and the one pending load request.
#include "platform/core/Scenes.h"

#include <map>

#include "platform/base/ModuleState.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace {

// Keeps scene builders by name and splits a load in two: Load only records a registered name, and
// World::PerformPendingSceneLoad later takes that name, unloads the old scene and runs the
// builder. Both work on one shared State. The name is taken before the builder runs, so a builder
// may call Load itself, and that request waits for the next PerformPendingSceneLoad.
struct State {
    std::map<std::string, Scenes::Builder> builders;
    std::string pending;
};

State& S() { return ModuleState<State>(); }

}  // namespace

namespace Scenes {

void Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool Has(const std::string& name) { return S().builders.count(name) != 0; }

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : S().builders) out.push_back(k);
    return out;
}

void Load(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    S().pending = name;
}

std::string ActiveSceneName() { return ObjectRegistry::Get().CurrentScene(); }
std::string PendingScene() { return S().pending; }

std::string TakePending() {
    std::string p = std::move(S().pending);
    // A moved-from string may still hold text, so it is emptied explicitly; otherwise the same
    // load could run again.
    S().pending.clear();
    return p;
}

void Reset() { S() = State{}; }

}  // namespace Scenes

void World::PerformPendingSceneLoad() {
    std::string name = Scenes::TakePending();
    if (name.empty()) return;
    UnloadScene();
    RunPhase(FramePhase::SceneUnloaded);
    // A scene starts on a fresh fixed-step clock, so it plays the same however long the scene
    // before it ran.
    fixedAccumulator_ = 0;
    // Set before the builder runs, so ActiveSceneName called inside it already gives the new
    // scene.
    ObjectRegistry::Get().SetCurrentScene(name);
    auto it = S().builders.find(name);
    if (it == S().builders.end()) return;
    CreationScope scope;
    try {
        // What the builder made before throwing is not undone here; the scene stays partly built.
        it->second();
    } catch (const EngineError& e) {
        Log::Exception(e.TypeName(), e.what(), "  at scene builder \"" + name + "\"");
    } catch (const std::exception& e) {
        Log::Exception("Exception", e.what(), "  at scene builder \"" + name + "\"");
    }
}
