// Scenes.h: scenes are builder functions registered by name; loads happen between frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Scenes {

using Builder = std::function<void()>;

/// Registers (or replaces) the builder of a scene.
void Register(const std::string& name, Builder builder);
bool Has(const std::string& name);
std::vector<std::string> Names();

/// Requests a load: at the start of the next frame every object not marked to survive is
/// destroyed and the builder runs (inside a CreationScope). An unknown name is reported as an
/// error and changes nothing. A later request in the same frame replaces an earlier one.
void Load(const std::string& name);
/// Name of the scene built last ("" before the first load).
std::string ActiveSceneName();
/// Scene requested and not yet loaded ("" if none).
std::string PendingScene();

/// Engine-internal: takes the pending request.
std::string TakePending();
/// Engine-internal (Engine::Reset): forgets every builder and the pending request, so a
/// session sees only the scenes it registered.
void Reset();

}  // namespace Scenes
