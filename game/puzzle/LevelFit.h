// LevelFit.h: whether a level asset fits a scene's pool of placeholders.
#pragma once

#include <optional>
#include <string>

struct LevelInfo;

/// Sizes of a pool of placeholders: what a level may use. The Main scene's is MainLayout::kPool;
/// LevelSpawner measures the one it was given.
struct PoolLimits {
    int rows = 0;           // board rows of unit placeholders
    int cellsPerRow = 0;    // unit placeholders in each row
    int lines = 0;          // buyer lines
    int buyersPerLine = 0;  // buyer places in each line
    int lifts = 0;          // lift objects
    int unitsPerLift = 0;   // units each lift can queue
    int foodTypes = 0;      // colours (and buyer item models) of the food types

    bool operator==(const PoolLimits&) const = default;
};

/// The first way a level breaks the pool: the level's field, the index in it (-1 for a
/// single value) and what is wrong.
struct LevelMisfit {
    std::string field;
    long long index = -1;
    std::string what;

    /// `field "<field>" index <index>: <what>` (no index part for -1).
    std::string Text() const;
};

/// Checks, in the order the layout reads them, every value of `level` that the layout uses as
/// an index into the pool or the colour table, so a level that passes lays out without a
/// content error. Rows and lines count only when the level has some (0 or fewer: none used).
/// Pure: reads nothing but its arguments.
std::optional<LevelMisfit> LevelFit(const LevelInfo& level, const PoolLimits& pool);
