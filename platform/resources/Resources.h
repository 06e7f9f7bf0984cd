// Resources.h: templates (builders of scene-object prefabs) registered under resource paths.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace Resources {

/// Builds a template's root object (with its children and components) and returns it.
using TemplateBuilder = std::function<SceneObject*()>;

/// Registers (or replaces) the builder for a path such as "Main/Bot" or "Shop/House1".
void RegisterTemplate(const std::string& path, TemplateBuilder builder);
bool HasTemplate(const std::string& path);

/// The template at `path`, built once on first use and kept for the process: it is never active,
/// never receives callbacks, and is found only by look-ups that include inactive objects. Copy it
/// with Objects::Clone. nullptr (and a warning) for an unknown path.
SceneObject* Load(const std::string& path);
/// Every template whose path lies in `folder` (directly or below), in path order.
std::vector<SceneObject*> LoadAll(const std::string& folder);

}  // namespace Resources
