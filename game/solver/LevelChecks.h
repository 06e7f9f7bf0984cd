// LevelChecks.h: whether a level asset fits the Main scene's placeholder pool.
#pragma once

#include <string>

struct LevelInfo;

/// The Main scene's pool of placeholders: a level must fit inside it.
struct PoolLimits {
    int rows = 8;            // board rows of unit placeholders
    int cellsPerRow = 7;     // unit placeholders per row
    int lines = 4;           // buyer lines
    int buyersPerLine = 40;  // buyer placeholders per line
    int lifts = 3;           // lift objects
    int unitsPerLift = 12;   // unit placeholders inside each lift
    int foodTypes = 10;      // colours (and buyer item models) of the food types
};

/// The first way the asset breaks the pool, or "" when it fits. Mirrors the accesses the level
/// layout makes, so a level that passes here lays out without a content error.
std::string PoolFitError(const LevelInfo& level, const PoolLimits& pool = PoolLimits{});

/// Tables in play at a saved level number: the base tables, one more from level 10, another
/// from level 20.
int TablesAtLevel(int level, int baseTables);
