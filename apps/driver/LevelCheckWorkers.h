// LevelCheckWorkers.h: levelcheck's files shared out over worker processes.
#pragma once

#include <string>
#include <vector>

#include "apps/driver/LevelCheck.h"

/// The same results as CheckLevels, in file order, with the levels checked by `jobs` worker
/// processes (each replays in its own engine). jobs <= 1 checks in this process. A worker that
/// dies leaves its levels failed with the reason.
std::vector<LevelCheckResult> CheckLevelsInWorkers(const std::vector<std::string>& files,
                                                   const LevelCheckOptions& options, int jobs);

/// The number of processors online, at least 1.
int ProcessorCount();
