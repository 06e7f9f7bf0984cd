// GameFixture.h: a clean headless engine per test with the game's statics reset and the saved
// data in a fresh temporary folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../platform/EngineFixture.h"
#include "game/main/GameController.h"
#include "game/ui/CameraController.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "tapserve-game-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        ASSERT_NE(made, nullptr);
        saveDir = made;
        ASSERT_TRUE(Prefs::Open(saveDir));
        ResetStatics();
        Random::Seed(12345);
    }

    void TearDown() override {
        Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
        ResetStatics();
        EngineTest::TearDown();
    }

    /// What a fresh process would hold.
    static void ResetStatics() {
        GameController::OnGameStateChange.Clear();
        GameController::_state = GameState::Starting;
        GameController::Score = 0;
        GameController::GameTime = 0;
        GameController::Level = 0;
        GameController::Diamond = 0;
        GameController::Coin = 0;
        GameController::Kills = 0;
        GameController::Life = 0;
        GameController::PlayerSkinIdx = 0;
        GameController::PlayerName.clear();
        GameController::IsVibration = false;
        CameraController::IsZoom = false;
        Time::TimeScale(1);
    }

    /// Closes and reopens the store, as a restart of the program would.
    void Restart() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(saveDir));
    }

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
        gc = Ref<GameController>(o->AddComponent<GameController>());
        gc->Enabled(controllerEnabled);
        cc = BuildMainCanvas();
    }

    bool Shown(const Component* c) const { return c->GetSceneObject()->ActiveSelf(); }

    Ref<GameController> gc;
    Ref<CanvasController> cc;
};
