// Engine.cpp: the frame loop.
#include "platform/core/Engine.h"

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/storage/Prefs.h"

namespace {
Backend* g_backend = nullptr;
bool g_shutDown = false;
DrawList g_drawList;  // reused every frame, so its vectors keep their capacity
}  // namespace

namespace Engine {

void Use(Backend* backend) { g_backend = backend; }
Backend* CurrentBackend() { return g_backend; }

void RunFrame() {
    World& w = World::Get();
    Time::AdvanceFrame(g_backend ? g_backend->FrameDelta() : 1.0 / 60.0);
    w.BeginFrame();
    w.PerformPendingSceneLoad();
    if (g_backend) g_backend->PumpEvents();
    Input::Poll();
    w.FixedSteps();
    w.StartPending();
    w.UpdateAll();
    w.StepRoutines();
    w.RunPhase(FramePhase::AfterRoutines);
    w.LateUpdateAll();
    w.RunPhase(FramePhase::Render);
    w.RunPhase(FramePhase::Overlay);
    if (g_backend) {
        if (g_backend->WantsDrawList())
            g_drawList.Build(g_backend->ScreenSize());
        else
            g_drawList.Clear();
        g_backend->Present(g_drawList);
    }
    w.EndFrame();
    w.RunPhase(FramePhase::EndOfFrame);
    Prefs::EndOfFrame();  // a frame that changed saved values writes them once, atomically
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

void ResetForTests() {
    g_drawList.Clear();
    World::Get().Reset();
    Time::Reset();
    Input::Reset();
    SceneManager::TakePending();
    Application::ClearQuit();
    g_shutDown = false;
}

int ScreenWidth() { return g_backend ? g_backend->ScreenSize().x : 540; }
int ScreenHeight() { return g_backend ? g_backend->ScreenSize().y : 960; }

}  // namespace Engine
