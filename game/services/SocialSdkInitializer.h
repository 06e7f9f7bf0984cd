// SocialSdkInitializer.h: starts the social package and reports app activation.
#pragma once

#include "game/main/MB.h"

class SocialSdkInitializer : public MB {
public:
    void OnCreate() override;
    void InitCallback();
    /// Time stops while the game is hidden; shown again, it gets back the time scale it had
    /// (so a game paused before it was hidden stays paused).
    static void OnHide(bool isGameShown);
    /// Kept for the attribution hook; does nothing.
    void RegisterAppForNetworkAttribution() {}
};
