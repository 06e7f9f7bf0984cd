// Replay.h: plays a tap sequence on one level file in the real game, headless.
#pragma once

#include <string>
#include <vector>

#include "game/solver/BoardModel.h"

/// Lays out `file` as saved level `level` (its tables follow that number) in a fresh engine
/// with empty saved data, plays `taps` through the real pointer path, and returns "" when the
/// level is completed, else what happened instead. The taps go in as soon as the game takes
/// them (Autoplay::Pace::Eager); when that does not win, they are played again each once the
/// board is at rest, and that playthrough's outcome is the answer. No cap on the game time.
std::string ReplayInGame(const std::string& file, int level, const std::vector<Tap>& taps);
