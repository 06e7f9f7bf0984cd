// LevelChecks.cpp: the pool-fit rules of a level asset.
#include "game/solver/LevelChecks.h"

#include "game/puzzle/LevelInfo.h"

// Compares a level asset with the sizes of the scene's pool and words the first mismatch as a
// message. The checks go from the board to the lifts to the buyer lines and stop at the first
// failure, so later steps can index entries whose presence was checked earlier. TablesAtLevel
// stands apart and derives the table count from the level number alone.
std::string PoolFitError(const LevelInfo& level, const PoolLimits& pool) {
    auto n = [](std::size_t v) { return std::to_string(v); };
    auto i = [](int v) { return std::to_string(v); };
    if (level.numberOfRows > pool.rows)
        return "numberOfRows " + i(level.numberOfRows) + " is more than the " + i(pool.rows) +
               " board rows";
    if (level.numberOnEachRow > pool.cellsPerRow)
        return "numberOnEachRow " + i(level.numberOnEachRow) + " is more than the " +
               i(pool.cellsPerRow) + " cells of a row";
    int liftCells = 0;
    for (int r = 0; r < level.numberOfRows; ++r) {
        if (r >= static_cast<int>(level.StickManPositions.size()))
            return "StickManPositions has no row " + i(r);
        const std::string& row = level.StickManPositions[static_cast<std::size_t>(r)];
        // Only too short a row fails; cells past numberOnEachRow are neither read nor reported.
        if (static_cast<int>(row.size()) < level.numberOnEachRow)
            return "StickManPositions[" + i(r) + "] has " + n(row.size()) + " cells, fewer than " +
                   i(level.numberOnEachRow);
        for (int c = 0; c < level.numberOnEachRow; ++c) {
            int code = CharValue(row[static_cast<std::size_t>(c)]);
            // Negative codes are legal on the board: -1 passes as an obstacle, and -2 or lower
            // counts as a lift that needs a queue below.
            if (code <= -2) ++liftCells;
            if (code >= pool.foodTypes)
                return "StickManPositions[" + i(r) + "][" + i(c) + "] is food type " + i(code) +
                       ", beyond the " + i(pool.foodTypes) + " colours";
        }
    }
    if (liftCells > pool.lifts)
        return i(liftCells) + " lift cells but the scene has " + i(pool.lifts) + " lifts";
    // Surplus queue entries are accepted, because only the first liftCells of them are checked.
    if (liftCells > static_cast<int>(level.StickMansInsideLift.size()))
        return i(liftCells) + " lift cells but StickMansInsideLift has " +
               n(level.StickMansInsideLift.size()) + " entries";
    // A type outside the colour table is a bad index wherever it is used.
    auto badType = [&](const std::string& s) {
        // Stricter than the board check: in a queue or a buyer line a negative code is an error,
        // since these hold food types only.
        for (char ch : s)
            if (CharValue(ch) < 0 || CharValue(ch) >= pool.foodTypes) return true;
        return false;
    };
    for (int k = 0; k < liftCells; ++k) {
        const std::string& q = level.StickMansInsideLift[static_cast<std::size_t>(k)];
        if (static_cast<int>(q.size()) > pool.unitsPerLift)
            return "StickMansInsideLift[" + i(k) + "] holds more than the " + i(pool.unitsPerLift) +
                   " units a lift has";
        if (badType(q))
            return "StickMansInsideLift[" + i(k) + "] names a food type outside 0.." +
                   i(pool.foodTypes - 1);
    }
    if (level.numberOfBallPlacements > pool.lines)
        return "numberOfBallPlacements " + i(level.numberOfBallPlacements) + " is more than the " +
               i(pool.lines) + " buyer lines";
    for (int l = 0; l < level.numberOfBallPlacements; ++l) {
        if (l >= static_cast<int>(level.BallPositions.size()))
            return "BallPositions has no line " + i(l);
        const std::string& line = level.BallPositions[static_cast<std::size_t>(l)];
        // A line with no buyers passes here, as it fits the pool; UnwinnableReason is what rejects
        // it.
        if (static_cast<int>(line.size()) > pool.buyersPerLine)
            return "BallPositions[" + i(l) + "] has " + n(line.size()) + " buyers, more than the " +
                   i(pool.buyersPerLine) + " places of a line";
        if (badType(line))
            return "BallPositions[" + i(l) + "] names a food type outside 0.." +
                   i(pool.foodTypes - 1);
    }
    return "";
}

int TablesAtLevel(int level, int baseTables) {
    // The two steps add up: with 3 base tables, level 9 has 3, levels 10 to 19 have 4, and level
    // 20 onwards has 5.
    return baseTables + (level > 9 ? 1 : 0) + (level >= 20 ? 1 : 0);
}
