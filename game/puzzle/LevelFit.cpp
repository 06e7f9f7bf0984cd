// LevelFit.cpp: the fit rules of a level asset against a pool of placeholders.
#include "game/puzzle/LevelFit.h"

#include <cstddef>

#include "game/puzzle/LevelInfo.h"

namespace {

std::string Str(long long v) { return std::to_string(v); }

// Bytes outside printable ASCII are given as numbers, so the message stays readable whatever the
// level string holds. The casts matter where plain char is signed: byte 0xE9 would otherwise print
// as -23 instead of 233. A multi-byte UTF-8 character is named by the single byte that failed.
std::string Quoted(char c) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
        return "byte " + std::to_string(static_cast<unsigned char>(c));
    return std::string("'") + c + "'";
}

// Pass -1 as index when the field holds a single value; Text() then leaves the index part out.
LevelMisfit Misfit(const char* field, long long index, std::string what) {
    return {field, index, std::move(what)};
}

// The first character of `chars` that is not a food type, as a misfit of field[index].
std::optional<LevelMisfit> NonFood(const char* field, long long index, const std::string& chars,
                                   int foodTypes, const char* notA) {
    // An empty string passes: a lift may hold no units and a line may have no buyers.
    for (std::size_t k = 0; k < chars.size(); ++k) {
        // Negative values are refused here, although on the board they mean obstacles and lifts.
        // With 5 food types, '4' gives 4 and passes, while '5' gives 5 and '/' gives -1, and both
        // are misfits.
        const int type = CharValue(chars[k]);
        if (type < 0 || type >= foodTypes)
            return Misfit(field, index,
                          "character " + Str(static_cast<long long>(k)) + " (" + Quoted(chars[k]) +
                              ") is not " + notA);
    }
    return std::nullopt;
}

// The board's size and its rows of codes.
std::optional<LevelMisfit> FitBoard(const LevelInfo& level, const PoolLimits& pool) {
    // LevelFit calls this only when both counts are above 0. The counts are held against the pool
    // first, then each row string against the counts.
    const int rows = level.numberOfRows, cols = level.numberOnEachRow;
    if (rows > pool.rows)
        return Misfit("numberOfRows", -1,
                      Str(rows) + " rows do not fit the scene's " + Str(pool.rows) + " board rows");
    if (cols > pool.cellsPerRow)
        return Misfit("numberOnEachRow", -1,
                      Str(cols) + " cells do not fit the " + Str(pool.cellsPerRow) +
                          " placeholders of a board row");
    for (int r = 0; r < rows; ++r) {
        if (static_cast<std::size_t>(r) >= level.StickManPositions.size())
            return Misfit("StickManPositions", r, "missing: the level has " + Str(rows) + " rows");
        const std::string& codes = level.StickManPositions[static_cast<std::size_t>(r)];
        // Only a short row is a misfit; surplus characters are never read. FitLiftCells and the
        // layout index the row up to cols without a check of their own, so they depend on this
        // test.
        if (codes.size() < static_cast<std::size_t>(cols))
            return Misfit("StickManPositions", r,
                          "has " + Str(static_cast<long long>(codes.size())) +
                              " characters, the row needs " + Str(cols));
        for (int c = 0; c < cols; ++c) {
            const char ch = codes[static_cast<std::size_t>(c)];
            // Every character below '0' is an obstacle or a lift; above the last food
            // type nothing is, so name the character, not the number it would give.
            if (CharValue(ch) >= pool.foodTypes)
                return Misfit("StickManPositions", r,
                              Quoted(ch) + " in row " + Str(r) +
                                  " is not a food type, an obstacle or a lift (column " + Str(c) +
                                  "; food types are '0' to '" +
                                  std::string(1, static_cast<char>('0' + pool.foodTypes - 1)) +
                                  "')");
        }
    }
    return std::nullopt;
}

