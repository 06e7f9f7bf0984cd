// A.cpp: the facade's state predicates, input, time and scene-wide accessors.
#include "game/main/A.h"

#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/ui/BotSpawner.h"
#include "game/ui/CameraController.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Character.h"
#include "game/ui/GameSettings.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace A {

// These predicates compare with the one global state and cache nothing, so at most one holds at a
// time, and a change made earlier in a frame is seen by later calls in that frame.
bool IsStarting() { return GameController::State() == GameState::Starting; }
bool IsPlaying() { return GameController::State() == GameState::Playing; }
bool IsPause() { return GameController::State() == GameState::Pause; }
bool IsLevelCompleted() { return GameController::State() == GameState::LevelCompleted; }
bool IsGameOver() { return GameController::State() == GameState::GameOver; }
bool IsSettings() { return GameController::State() == GameState::Settings; }
bool IsShifting() { return GameController::State() == GameState::Shifting; }
// Only a time scale of exactly 0 counts: a game slowed to 0.1 is not held, while the pause and the
// settings panel hold the board even at time scale 1.
bool BoardHeld() { return Time::TimeScale() == 0 || IsPause() || IsSettings(); }

bool IsClick() { return Input::Held(); }
bool IsDown() { return Input::Down(); }
bool IsUp() { return Input::Up(); }
Vector3 MP() { return Input::Position(); }
Vector3 G() { return Physics::Gravity(); }
void G(const Vector3& g) { Physics::Gravity(g); }
float DT() { return Time::DeltaTime(); }

// The instance is asked for on each call, since a scene load rebuilds the component and a kept
// pointer would dangle.
GameController* GC() { return GameController::Instance(); }
CanvasController* CC() { return CanvasController::Instance(); }
CameraController* CM() { return CameraController::Instance(); }
BotSpawner* BS() { return BotSpawner::Instance(); }
GameSettings* GS() { return GameSettings::Instance(); }

::Player* Player() {
    // A kept player that was destroyed by a reload reads as absent, so the new scene's player
    // is found again.
    static Ref<::Player> player;
    // With a live player kept, no search is made; in a scene without one, every call searches
    // again.
    if (!player) player = Ref<::Player>(Objects::FindFirst<::Player>());
    return player.Get();
}

::Camera* Cam() { return Camera::Main(); }

::FollowType FollowType() { return GC()->followType; }

// This is the spawner's own list, not a copy: changes made through it reach the spawner.
std::vector<Ref<Character>>& Characters() { return BS()->characters; }

void GameOver(bool isComplete) { GC()->GameOver(isComplete); }
void GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas) {
    // The controller takes the rows by value, so the caller's list is copied and stays intact.
    GC()->GameOver(isComplete, datas);
}
void LevelCompleted() { GC()->LevelCompleted(); }
void LevelCompleted(const std::vector<LeaderBoardData>& datas) { GC()->LevelCompleted(datas); }
void Replay(float time) { CC()->Replay(time); }

}  // namespace A
