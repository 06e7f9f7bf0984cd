// LoadingScene.h: the builder of the loading scene, where the program starts.
#pragma once

/// The loading scene's name, as the front ends load it.
inline constexpr const char* kLoadingSceneName = "Loading";

/// Builds the loading scene: the boot (Initializer), the pulsing loading text, the A/B test
/// manager, the social start-up, the consent component and the on-screen error overlay (kept
/// across scene loads, one per process).
void BuildLoadingScene();
/// Registers the builders of the loading scene and of "Main" (idempotent).
void RegisterScenes();
