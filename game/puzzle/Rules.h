// Rules.h: the numbers of the puzzle's rules, each written once.
#pragma once

/// Everything that decides how a level plays and that more than one part of the code (the game,
/// the solver's model, the driver, the tests) must agree on.
namespace Rules {

/// Tables in play from level 1.
inline constexpr int kBaseTables = 3;
/// Saved level numbers from which the first and the second extra table are in play.
inline constexpr int kFirstExtraTableLevel = 10;
inline constexpr int kSecondExtraTableLevel = 20;

/// Tables in play at a saved level number: the base tables, one more from level 10, another
/// from level 20.
constexpr int TablesAtLevel(int level, int baseTables = kBaseTables) {
    return baseTables + (level >= kFirstExtraTableLevel ? 1 : 0) +
           (level >= kSecondExtraTableLevel ? 1 : 0);
}

/// Saved levels up to kLastOrderedLevel take the assets in order; from the level after it on,
/// play cycles through kCycleLength assets starting at index kCycleFirstAsset.
inline constexpr int kLastOrderedLevel = 23;
inline constexpr int kCycleFirstAsset = 10;
inline constexpr int kCycleLength = 14;

/// Items a unit takes from buyers before it frees its table and leaves.
inline constexpr int kItemsPerUnit = 3;
/// Seconds every table may stay held with nobody served before the level is lost.
inline constexpr float kLoseSeconds = 3;

/// World z of the serving row: units walk to it from their tables, then along it to a buyer.
inline constexpr float kServingRowZ = 1.6f;
/// A height above a unit's feet inside its body, where a tap's ray meets the figure.
inline constexpr float kTapHeight = 0.4f;

}  // namespace Rules
