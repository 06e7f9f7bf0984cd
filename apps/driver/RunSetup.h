// RunSetup.h: what the headless run and the window run both do before and around the game.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "apps/driver/Args.h"
#include "platform/core/Log.h"

/// What the game's log tells a run: whether a content error came, and which errors were
/// printed already.
struct GameLog {
    bool contentError = false;
    int sub = 0;                    // the log subscription, while the run holds one
    std::set<std::string> printed;  // each error is reported once, however often it recurs
};

/// A log subscriber that notes a content error in `log` and prints each error once (the echo
/// shows them already when verbose). `levelFolder` is read as each error comes: it is known
/// once the backend is in use. Both must outlive the subscription.
std::function<void(const LogEntry&)> PrintErrors(GameLog& log, bool verbose,
                                                 const std::string& levelFolder);

/// Refuses a bad --levels folder before anything starts: kExitBadInput after printing why, else
/// kExitOk.
int CheckLevelFolder(const DriverArgs& args);

/// The folder level errors are named in: the one the user gave, or the shipped levels of the
/// backend in use.
std::string LevelFolder(const DriverArgs& args);

/// The folder served as the game's level folder ("": the shipped levels).
std::string LevelOverride(const DriverArgs& args);

/// Loads the game's first scene on the level asked for (the game's statics reset already).
void StartScenes(const DriverArgs& args);
