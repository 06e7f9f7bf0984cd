// MainFixture.h: the real "Main" scene in a headless engine, with helpers to tap units and wait
// (the helpers that read the puzzle live in MainFixture.cpp).
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/main/ExtensionData.h"
#include "game/puzzle/LevelInfo.h"
#include "game/scenes/MainScene.h"
#include "platform/core/Scenes.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"

class Food;
class FoodsManager;
class GridManager;
class GridMap;

class MainTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Assets::SetRoot(TAPSERVE_SOURCE_DIR "/assets");
        // Scene tests play six small sample levels of their own, so the shipped set can change
        // without touching them (the shipped levels are proven by levelcheck and the driver tests).
        Assets::SetFolderOverride("LevelData", TAPSERVE_SOURCE_DIR "/tests/game/levels");
        RegisterMainScene();
    }
    void TearDown() override {
        Assets::SetFolderOverride("LevelData", "");
        if (!levelDir.empty()) std::filesystem::remove_all(levelDir);
        GameTest::TearDown();
    }

    /// A level asset in a few words: board rows (row 0 = exit row), buyer lines, lift contents.
    static LevelInfo Level(std::vector<std::string> rows, std::vector<std::string> lines,
                           std::vector<std::string> lifts = {}) {
        LevelInfo info;
        info.numberOfRows = static_cast<int>(rows.size());
        info.numberOnEachRow = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        info.StickManPositions = std::move(rows);
        info.numberOfBallPlacements = static_cast<int>(lines.size());
        info.BallPositions = std::move(lines);
        info.numberOfLifts = static_cast<int>(lifts.size());
        info.StickMansInsideLift = std::move(lifts);
        return info;
    }

    /// Serves "LevelData/" from a fresh folder holding these assets (file texts), in order.
    void UseLevelTexts(const std::vector<std::string>& texts) {
        if (levelDir.empty()) levelDir = saveDir + "/levels";
        std::filesystem::remove_all(levelDir);
        std::filesystem::create_directories(levelDir);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "level_%02zu.json", i + 1);
            std::ofstream(levelDir + "/" + name) << texts[i];
        }
        Assets::SetFolderOverride("LevelData", levelDir);
    }
    void UseLevels(const std::vector<LevelInfo>& levels) {
        std::vector<std::string> texts;
        for (const LevelInfo& l : levels) texts.push_back(l.ToJson());
        UseLevelTexts(texts);
    }

    /// Loads "Main" for saved level `level` and runs until the board has found its neighbours
    /// and the lines their heads.
    void Load(int level, int settle = 4) {
        ExtensionData::Set(Data::Level, level);
        Scenes::Load("Main");
        Frames(settle);
    }

    /// The unit placeholder of board row r, column c (also after it became a unit).
    static Food* Unit(int r, int c);

    /// Screen point of a unit's body, as the player would tap it: where it shows.
    static Vector3 ScreenOf(const Food* f);

    /// A real tap on the unit's body, seen in the next frame.
    void TapUnit(const Food* f);

    /// Runs frames until pred holds (checked after each frame); false after maxFrames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }

    static GridManager* GM();
    static FoodsManager* FM();
    static GridMap* CellOf(int r, int c);
    /// Units standing on the board, not committed to a table.
    static std::vector<Food*> BoardUnits();
    /// A table in play is free, as the board snapshot reads it.
    static bool AnyTableFree();
    /// Heads of the lines that nobody has taken yet, by food type.
    static std::vector<bool> WantedTypes();

    /// A simple player: whenever no search runs and a table is free, taps a unit that is marked
    /// as able to leave, preferring one whose type a line is about to want. Returns whether the
    /// game left Playing within maxFrames.
    bool PlayToEnd(int maxFrames);

    /// A hash of everything the puzzle's state is made of, in creation order. Without
    /// `itemFlights` the places of the items in flight are left out: they are looks only.
    static std::uint64_t StateHash(bool itemFlights = true);

    std::string levelDir;
};
