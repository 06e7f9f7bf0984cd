// LevelCheck.h: validates level assets and proves them winnable (the levelcheck tool's core).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/puzzle/LevelFit.h"
#include "game/puzzle/Rules.h"
#include "game/scenes/MainLayout.h"
#include "game/solver/BoardModel.h"

struct LevelInfo;

struct LevelCheckResult {
    std::string file;  // as named on the command line or listed from the folder
    bool ok = false;
    bool undecided = false;             // failed because the solver's budget ran out
    std::string reason;                 // why it failed
    std::vector<std::string> warnings;  // things the game ignores that the author may not mean
    std::vector<Tap> taps;              // the winning sequence when ok
    double randomWinShare = -1;         // with stats: share of random playthroughs that win
};

struct LevelCheckOptions {
    bool stats = false;
    int randomRuns = 200;
    long nodeBudget = 5000000;
    double timeBudgetSeconds = 10;  // solver time per level; 0 = no limit
    int baseTables = Rules::kBaseTables;
    /// The saved level every file is checked as; 0: the first level that plays the file, by its
    /// place among the .json files of its folder (the game's order).
    int level = 0;
    PoolLimits pool = MainLayout::kPool;
    /// Replays a found solution in the real game; returns "" when it wins there, else why not.
    /// Unset: solutions are trusted as found.
    std::function<std::string(const std::string& file, int level, const std::vector<Tap>& taps)>
        replay;
};

/// Checks files[index] as the level that plays it (see CheckLevels).
LevelCheckResult CheckLevel(const std::vector<std::string>& files, std::size_t index,
                            const LevelCheckOptions& options);

/// Checks each file as the level that plays it (options.level, or the first level that plays
/// its place in its folder), which decides the tables in play. A file the level-choice rule
/// never plays fails with "never played". A file that is no .json asset of its folder is checked
/// as level 1.
std::vector<LevelCheckResult> CheckLevels(const std::vector<std::string>& files,
                                          const LevelCheckOptions& options);

/// Level files and scripts are small; the tools refuse a larger one rather than read it.
constexpr std::size_t kMaxInputFileBytes = 4u << 20;

/// The regular .json files of a folder in file-name order (full paths). When the folder cannot
/// be listed, or one of them (a symlink) resolves outside it, returns none and sets `*error`
/// (if given) to why not.
std::vector<std::string> LevelFilesIn(const std::string& dir, std::string* error = nullptr);

/// Cells of rows longer than numberOnEachRow, which the game never lays out: one warning per
/// such row, naming the extra cells.
std::vector<std::string> LongRowWarnings(const LevelInfo& level);

/// One line per result: "OK <file> taps=<n>" or "FAIL <file>: <reason>", each followed by a
/// "WARN <file>: <warning>" line per warning.
std::string FormatText(const std::vector<LevelCheckResult>& results, bool stats);
std::string FormatJson(const std::vector<LevelCheckResult>& results, bool stats);
/// "checked N, OK N, failed N, undecided N, S s" (failed leaves the undecided out).
std::string FormatSummary(const std::vector<LevelCheckResult>& results, double seconds);
