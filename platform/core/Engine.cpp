// Engine.cpp: the frame loop.
#include "platform/core/Engine.h"

#include "platform/anim/Tween.h"
#include "platform/core/Errors.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DebugLines.h"
#include "platform/render/DrawList.h"
#include "platform/resources/Assets.h"
#include "platform/resources/StampedFiles.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Overlay.h"

namespace {

Backend* g_backend = nullptr;
bool g_shutDown = false;

void PollInput() {
    if (g_backend) g_backend->PumpEvents();
    Input::Poll();
}

void StepPhysics() { PhysicsWorld::Get().Step(Time::FixedDeltaTime()); }

DrawList g_drawList;  // reused every frame, so its vectors keep their capacity

// Turns the scene into a draw list (for backends that draw) and presents it.
void Render() {
    if (!g_backend) return;
    if (g_backend->WantsDrawList())
        g_drawList.Build(g_backend->ScreenSize());
    else
        g_drawList.Clear();
    g_backend->Present(g_drawList);
}

}  // namespace

namespace Engine {

void RenderNow() { Render(); }

void Use(Backend* backend) {
    g_backend = backend;
    if (backend) Random::Seed(backend->EntropySeed());
}
Backend* CurrentBackend() { return g_backend; }

FileSystem& Files() {
    if (!g_backend) throw EngineError("no backend is in use to reach the machine's files");
    return g_backend->Files();
}

void RunFrame() {
    World& w = World::Get();
    Time::AdvanceFrame(g_backend ? g_backend->FrameDelta() : 1.0 / 60.0);
    w.BeginFrame();
    w.PerformPendingSceneLoad();
    PollInput();
    w.FixedSteps(StepPhysics);
    w.StartPending();
    w.UpdateAll();
    w.StepRoutines();
    Tween::AdvanceAll(Time::DeltaTime());
    UI::EventSystem::Dispatch();
    w.LateFrameAll();
    Overlay::RunOverlayPass();  // before the render step, so its labels are in this frame's picture
    Render();
    w.EndFrame();
    DebugLines::EndOfFrame();
    w.RunPhase(FramePhase::EndOfFrame);
    Prefs::EndOfFrame();  // a frame that changed saved values hands one snapshot to the writer
}

long RunUntilQuit(long maxFrames) {
    long frames = 0;
    while (!Application::QuitRequested() && !(g_backend && g_backend->QuitRequested()) &&
           (maxFrames < 0 || frames < maxFrames)) {
        if (g_backend) g_backend->WaitForNextFrame();
        RunFrame();
        ++frames;
    }
    return frames;
}

void Shutdown() {
    if (g_shutDown) return;
    g_shutDown = true;
    World::Get().Quit();
    Prefs::Close();
}

// Every engine static, in one list: objects first (their teardown still sees the modules),
// then each module's own state.
void Reset() {
    g_drawList.Clear();
    World::Get().Reset();  // objects, templates, frame hooks
    Scenes::Reset();
    Time::Reset();  // with the application's quit request and frame-rate target
    Input::Reset();
    UI::EventSystem::Reset();
    Overlay::Reset();
    DebugLines::Clear();
    PhysicsWorld::Get().Gravity(PhysicsWorld::kDefaultGravity);
    Prefs::Close();
    Assets::Reset();
    StampedFiles::Reset();
    Log::ResetCount();
    g_shutDown = false;
}

int ScreenWidth() { return g_backend ? g_backend->ScreenSize().x : 540; }
int ScreenHeight() { return g_backend ? g_backend->ScreenSize().y : 960; }

}  // namespace Engine
