// Initializer.h: the loading scene's boot: start the publisher services, load "Main" when ready.
#pragma once

#include "game/main/MB.h"

class Initializer : public MB {
public:
    /// The game scene has been requested.
    bool mainSceneLoaded = false;

    /// Registers the ready listener and starts the services.
    void OnCreate() override;
    void OnTeardown() override;

    /// The ready callback handed to the services.
    void OnVeltricNuvariReady();
    /// Loads "Main" once, after the A/B test variable has been read.
    void LoadMainScene();
};
