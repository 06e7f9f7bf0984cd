// The headless driver end to end: shipped levels won through the real game, reproducible dumps,
// and the exit statuses of bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/driver/Autoplay.h"
#include "apps/driver/Driver.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/Replay.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/puzzle/LevelInfo.h"
#include "game/scenes/MainScene.h"
#include "game/solver/LevelChecks.h"
#include "game/solver/Solver.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Assets.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        dir = fs::temp_directory_path() /
              ("tapserve-driver-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        Log::SetEcho(true);
    }
    std::string Write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    DriverArgs Args(const std::string& save) {
        DriverArgs a;
        a.headless = true;
        a.saveDir = (dir / save).string();
        return a;
    }
    fs::path dir;
};

const std::string kShipped = std::string(TAPSERVE_SOURCE_DIR) + "/assets/LevelData";

TEST_F(DriverTest, EveryShippedLevelsSolutionWinsInTheGame) {
    std::vector<std::string> files = LevelFilesIn(kShipped);
    ASSERT_GE(files.size(), 1u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        LevelInfo info = LevelInfo::Parse(Read(files[i]), files[i]);
        const int level = static_cast<int>(i) + 1;
        SolveResult r = Solve(ModelLevel::FromLevel(info, TablesAtLevel(level, 3)));
        ASSERT_TRUE(r.solved) << files[i];
        EXPECT_EQ(ReplayInGame(files[i], level, r.taps), "") << files[i];
    }
}

TEST_F(DriverTest, SameInputGivesTheSameDumpByteForByte) {
    std::string script = Write("play.txt",
                               "# two taps, then let the board settle\n"
                               "until Playing 10\ntap 0 0\nwait 200\ntap 0 1\nwait 400\ndump " +
                                   (dir / "mid.json").string() + "\nwait 300\n");
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        DriverArgs a = Args("save" + std::to_string(run));
        a.scriptPath = script;
        a.dumpStatePath = (dir / ("end" + std::to_string(run) + ".json")).string();
        ASSERT_EQ(RunHeadless(a), kExitOk);
        dumps[run] = Read(a.dumpStatePath);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_NE(dumps[0].find("\"state\": \"Playing\""), std::string::npos) << dumps[0];
    EXPECT_NE(Read((dir / "mid.json").string()).find("\"asset\": \"level_01.json\""),
              std::string::npos);
}

TEST_F(DriverTest, AutoplayWinsTheFirstLevelAndSavesTheNext) {
    DriverArgs a = Args("save");
    a.autoplay = true;
    a.dumpStatePath = (dir / "end.json").string();
    ASSERT_EQ(RunHeadless(a), kExitOk);
    std::string d = Read(a.dumpStatePath);
    EXPECT_NE(d.find("\"state\": \"LevelCompleted\""), std::string::npos) << d;
    EXPECT_NE(d.find("\"Level\": 2"), std::string::npos) << d;
}

TEST_F(DriverTest, AutoplayGoesOnLevelAfterLevel) {
    // Two of the late levels back to back: the second is planned and played after the reload.
    DriverArgs a = Args("save");
    a.autoplay = true;
    a.level = 20;
    a.frames = 48000;
    a.dumpStatePath = (dir / "end.json").string();
    ASSERT_EQ(RunHeadless(a), kExitOk);
    std::string d = Read(a.dumpStatePath);
    EXPECT_NE(d.find("\"Level\": 22"), std::string::npos) << d.substr(0, 600);
}

TEST_F(DriverTest, AfterALossAutoplayPressesReplayThroughThePointer) {
    // Three tables and a line that wants type 3 first: sending 0, 1 and 2 out first jams it.
    Write("levels/level_01.json",
          R"({"levelNumber":1,"numberOfRows":1,"numberOnEachRow":4,"StickManPositions":["0123"],)"
          R"("numberOfBallPlacements":1,"BallPositions":["333000111222"],"numberOfLifts":0,)"
          R"("StickMansInsideLift":[],"cameraDistance":10})");
    HeadlessBackend backend;
    Engine::Reset();
    Engine::Use(&backend);
    Assets::SetFolderOverride("LevelData", (dir / "levels").string());
    Prefs::Open((dir / "save").string());
    GameController::_state = GameState::Starting;
    RegisterMainScene();
    SceneManager::LoadScene("Main");
    Autoplay player({{0, 0}, {0, 1}, {0, 2}});
    bool replayed = false;
    for (long f = 0; f < 60 * 60 && !replayed; ++f) {
        if (auto tap = player.Step()) backend.QueueTap(tap->x, tap->y);
        Engine::RunFrame();
        replayed = player.Lost() == 1 && GameController::State() == GameState::Playing;
    }
    EXPECT_EQ(player.Problem(), "");
    EXPECT_TRUE(replayed) << "lost " << player.Lost() << ", state "
                          << static_cast<int>(GameController::State());
    EXPECT_EQ(ExtensionData::Get<float>(Data::Score), 0.0f);
    Engine::Reset();
    Engine::Use(nullptr);
    Prefs::Close();
    Assets::SetFolderOverride("LevelData", "");
}

TEST_F(DriverTest, BadInputGivesItsExitStatus) {
    {
        DriverArgs a = Args("s1");
        a.scriptPath = Write("bad.txt", "wait 3\nfly away\n");
        EXPECT_EQ(RunHeadless(a), kExitBadInput) << "a bad script line runs nothing";
    }
    {
        DriverArgs a = Args("s2");
        a.scriptPath = (dir / "missing.txt").string();
        EXPECT_EQ(RunHeadless(a), kExitBadInput);
    }
    {
        DriverArgs a = Args("s3");
        a.scriptPath = Write("until.txt", "until GameOver 30\n");
        EXPECT_EQ(RunHeadless(a), kExitScriptFailed);
    }
    {
        DriverArgs a = Args("s4");
        a.scriptPath = Write("button.txt", "wait 2\nbutton Replay\n");
        EXPECT_EQ(RunHeadless(a), kExitScriptFailed) << "no typed buttons yet";
    }
    {
        // A level whose row is shorter than its width is a content error.
        DriverArgs a = Args("s5");
        Write("levels/level_01.json",
              R"({"levelNumber":1,"numberOfRows":1,"numberOnEachRow":3,"StickManPositions":["01"],)"
              R"("numberOfBallPlacements":1,"BallPositions":["000111"],"numberOfLifts":0,)"
              R"("StickMansInsideLift":[],"cameraDistance":10})");
        a.levelsDir = (dir / "levels").string();
        a.frames = 30;
        EXPECT_EQ(RunHeadless(a), kExitContentError);
    }
}

TEST_F(DriverTest, ARunThatCannotSaveExitsWithItsOwnStatus) {
    DriverArgs a = Args("save");
    a.levelsDir = kShipped;
    a.level = 17;  // a change of the saved data at start (no other test saves 17)
    a.frames = 5;
    fs::create_directories(a.saveDir);
    HeadlessBackend other;  // another copy of the game holding the save folder
    std::string error;
    auto lock = other.Files().LockFolder(a.saveDir, error);
    ASSERT_TRUE(lock) << error;
    EXPECT_EQ(RunHeadless(a), kExitSaveFailed);
    lock.reset();
    EXPECT_EQ(RunHeadless(a), kExitOk);
}

}  // namespace
