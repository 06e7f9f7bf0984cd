// FrameOrderTest.cpp: one frame runs its steps in the documented order, whatever was touched
// first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/anim/Tween.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Objects.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Interactive.h"
#include "platform/ui/Overlay.h"

namespace {

std::vector<std::string> g_steps;

// One 0.02 s fixed step per frame, and a record of the backend's own steps.
struct StepBackend : HeadlessBackend {
    double FrameDelta() override { return 0.02; }
    void PumpEvents() override {
        g_steps.push_back("input");
        HeadlessBackend::PumpEvents();
    }
    void Present(const DrawList&) override { g_steps.push_back("render"); }
};

struct Doomed : Behaviour {
    void OnTeardown() override { g_steps.push_back("teardown"); }
};

struct Late : Behaviour {
    void OnStart() override { g_steps.push_back("OnStart"); }
};

struct Recorder;
Routine NextFrameThenRecord(Recorder* self);

// Frame 1 sets the stage, each piece made so that its step comes due in frame 2: a component
// that starts, a collider that begins to overlap, a routine waiting for the next frame, a tween
// made after the tween step, and an object destroyed in OnFrame.
struct Recorder : OverlayBehaviour {
    int frame = 0;
    SceneObject* doomed = nullptr;
    void OnFrame() override {
        if (++frame == 1) {
            GetSceneObject()->Add<Late>();
            SceneObject::Create("overlapping")->Add<BoxCollider>();
            StartRoutine(NextFrameThenRecord(this));
            doomed = SceneObject::Create("doomed");
            doomed->Add<Doomed>();
            return;
        }
        g_steps.push_back("OnFrame");
        Objects::Destroy(doomed);
    }
    void OnLateFrame() override {
        if (frame == 1) {
            Tween::Move(GetTransform(), Vector3(1, 0, 0), 0).OnComplete([] {
                g_steps.push_back("tween");
            });
            return;
        }
        g_steps.push_back("OnLateFrame");
    }
    void OnFixedStep() override { g_steps.push_back("OnFixedStep"); }
    void OnContact(Collider*) override { g_steps.push_back("physics"); }
    void OnOverlay() override { g_steps.push_back("overlay"); }
};

Routine NextFrameThenRecord(Recorder* self) {
    (void)self;
    co_await NextFrame{};
    g_steps.push_back("routine");
}

struct Pressable : UI::Interactive {
    void OnPointerDown(const Vector2&) override { g_steps.push_back("UI dispatch"); }
};

class FrameOrderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Use(&steps);
        g_steps.clear();
    }
    void TearDown() override {
        Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
        Engine::Use(&session.Backend());
        UiTest::TearDown();
    }
    StepBackend steps;
    std::string saveDir = (std::filesystem::temp_directory_path() /
                           ("tapserve-frame-order-" + std::to_string(::getpid())))
                              .string();
};

TEST_F(FrameOrderTest, OneFrameRunsEveryStepInOrder) {
    ASSERT_TRUE(Prefs::Open(saveDir));
    SceneObject* o = SceneObject::Create("recorder");
    o->Add<Recorder>();
    o->Add<BoxCollider>()->IsTrigger(true);
    Widget<Pressable>("button", 0, 0, 100, 100);
    Engine::RunFrame();
    int writes = Prefs::WriteCount();
    int hook = World::Get().AddHook(FramePhase::EndOfFrame, [] {
        g_steps.push_back("end-of-frame extras");
        Prefs::SetInt("frame", 2);  // written by the frame's last step
    });
    steps.QueuePress(50, 50);
    g_steps.clear();

    Engine::RunFrame();
    World::Get().RemoveHook(hook);

    EXPECT_EQ(g_steps,
              (std::vector<std::string>{"input", "physics", "OnFixedStep", "OnStart", "OnFrame",
                                        "routine", "tween", "UI dispatch", "OnLateFrame", "overlay",
                                        "render", "teardown", "end-of-frame extras"}));
    EXPECT_EQ(Prefs::WriteCount(), writes + 1);
    EXPECT_FALSE(Prefs::IsDirty());
}

}  // namespace
