// IconScene.h: the scene the page's home-screen icons are drawn from.
#pragma once

inline constexpr const char* kIconSceneName = "Icon";

/// Three units of the first food colours, with their badges, on the loading screen's warm
/// yellow, framed for a square picture: what the game looks like, at a size a home screen
/// shows. Static: nothing in it moves or asks for a level.
void BuildIconScene();
