// SocialSdk.h: the social package: initialisation, app activation and the hide callback.
#pragma once

#include <functional>

/// Initialisation completes one frame after Init, through the package dispatch, and then calls
/// the init callback (also when it failed: the callback asks IsInitialized). The hide callback
/// is kept and called by ReportShown when the app is hidden or shown again.
namespace SocialSdk {

bool IsInitialized();
void ActivateApp();
void Init(std::function<void()> initCallback, std::function<void(bool isGameShown)> hideCallback);

/// The app went to the background (false) or came back (true); a front end calls this.
void ReportShown(bool shown);

/// How often ActivateApp has been called since the last Reset.
int ActivationCount();
/// Makes the next initialisations fail (tests of the failure path).
void FailInit(bool fail);
/// Back to a fresh process: not initialised, no callbacks, no activations.
void Reset();

}  // namespace SocialSdk
