// MainCanvas.h: builds the interface of "Main": menu, HUD, pause and result panels, all wired.
#pragma once

#include <string>

#include "platform/core/Object.h"

class CanvasController;
class SceneObject;

/// Creates the screen-space canvas with its CanvasController and every panel and widget it
/// references, as the scene layout would. Call inside the Main scene builder; the objects are
/// ordinary scene objects of the scene being built.
Ref<CanvasController> BuildMainCanvas();

/// A screen-space canvas object scaled from the 1080x1920 layout size, as every screen of the
/// game uses.
SceneObject* CreateScreenCanvas(const std::string& name);
