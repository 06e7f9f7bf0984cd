// Initializer.cpp: the boot waits without limit for the services' ready report.
#include "game/main/Initializer.h"

#include "game/services/ABTestManager.h"
#include "game/ui/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/packages/nuvari/VeltricNuvari.h"

namespace {
// Adding and removing both build the listener here, from the same object and method, so that the
// two describe the same listener.
Nuvari::ReadyListener ReadyOf(Initializer* i) {
    return Nuvari::ReadyListener::Of(i, &Initializer::OnVeltricNuvariReady);
}
}  // namespace

void Initializer::OnCreate() {
    SoundBank::Build();
    // Added before Initialize, so a ready report made during that call is not missed.
    VeltricNuvari::Api().AddOnReadyListener(ReadyOf(this));
    VeltricNuvari::Api().Initialize();
}

void Initializer::OnTeardown() { VeltricNuvari::Api().RemoveOnReadyListener(ReadyOf(this)); }

void Initializer::OnVeltricNuvariReady() {
    Log::Info("-------------- Nuvari ready. --------------");
    LoadMainScene();
}

void Initializer::LoadMainScene() {
    if (mainSceneLoaded) return;
    ABTestManager::Instance.Checked()->Init();
    Scenes::Load("Main");
    // Set after the load call, so if a step above throws, a later ready report can try again.
    mainSceneLoaded = true;
    Enabled(false);
}
