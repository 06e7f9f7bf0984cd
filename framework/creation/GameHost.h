// GameHost.h: how the framework reaches the game controller without depending on the game.
#pragma once

#include <functional>

#include "platform/core/Component.h"

/// The framework's helpers that belong to the game controller (effects placed under it, delayed
/// field assignments run as its routines) find it through a getter the game installs once at
/// start-up, e.g. `GameHost::Controller([] { return static_cast<Behaviour*>(A::GC()); })`.
namespace GameHost {

using Getter = std::function<Behaviour*()>;

/// Installs (or, with an empty getter, removes) the getter.
void Controller(Getter getter);
/// The controller the getter gives now; nullptr when no getter is installed or it gives none.
Behaviour* Controller();

}  // namespace GameHost
