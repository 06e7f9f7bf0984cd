// LevelSpawner.h: picks the level asset for the saved level and lays it out on the scene's
// placeholders.
#pragma once

#include <string>
#include <vector>

#include "game/main/Singleton.h"
#include "game/puzzle/LevelInfo.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class AllShotManager;
class Food;
class LvlInfo;
struct PoolLimits;
class Transform;

/// One board row of unit placeholders, one per column; each carries a Food.
struct ListOfFoods {
    std::vector<Ref<Transform>> rowOfFoods;
};

/// A board position the layout used, for whoever builds the cells afterwards.
struct UsedCell {
    int row = 0;
    int column = 0;
    /// World position of the placeholder after centring.
    Vector3 position;
};

/// The scene holds a fixed pool of inactive placeholders (board rows, buyer lines, lifts,
/// border frames); LoadLevel switches on and configures what the chosen asset uses. An asset
/// that does not fit the pool is a content error: it is reported naming the file, the field
/// and the index, and nothing of it is laid out.
class LevelSpawner : public Singleton<LevelSpawner> {
public:
    static constexpr const char* kName = "LevelSpawner";

    Ref<AllShotManager> ASM;
    Ref<LvlInfo> lvlInfo;
    bool isTutorial = false;
    /// Coins earned in the running level: one per serving.
    int TmpCoin = 0;
    Ref<Transform> foodsParent;
    /// Board rows of placeholders, row 0 (the exit row) first.
    std::vector<ListOfFoods> listOfFoods;
    Ref<Transform> buyersParent;
    /// Buyer lines; line i's children, in order, are its buyer placeholders.
    std::vector<Ref<Transform>> listOfBuyers;
    /// Board frames named "<rows>x<cells per row>".
    std::vector<Ref<Transform>> listOfBorders;
    /// Lift objects; the level's lift k uses entry k.
    std::vector<Ref<Transform>> listOfLifts;
    std::vector<LevelInfo> levelInfos;
    /// Its x scale follows the number of buyer lines.
    Ref<Transform> Languu;
    /// Colour of each food type.
    std::vector<Color> AllGameColors;
    /// On level 1, the units the tutorial pointer can point at.
    std::vector<Ref<Food>> TutorialFoods;

    /// Board positions used by the last LoadLevel, in row-major order (obstacles and lifts
    /// included); empty until then.
    std::vector<UsedCell> usedCells;
    /// Index into levelInfos of the asset laid out, or -1.
    int levelIndex = -1;

    /// Loads every asset under "LevelData/" (file-name order), then LoadLevel().
    void Init();
    /// Lays out the asset chosen for the saved level, once it has passed LevelFit against Pool().
    void LoadLevel();
    /// The pool this spawner was given, measured from its lists (the smallest row, line and
    /// lift count for all).
    PoolLimits Pool() const;
    /// AllGameColors[a]; ContentError for a type without a colour.
    Color GetColor(int a) const;
};