// The lift cells of a board that fits: lift cells are numbered in row-major order; lift k
// takes lift object k and entry k.
std::optional<LevelMisfit> FitLiftCells(const LevelInfo& level, const PoolLimits& pool) {
    // Starts at -1 because the count goes up before it is used, which makes the first lift cell
    // number 0. PlaceUnits in LevelSpawner.cpp counts the same way; if the two differed, the
    // contents checked here would not be those the lift receives.
    int lift = -1;
    for (int r = 0; r < level.numberOfRows; ++r)
        for (int c = 0; c < level.numberOnEachRow; ++c) {
            // Values of -2 and below are lifts, and -1 is an obstacle. For rows "010" and "/1-",
            // '/' gives -1 and is skipped, while '-' gives -3, so row 1 column 2 is lift 0 and
            // takes entry 0.
            if (CharValue(level.StickManPositions[static_cast<std::size_t>(r)]
                                                 [static_cast<std::size_t>(c)]) > -2)
                continue;
            ++lift;
            // Too many lift cells is blamed on the board row holding the extra one; missing or bad
            // contents are blamed on the lift's own entry.
            if (lift >= pool.lifts)
                return Misfit("StickManPositions", r,
                              "column " + Str(c) + " is lift " + Str(lift) +
                                  ", but the scene has " + Str(pool.lifts) + " lifts");
            if (static_cast<std::size_t>(lift) >= level.StickMansInsideLift.size())
                return Misfit("StickMansInsideLift", lift,
                              "missing: row " + Str(r) + " column " + Str(c) +
                                  " is a lift, and the level has " +
                                  Str(static_cast<long long>(level.StickMansInsideLift.size())) +
                                  " entries");
            const std::string& contents = level.StickMansInsideLift[static_cast<std::size_t>(lift)];
            if (contents.size() > static_cast<std::size_t>(pool.unitsPerLift))
                return Misfit("StickMansInsideLift", lift,
                              "holds " + Str(static_cast<long long>(contents.size())) +
                                  " units, the lift has room for " + Str(pool.unitsPerLift));
            if (auto misfit =
                    NonFood("StickMansInsideLift", lift, contents, pool.foodTypes, "a food type"))
                return misfit;
        }
    return std::nullopt;
}

// The buyer lines of a level that has some.
std::optional<LevelMisfit> FitLines(const LevelInfo& level, const PoolLimits& pool) {
    const int lines = level.numberOfBallPlacements;
    if (lines > pool.lines)
        return Misfit(
            "numberOfBallPlacements", -1,
            Str(lines) + " lines do not fit the scene's " + Str(pool.lines) + " buyer lines");
    for (int i = 0; i < lines; ++i) {
        if (static_cast<std::size_t>(i) >= level.BallPositions.size())
            return Misfit("BallPositions", i, "missing: the level has " + Str(lines) + " lines");
        const std::string& wants = level.BallPositions[static_cast<std::size_t>(i)];
        // A shorter string is fine, since PlaceBuyers switches on one place per character.
        if (wants.size() > static_cast<std::size_t>(pool.buyersPerLine))
            return Misfit("BallPositions", i,
                          "has " + Str(static_cast<long long>(wants.size())) +
                              " buyers, the line has " + Str(pool.buyersPerLine) + " places");
        if (auto misfit =
                NonFood("BallPositions", i, wants, pool.foodTypes, "a food type a buyer can hold"))
            return misfit;
    }
    return std::nullopt;
}

}  // namespace

std::string LevelMisfit::Text() const {
    std::string s = "field \"" + field + "\"";
    // Index 0 is a real entry, so only negative values drop the index part.
    if (index >= 0) s += " index " + Str(index);
    return s + ": " + what;
}

std::optional<LevelMisfit> LevelFit(const LevelInfo& level, const PoolLimits& pool) {
    // LoadLevel lays out the board under the same condition, so a level without cells may have any
    // row strings. FitBoard must pass before FitLiftCells runs, because the latter indexes rows
    // and columns unchecked.
    if (level.numberOfRows > 0 && level.numberOnEachRow > 0) {
        if (auto misfit = FitBoard(level, pool)) return misfit;
        if (auto misfit = FitLiftCells(level, pool)) return misfit;
    }
    // The game counts lifts by their cells; a stated count beyond the scene's is still no
    // level of this game.
    if (level.numberOfLifts > pool.lifts)
        return Misfit("numberOfLifts", -1,
                      Str(level.numberOfLifts) + " lifts do not fit the scene's " +
                          Str(pool.lifts) + " lifts");
    // Without lines, BallPositions is not looked at, and PlaceBuyers returns early in that case
    // too.
    if (level.numberOfBallPlacements > 0) return FitLines(level, pool);
    return std::nullopt;
}
