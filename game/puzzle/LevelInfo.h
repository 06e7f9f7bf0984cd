// LevelInfo.h: one level asset (board codes, buyer lines, lift contents) and its JSON form.
#pragma once

#include <string>
#include <vector>

/// One level as stored under "LevelData/". Each string is read one character at a time: the
/// character's code minus the code of '0' is the value (see CharValue).
///
/// JSON form: an object with every field below, ints as JSON integers, lists as arrays of
/// strings. Extra keys are ignored:
///   { "levelNumber": 1, "numberOfRows": 2, "numberOnEachRow": 3,
///     "StickManPositions": ["010", "/1-"], "numberOfBallPlacements": 2,
///     "BallPositions": ["000", "111"], "numberOfLifts": 1, "StickMansInsideLift": ["01"],
///     "cameraDistance": 10 }
struct LevelInfo {
    int levelNumber = 0;
    int numberOfRows = 0;
    int numberOnEachRow = 0;
    std::vector<std::string> StickManPositions;
    int numberOfBallPlacements = 0;
    std::vector<std::string> BallPositions;
    int numberOfLifts = 0;
    std::vector<std::string> StickMansInsideLift;
    int cameraDistance = 0;

    /// Resource path the asset came from ("LevelData/level_01.json"); names it in reports.
    std::string source;
    /// Why the file could not be read, or empty for a usable asset.
    std::string loadError;
    bool Valid() const { return loadError.empty(); }

    /// Parses one asset. Throws ContentError naming `source`, the field and (for list entries)
    /// the index, for text that is not JSON, a missing field or a field of the wrong type.
    static LevelInfo Parse(const std::string& text, const std::string& source);
    /// Reads and parses the file at a resource path (ContentError when absent or bad).
    static LevelInfo Load(const std::string& resourcePath);
    /// The resource folder of the shipped levels.
    static constexpr const char* kFolder = "LevelData";
    /// Every asset under "LevelData/" in file-name order. A file that does not load keeps its
    /// place in the list (so later levels keep their assets) with loadError set.
    static std::vector<LevelInfo> LoadAll(const std::string& folder = kFolder);

    /// The JSON text of this asset (the form Parse reads).
    std::string ToJson() const;
};

/// The value a level string gives a character: its code minus the code of '0'.
inline int CharValue(char c) { return static_cast<int>(static_cast<unsigned char>(c)) - '0'; }

/// Index of the asset that serves saved level `level` when `count` assets are loaded: levels up
/// to 23 take (level - 1) mod count; from 24 on the levels cycle through indices 10 to 23.
/// Throws ContentError for a level below 1, for no assets, and for an index beyond the list.
int LevelAssetIndex(int level, int count);

/// How many assets the level-choice rule ever plays (indices 0 to PlayedAssets() - 1), however
/// many are loaded.
int PlayedAssets();
/// The first saved level that plays asset `index`, or 0 when the rule never plays it.
int FirstLevelOfAsset(int index);
