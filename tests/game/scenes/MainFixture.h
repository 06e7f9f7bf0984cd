// MainFixture.h: the real "Main" scene in a headless engine, with helpers to tap units and wait.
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
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodsManager.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TableGrid.h"
#include "game/puzzle/TapInput.h"
#include "game/scenes/MainScene.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Assets.h"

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
    static Food* Unit(int r, int c) {
        Transform* t = A::LS()->listOfFoods.at(r).rowOfFoods.at(c).Get();
        return t ? t->GetSceneObject()->Get<Food>() : nullptr;
    }

    /// Screen point of a unit's body, as the player would tap it: where it shows.
    static Vector3 ScreenOf(const Food* f) {
        if (std::optional<Vector3> p = Board::TapPoint(f)) return *p;
        ADD_FAILURE() << f->GetSceneObject()->Name() << " cannot be tapped anywhere";
        return Vector3::Zero();
    }

    /// A real tap on the unit's body, seen in the next frame.
    void TapUnit(const Food* f) {
        Vector3 s = ScreenOf(f);
        backend.QueueTap(s.x, s.y);
        Frames(1);
    }

    /// Runs frames until pred holds (checked after each frame); false after maxFrames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }

    static GridManager* GM() { return GridManager::Instance(); }
    static FoodsManager* FM() { return FoodsManager::Instance(); }
    static GridMap* CellOf(int r, int c) { return Board::CellAt(r, c); }
    static float OutlineWidth(const Food* f) {
        return f->AllSkinnedMeshes.at(0)->Get<Outline>()->OutlineWidth();
    }
    /// Units standing on the board, not committed to a table.
    static std::vector<Food*> BoardUnits() {
        std::vector<Food*> out;
        for (Food* f : Objects::FindAll<Food>())
            if (f->MyGrid && !f->targetTable && f->foodType >= 0) out.push_back(f);
        return out;
    }
    /// Heads of the lines that nobody has taken yet, by food type.
    static std::vector<bool> WantedTypes() {
        std::vector<bool> want(16);
        for (const Ref<BuyerManager>& m : AllShotManager::Instance()->AllBuyersManagers)
            for (std::size_t i = 0; m && i < m->AllBuyers.size() && i < 3; ++i)
                if (Buyer* b = m->AllBuyers[i].Get();
                    b && !b->ImDoned && b->EatType >= 0 && b->EatType < 16)
                    want[static_cast<std::size_t>(b->EatType)] = true;
        return want;
    }

    /// A simple player: whenever no search runs and a table is free, taps a unit that is marked
    /// as able to leave, preferring one whose type a line is about to want. Returns whether the
    /// game left Playing within maxFrames.
    bool PlayToEnd(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!A::IsPlaying() && !A::IsStarting()) return true;
            if (!GM()->Finding() && !GM()->HaveEmptyTable()) {
                std::vector<bool> want = WantedTypes();
                Food* pick = nullptr;
                for (Food* f : BoardUnits()) {
                    if (OutlineWidth(f) < 1.0f) continue;
                    if (!pick || (want[static_cast<std::size_t>(f->foodType)] &&
                                  !want[static_cast<std::size_t>(pick->foodType)]))
                        pick = f;
                }
                if (pick) {
                    TapUnit(pick);
                    continue;
                }
            }
            Frames(1);
        }
        return !A::IsPlaying();
    }

    /// A hash of everything the puzzle's state is made of, in creation order. Without
    /// `itemFlights` the places of the items in flight are left out: they are looks only.
    static std::uint64_t StateHash(bool itemFlights = true) {
        const BoardSnapshot s = BoardSnapshot::Read();
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&](const void* p, std::size_t n) {
            const unsigned char* b = static_cast<const unsigned char*>(p);
            for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
        };
        auto mixv = [&](const Vector3& v) { mix(&v, sizeof v); };
        auto mixi = [&](int v) { mix(&v, sizeof v); };
        mixi(static_cast<int>(s.state));
        mixi(s.coins);
        for (const BoardSnapshot::Unit& u : s.units) {
            mixv(u.position);
            mix(&u.rotation, sizeof u.rotation);
            mixi(u.items * 64 + u.buyers * 8 + u.waitingForItem * 4 + u.arrived * 2 + u.done);
            mixi(u.roadLength);
        }
        for (const BoardSnapshot::Buyer& b : s.buyers) {
            mixv(b.position);
            mixi(b.served);
            if (b.item && itemFlights) mixv(*b.item);
        }
        for (const BoardSnapshot::Table& t : s.tables) mixi(t.free);
        mixi(s.searching);
        mix(&s.loseTimer, sizeof s.loseTimer);
        mix(&s.serveDelay, sizeof s.serveDelay);
        mixi(static_cast<int>(s.ready.size()));
        return h;
    }

    std::string levelDir;
};
