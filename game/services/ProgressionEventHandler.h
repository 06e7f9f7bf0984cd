// ProgressionEventHandler.h: level-started, -completed and -failed events to the publisher.
#pragma once

#include "game/main/Enum.h"
#include "game/main/MB.h"

class ProgressionEventHandler : public MB {
public:
    /// The saved flag of the once-per-install level-zero report.
    static constexpr const char* kLevelZeroKey = "level_zero";

    void OnCreate() override;
    void OnTeardown() override;

    /// Sends the event that belongs to `state`; drops it (with "Nuvari not ready") while the
    /// services are not ready. Coming back from a pause or the settings panel to the state they
    /// interrupted is no new level state: a level completed just before a pause is reported
    /// once, not again on resume.
    void OnGameStateChange(GameState state);

private:
    int subscription_ = 0;
    bool held_ = false;                          // a pause or the settings panel is open
    GameState lastState_ = GameState::Starting;  // the last state outside them
};

/// Present with no behaviour in this build.
class ATTHandler : public MB {};
