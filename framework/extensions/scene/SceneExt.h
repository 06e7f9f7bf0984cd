// SceneExt.h: the scene-object extension family, written once over a resolver of its receiver
// (SceneResolve.h), one header per subject. ExtensionFamily.h exposes these operations under the
// four family names.
#pragma once

#include "framework/extensions/scene/SceneActive.h"
#include "framework/extensions/scene/SceneLookup.h"
#include "framework/extensions/scene/ScenePlacement.h"
#include "framework/extensions/scene/SceneRender.h"
