// ProgressionEventHandler.cpp: the level-zero pair once per install, then one event per change.
#include "game/services/ProgressionEventHandler.h"

#include "game/main/GameController.h"
#include "platform/core/Log.h"
#include "platform/packages/nuvari/VeltricNuvari.h"
#include "platform/storage/Prefs.h"

// Turns game state changes into level events for the publisher package. OnCreate subscribes with a
// callback that looks the handler up through a Ref and does nothing if it is gone, and OnTeardown
// removes the subscription. OnGameStateChange filters out interruptions before it picks the event.
void ProgressionEventHandler::OnCreate() {
    Ref<ProgressionEventHandler> self(this);
    subscription_ = GameController::OnGameStateChange.Add([self](GameState state) {
        if (ProgressionEventHandler* h = self.Get()) h->OnGameStateChange(state);
    });
}

void ProgressionEventHandler::OnTeardown() {
    GameController::OnGameStateChange.Remove(subscription_);
}

void ProgressionEventHandler::OnGameStateChange(GameState state) {
    Nuvari::Api& api = VeltricNuvari::Api();
    if (!api.DidLoad()) {
        Log::Info("Nuvari not ready");
        return;
    }
    if (state == GameState::Pause || state == GameState::Settings) {
        held_ = true;
        return;
    }
    // Computed before held_ and lastState_ are overwritten. LevelCompleted, Pause, LevelCompleted
    // sends one completion, while Starting, Settings, GameOver still reports the failure because
    // the state differs.
    const bool resumed = held_ && state == lastState_;
    held_ = false;
    lastState_ = state;
    if (resumed) return;
    const auto regular = Nuvari::LevelType::Regular;
    switch (state) {
        case GameState::Starting:
            if (Prefs::GetInt(kLevelZeroKey, 0) == 0) {
                api.NotifyLevelStarted(regular, 0, {}, "");
                api.NotifyLevelCompleted(regular, 0, {}, "");
                // Stored in Prefs after both events, so later starts skip the pair.
                Prefs::SetInt(kLevelZeroKey, 1);
            }
            api.NotifyLevelStarted(regular, GameController::Level, {}, "");
            break;
        case GameState::LevelCompleted:
            api.NotifyLevelCompleted(regular, GameController::Level, {}, "");
            break;
        case GameState::GameOver:
            api.NotifyLevelFailed(regular, GameController::Level, {}, "");
            break;
        default:
            break;
    }
}
