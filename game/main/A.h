// A.h: the game's static facade: state predicates, pointer input, frame time, scene-wide access.
#pragma once

#include <vector>

#include "framework/extensions/AFormat.h"
#include "game/main/Enum.h"
#include "platform/math/Vector3.h"

class GameController;
class CanvasController;
class CameraController;
class LevelSpawner;
class BotSpawner;
class GameSettings;
class Player;
class Character;
class Camera;
class LeaderBoardData;
template <class T>
class Ref;

/// Every member is static. The singleton accessors return the live instance for the current
/// callback (created on first use when the scene has none); keep a Ref to hold it longer.
namespace A {

bool IsStarting();
bool IsPlaying();
bool IsPause();
bool IsLevelCompleted();
bool IsGameOver();
bool IsSettings();
bool IsShifting();
/// True while nothing on the board may move: paused, in the settings panel, or whenever the
/// time scale is 0. The figures step per frame, so they check this rather than the frame time.
bool BoardHeld();

/// Primary pointer (mouse button 0 or the first touch) held this frame.
bool IsClick();
/// Primary pointer went down this frame.
bool IsDown();
/// Primary pointer was released this frame.
bool IsUp();
/// Pointer position in screen pixels from the bottom-left, z 0.
Vector3 MP();
/// Physics gravity, world units per second².
Vector3 G();
void G(const Vector3& g);
/// Seconds the last frame took, times the time scale.
float DT();

GameController* GC();
CanvasController* CC();
CameraController* CM();
LevelSpawner* LS();
BotSpawner* BS();
GameSettings* GS();

/// The scene's player character, looked up among the active components when the kept one is
/// absent; nullptr when the scene has none.
::Player* Player();
/// The scene's main camera (tagged "MainCamera"), or nullptr.
::Camera* Cam();
/// followType of the game controller.
::FollowType FollowType();
/// The characters list of the bot spawner.
std::vector<Ref<Character>>& Characters();

void GameOver(bool isComplete);
void GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas);
void LevelCompleted();
void LevelCompleted(const std::vector<LeaderBoardData>& datas);
/// Haptic feedback of a kind (patterns in Vibration.cpp); nothing while the player's vibration
/// setting (GameController::IsVibration) is off, or for a value outside the kinds.
void Vibrate(Vib v);
/// One vibration of `ms` milliseconds, whatever the setting.
void Vibrate(long ms);
/// Reloads "Main" after `time` seconds of scaled time (time scale set back to 1 first).
void Replay(float time);

}  // namespace A
