// Engine.cpp: the frame loop.
#include "platform/engine/Engine.h"

#include "platform/anim/Tween.h"
#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Input.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RoutinePass.h"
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

bool g_shutDown = false;

void PollInput() {
    if (Backend* b = Engine::CurrentBackend()) b->PumpEvents();
    Input::Poll();
}

void StepPhysics() { PhysicsWorld::Get().Step(Time::FixedDeltaTime()); }

DrawList g_drawList;  // reused every frame, so its vectors keep their capacity

// Turns the scene into a draw list (for backends that draw) and presents it.
void Render() {
    Backend* backend = Engine::CurrentBackend();
    if (!backend) return;
    if (backend->WantsDrawList())
        g_drawList.Build(backend->ScreenSize());
    else
        g_drawList.Clear();
    backend->Present(g_drawList);
}

}  // namespace

namespace Engine {

void RenderNow() { Render(); }

void RunFrame() {
    World& w = World::Get();
    Backend* backend = CurrentBackend();
    Time::AdvanceFrame(backend ? backend->FrameDelta() : 1.0 / 60.0);
    w.BeginFrame();
    w.PerformPendingSceneLoad();
    PollInput();
    w.FixedSteps(StepPhysics);
    Lifecycle& lifecycle = Lifecycle::Get();
    lifecycle.StartPending();
    lifecycle.FrameAll();
    RoutinePass::Get().Step();
    Tween::AdvanceAll(Time::DeltaTime());
    UI::EventSystem::Dispatch();
    lifecycle.LateFrameAll();
    Overlay::RunOverlayPass();  // before the render step, so its labels are in this frame's picture
    Render();
    w.EndFrame();
    DebugLines::EndOfFrame();
    w.RunPhase(FramePhase::EndOfFrame);
    Prefs::EndOfFrame();  // a frame that changed saved values hands one snapshot to the writer
}

long RunUntilQuit(long maxFrames) {
    long frames = 0;
    auto backendQuits = [] { return CurrentBackend() && CurrentBackend()->QuitRequested(); };
    while (!Application::QuitRequested() && !backendQuits() &&
           (maxFrames < 0 || frames < maxFrames)) {
        if (Backend* backend = CurrentBackend()) backend->WaitForNextFrame();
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
    Time::Reset();
    Application::Reset();  // the quit request and frame-rate target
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

}  // namespace Engine
