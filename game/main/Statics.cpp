// Statics.cpp: every static of the game, in one list.
#include "game/main/Statics.h"

#include "game/main/GameController.h"
#include "game/services/ABTestManager.h"
#include "game/ui/CameraController.h"
#include "platform/core/Time.h"

// Puts the game's statics back by plain assignment, then leaves those of the services to
// ResetServiceStatics. The state handlers are dropped before the state is written, so none left
// from the last session hears of the reset.
void ResetStatics() {
    GameController::OnGameStateChange.Clear();
    GameController::_state = GameState::Starting;
    GameController::Score = 0;
    GameController::GameTime = 0;
    GameController::Level = 0;
    GameController::NextLevel = 0;
    GameController::IsReducedMotion = false;
    GameController::Diamond = 0;
    GameController::Coin = 0;
    GameController::Kills = 0;
    GameController::Life = 0;
    GameController::PlayerSkinIdx = 0;
    GameController::PlayerName.clear();
    GameController::IsVibration = false;
    GameController::IsSound = false;
    CameraController::IsZoom = false;
    // The time scale belongs to the platform, and would otherwise carry over into the next
    // session.
    Time::TimeScale(1);
    ResetServiceStatics();
}
