// LevelPlaythrough.h: one level text through the whole load, plan and play path, as the driver
// runs it. The play fuzzer and the corpus replay test share it.
#pragma once

#include <string>

/// Writes `text` as the only level file of a fresh temp folder and autoplays it headless from
/// empty saved data for at most `frames` frames. Returns the driver's exit status: ok or a
/// content error are the answers a level text may get; anything else (an escaping exception, a
/// crash) is a fault.
int PlayLevelText(const std::string& text, long frames);
