// GameFixture.h: a clean headless engine per test with the game's statics reset and the saved
// data in a fresh temporary folder.
#pragma once

#include <string>

#include "../platform/EngineFixture.h"
#include "game/main/GameController.h"
#include "game/main/Statics.h"
#include "game/ui/CameraController.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"

class GameTest : public EngineTest {
protected:
    static HeadlessSession::Options GameOptions() {
        HeadlessSession::Options o;
        o.seed = 12345;
        o.resetStatics = ::ResetStatics;
        return o;
    }
    GameTest() : EngineTest(GameOptions()), saveDir(session.SaveDir()) {}

    void SetUp() override { ASSERT_TRUE(session.SaveOpened()); }

    /// What a fresh process would hold.
    static void ResetStatics() { ::ResetStatics(); }

    /// Closes and reopens the store, as a restart of the program would.
    void Restart() { ASSERT_TRUE(session.ReopenSave()); }

    void Tap(float x = 10, float y = 10) {
        Input::Queue({PointerEvent::Kind::Down, x, y});
        Input::Queue({PointerEvent::Kind::Up, x, y});
    }

    std::string saveDir;
};

#include "game/scenes/MainCanvas.h"

/// The interface of "Main" and a game controller, without the board. The controller is left
/// disabled unless asked, so its scene start (which lays out a level) stays out of the test;
/// the canvas still starts play on the first frame through it.
class ScreensTest : public GameTest {
protected:
    void Build(bool controllerEnabled = false) {
        CreationScope scope;
        SceneObject* o = SceneObject::Create("GameController");
        gc = Ref<GameController>(o->Add<GameController>());
        gc->Enabled(controllerEnabled);
        cc = BuildMainCanvas();
    }

    bool Shown(const Component* c) const { return c->GetSceneObject()->ActiveSelf(); }

    Ref<GameController> gc;
    Ref<CanvasController> cc;
};
