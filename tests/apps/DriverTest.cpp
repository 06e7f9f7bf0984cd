// The headless driver end to end: shipped levels won through the real game, reproducible dumps,
// and the exit statuses of bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "apps/driver/Autoplay.h"
#include "apps/driver/Driver.h"
#include "apps/driver/LevelCheck.h"
#include "apps/driver/LevelPlaythrough.h"
#include "apps/driver/Replay.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/Statics.h"
#include "game/puzzle/LevelInfo.h"
#include "game/puzzle/Rules.h"
#include "game/scenes/MainScene.h"
#include "game/solver/Solver.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessSession.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/engine/Engine.h"

namespace fs = std::filesystem;

namespace {

// Plays the game through RunHeadless and judges each run by its exit status, its JSON dump, its
// messages on stderr and the files it leaves. SetUp gives each test an empty temporary folder;
// Write puts scripts, levels and saved data there, Args points a run's save folder into it, and
// Read fetches the results. Runs given the same name in Args share a save folder, so tests that
// need a fresh start pass different names. A few tests go below RunHeadless, to the replay, the
// session or the autoplayer.
class DriverTest : public ::testing::Test {
protected:
    // The process id and the test name keep tests running at the same time out of each other's
    // folders. Removing the folder first clears what an interrupted run with the same id may have
    // left.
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
    // Creates parent folders, so a name may hold a path such as levels/level_01.json. The stream
    // is a temporary that closes at the end of its statement, so the text is on file before the
    // path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    // A file that can't be opened gives an empty string, so a later search for expected text fails
    // with a message instead of an exception.
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Names the save folder without creating it. One test relies on this to show that nothing was
    // played, and another creates the folder itself to lock it.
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
    // Without this, an empty file list would let the loop pass with nothing checked.
    ASSERT_GE(files.size(), 1u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        LevelInfo info = LevelInfo::Parse(Read(files[i]), files[i]);
        // Files count from 0 and levels from 1, so the list has to come in level order. The same
        // number goes to the solver's table rule and to the replay, because a plan made for a
        // different number of tables might not win.
        const int level = static_cast<int>(i) + 1;
        SolveResult r = Solve(ModelLevel::FromLevel(info, Rules::TablesAtLevel(level)));
        ASSERT_TRUE(r.solved) << files[i];
        // An empty string means the taps won in the game; other text says what went wrong.
        EXPECT_EQ(ReplayInGame(files[i], level, r.taps), "") << files[i];
    }
}

TEST_F(DriverTest, SameInputGivesTheSameDumpByteForByte) {
    // Both runs use this one script, so the second overwrites mid.json. The end dumps have their
    // own names and are the ones compared.
    std::string script = Write("play.txt",
                               "# two taps, then let the board settle\n"
                               "until Playing 10\ntap 0 0\nwait 200\ntap 0 1\nwait 400\ndump " +
                                   (dir / "mid.json").string() + "\nwait 300\n");
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        // A shared save folder would let the second run start from what the first one saved, and
        // the dumps could then differ.
        DriverArgs a = Args("save" + std::to_string(run));
        a.scriptPath = script;
        a.dumpStatePath = (dir / ("end" + std::to_string(run) + ".json")).string();
        ASSERT_EQ(RunHeadless(a), kExitOk);
        dumps[run] = Read(a.dumpStatePath);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    // Two missing dumps would both read as empty and compare equal, so this proves there was a
    // real one.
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
    // The run starts at level 1, and the win moves the saved level on to 2.
    EXPECT_NE(d.find("\"Level\": 2"), std::string::npos) << d;
    // What the level would have sounded like, as [frame, effect], in the order asked for.
    const nlohmann::json sounds = nlohmann::json::parse(d)["sounds"];
    ASSERT_FALSE(sounds.empty()) << d;
    EXPECT_EQ(sounds.front()[1], "TapAccepted");
    bool won = false;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        won = won || sounds[i][1] == "Won";
        if (i > 0) {
            // Equal frames are fine, since one frame can ask for several effects.
            EXPECT_LE(sounds[i - 1][0], sounds[i][0]);
        }
    }
    EXPECT_TRUE(won) << sounds;
}

TEST_F(DriverTest, TheDumpSaysWhereUnitsShowOnTheSurfaceAskedAndATapThereSendsThem) {
    // First run: where the units show at 360x640. Second run, the same from a fresh save: a
    // tap at an exit-row unit's badge, in the dump's pixels, sends it to a table.
    auto run = [&](const std::string& name, const std::string& steps) {
        // Each name has its own save folder, script and dump. Both runs wait the same 5 frames
        // after play starts, so the positions measured in the first hold for the second.
        DriverArgs a = Args(name);
        a.level = 6;
        a.width = 360;
        a.height = 640;
        a.scriptPath = Write(name + ".txt", "until Playing 600\nwait 5\n" + steps + "dump " +
                                                (dir / (name + ".json")).string() + "\n");
        // ASSERT can't be used here: it returns without a value, which doesn't compile in a lambda
        // that returns one.
        EXPECT_EQ(RunHeadless(a), kExitOk);
        return nlohmann::json::parse(Read((dir / (name + ".json")).string()));
    };
    const nlohmann::json seen = run("seen", "");
    EXPECT_EQ(seen["screen"], nlohmann::json::parse(R"({"width": 360, "height": 640})"));
    // A cell holding a number is a unit and adds 1, while an empty cell is null and adds 0. The
    // total must match the separate list of units.
    int onBoard = 0;
    for (const auto& row : seen["board"])
        for (const auto& cell : row) onBoard += cell.is_number();
    ASSERT_EQ(int(seen["units"].size()), onBoard);
    const nlohmann::json* exitUnit = nullptr;
    for (const auto& u : seen["units"]) {
        // The cell reads as left, top, width and height, so left plus width must stay within 360
        // and top plus height within 640.
        const auto& c = u["cell"];
        EXPECT_GE(c[0].get<double>(), 0);
        EXPECT_GE(c[1].get<double>(), 0);
        EXPECT_LE(c[0].get<double>() + c[2].get<double>(), 360);
        EXPECT_LE(c[1].get<double>() + c[3].get<double>(), 640);
        // Row 0 is the exit row, and the first unit found there is kept. The pointer stays valid
        // because seen is const and outlives it.
        if (u["row"] == 0 && !exitUnit) exitUnit = &u;
    }
    ASSERT_TRUE(exitUnit);
    const auto& badge = (*exitUnit)["badge"];
    // The badge position goes into the script with no conversion, which is the point of the test:
    // dump pixels and tap pixels are the same. std::to_string writes plain decimals, 12.5 as
    // 12.500000, so no exponent reaches the parser.
    const nlohmann::json tapped =
        run("tapped", "tap-screen " + std::to_string(badge[0].get<double>()) + " " +
                          std::to_string(badge[1].get<double>()) + "\nwait 2\n");
    // The cell turning null two frames after the tap shows that the unit has left it.
    EXPECT_TRUE(tapped["board"][0][(*exitUnit)["column"].get<int>()].is_null())
        << "the unit did not leave its cell";
}

TEST_F(DriverTest, RunsBootThroughTheLoadingSceneAndDumpsTheLevelEvents) {
    std::string script =
        Write("boot.txt", "wait 1\ndump " + (dir / "boot.json").string() +
                              "\nuntil Playing 60\ndump " + (dir / "play.json").string() + "\n");
    // One frame in, the first dump must still catch the loading scene with no events; the second
    // is taken once play has begun.
    DriverArgs a = Args("save");
    a.scriptPath = script;
    ASSERT_EQ(RunHeadless(a), kExitOk);
    nlohmann::json boot = nlohmann::json::parse(Read((dir / "boot.json").string()));
    nlohmann::json play = nlohmann::json::parse(Read((dir / "play.json").string()));
    EXPECT_EQ(boot["scene"], "Loading");
    EXPECT_EQ(boot["events"], nlohmann::json::array());
    EXPECT_EQ(play["scene"], "Main");
    EXPECT_EQ(play["events"],
              nlohmann::json::parse(R"([["started", 0], ["completed", 0], ["started", 1]])"));
    // The journal in the save folder holds the same three events.
    std::istringstream journal(Read((dir / "save" / "events.jsonl").string()));
    // Each journal line is a JSON object of its own, compared with the dump's event at the same
    // place. A fourth line would be compared with null, because indexing a non-const JSON array
    // past its end adds null, and so it would fail.
    std::string line;
    int lines = 0;
    while (std::getline(journal, line)) {
        nlohmann::json e = nlohmann::json::parse(line);
        EXPECT_EQ(nlohmann::json::array({e["kind"], e["level"]}), play["events"][lines]);
        ++lines;
    }
    // The loop alone would also pass on an empty or short journal.
    EXPECT_EQ(lines, 3);
}

TEST_F(DriverTest, AutoplayGoesOnLevelAfterLevel) {
    // Two of the late levels back to back: the second is planned and played after the reload.
    DriverArgs a = Args("save");
    a.autoplay = true;
    // Starting at 20, a saved level of 22 at the end means that both 20 and 21 were won within the
    // frame limit.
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
    HeadlessSession::Options options;
    // Sends the game's own level folder to the temporary one, so loading level 1 finds the file
    // written above.
    options.folderOverrides = {{LevelInfo::kFolder, (dir / "levels").string()}};
    options.resetStatics = ResetStatics;
    HeadlessSession session(options);
    HeadlessBackend& backend = session.Backend();
    RegisterMainScene();
    Scenes::Load("Main");
    // The row is "0123", so each column number is also the type of the unit there. The plan sends
    // types 0, 1 and 2 and leaves 3 on the board, though the line starts with 333.
    Autoplay player({{0, 0}, {0, 1}, {0, 2}});
    bool replayed = false;
    // The limit of 3600 frames turns a replay that doesn't come into a failed test instead of an
    // endless loop.
    for (long f = 0; f < 60 * 60 && !replayed; ++f) {
        // The tap is queued before RunFrame so that the coming frame can act on it.
        if (auto tap = player.Step()) backend.QueueTap(tap->x, tap->y);
        Engine::RunFrame();
        // Both conditions are needed: the state is also Playing before the loss, and the loss is
        // counted before the level has started again.
        replayed = player.Lost() == 1 && GameController::State() == GameState::Playing;
    }
    EXPECT_EQ(player.Problem(), "");
    EXPECT_TRUE(replayed) << "lost " << player.Lost() << ", state "
                          << static_cast<int>(GameController::State());
    // The replay must start the score from zero, with nothing kept from the lost try.
    EXPECT_EQ(ExtensionData::Get<float>(Data::Score), 0.0f);
}

TEST_F(DriverTest, ButtonPressesTheShowingButtonOfItsTypeThroughThePointer) {
    // Pause, open the settings over the pause, close them, resume: each press is a tap at the
    // button's centre, and each dump shows the state it led to.
    std::string script = "until Playing 10\nbutton Pause\nwait 1\ndump " +
                         (dir / "paused.json").string() + "\nbutton Settings\ndump " +
                         (dir / "settings.json").string() + "\nbutton Done\ndump " +
                         (dir / "done.json").string() + "\nbutton Resume\nwait 1\n";
    // The script doesn't stop at a wrong state by itself; the dumps between the presses show which
    // step went astray.
    DriverArgs a = Args("save");
    a.scriptPath = Write("buttons.txt", script);
    a.dumpStatePath = (dir / "end.json").string();
    ASSERT_EQ(RunHeadless(a), kExitOk);
    // The first entry spells out std::pair so the type of the list can be deduced, and the others
    // convert to it. Closing the settings must lead back to Pause, not straight to Playing.
    for (auto [file, state] : {std::pair{"paused.json", "Pause"},
                               {"settings.json", "Settings"},
                               {"done.json", "Pause"},
                               {"end.json", "Playing"}})
        EXPECT_NE(Read((dir / file).string()).find(std::string("\"state\": \"") + state + "\""),
                  std::string::npos)
            << file;
}

TEST_F(DriverTest, HintTapsTheHintedUnitAndFailsWithItsLineWhenNoWinIsLeft) {
    // Three tables and a line that wants type 3 first: the hint serves the head first and the
    // level is won; sending 0, 1 and 2 out first leaves no winning tap.
    Write("levels/level_01.json",
          R"({"levelNumber":1,"numberOfRows":1,"numberOnEachRow":4,"StickManPositions":["0123"],)"
          R"("numberOfBallPlacements":1,"BallPositions":["333000111222"],"numberOfLifts":0,)"
          R"("StickMansInsideLift":[],"cameraDistance":10})");
    {
        DriverArgs a = Args("won");
        a.levelsDir = (dir / "levels").string();
        // Twelve buyers at three to a unit need all four units, hence four hints, each tapping one
        // unit.
        a.scriptPath = Write("hints.txt",
                             "until Playing 10\nhint\nhint\nhint\nhint\n"
                             "until LevelCompleted 1200\n");
        EXPECT_EQ(RunHeadless(a), kExitOk);
    }
    {
        DriverArgs a = Args("jammed");
        a.levelsDir = (dir / "levels").string();
        a.scriptPath = Write("jam.txt", "until Playing 10\ntap 0 0\ntap 0 1\ntap 0 2\nhint\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunHeadless(a), kExitScriptFailed);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("line 5: no winning tap from here"),
                  std::string::npos);
    }
}

TEST_F(DriverTest, BadInputGivesItsExitStatus) {
    {
        DriverArgs a = Args("s1");
        // The first line is valid, so a driver that ran lines as it read them would play 3 frames
        // before finding the bad one.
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
        // This script parses well and fails while running, because the game isn't over within 30
        // frames. That is why the status differs from the two cases above.
        a.scriptPath = Write("until.txt", "until GameOver 30\n");
        EXPECT_EQ(RunHeadless(a), kExitScriptFailed);
    }
    {
        DriverArgs a = Args("s4");
        a.scriptPath = Write("button.txt", "wait 2\nbutton Replay\n");
        EXPECT_EQ(RunHeadless(a), kExitScriptFailed) << "no Replay button shows during play";
    }
    {
        // A level whose row is shorter than its width is a content error.
        DriverArgs a = Args("s5");
        // The width is 3, but the row "01" has two cells.
        Write("levels/level_01.json",
              R"({"levelNumber":1,"numberOfRows":1,"numberOnEachRow":3,"StickManPositions":["01"],)"
              R"("numberOfBallPlacements":1,"BallPositions":["000111"],"numberOfLifts":0,)"
              R"("StickMansInsideLift":[],"cameraDistance":10})");
        a.levelsDir = (dir / "levels").string();
        a.frames = 30;
        EXPECT_EQ(RunHeadless(a), kExitContentError);
    }
}

// A board of 2147483647 x 2147483647 that fails its layout at the first row.
const char* kHugeLevel =
    R"({"levelNumber":1,"numberOfRows":2147483647,"numberOnEachRow":2147483647,)"
    R"("StickManPositions":["0"],"numberOfBallPlacements":1,"BallPositions":["000"],)"
    R"("numberOfLifts":0,"StickMansInsideLift":[],"cameraDistance":10})";

TEST_F(DriverTest, ALevelThatFailsItsLayoutIsAContentErrorAndDumpsNoBoard) {
    const std::string shortRow =
        Read(std::string(TAPSERVE_SOURCE_DIR) + "/tests/apps/broken_levels/short_row.json");
    struct Case {
        const char* name;
        std::string level;
        bool autoplay;
    };
    // One case plans the level with autoplay and the other just runs frames, so the layout error
    // is met both ways.
    const Case cases[] = {{"short_row", shortRow, true}, {"huge", kHugeLevel, false}};
    for (const Case& c : cases) {
        DriverArgs a = Args(std::string("save-") + c.name);
        Write(std::string("levels-") + c.name + "/level_01.json", c.level);
        a.levelsDir = (dir / (std::string("levels-") + c.name)).string();
        a.autoplay = c.autoplay;
        a.frames = 20;
        a.dumpStatePath = (dir / (std::string(c.name) + ".json")).string();
        EXPECT_EQ(RunHeadless(a), kExitContentError) << c.name;
        std::string d = Read(a.dumpStatePath);
        // The dump is still written after a content error, with an empty board and no asset name,
        // so a reader of the dump finds no half-built level.
        EXPECT_NE(d.find("\"board\": []"), std::string::npos) << c.name << ": " << d.substr(0, 300);
        EXPECT_NE(d.find("\"asset\": null"), std::string::npos) << c.name;
    }
}

TEST_F(DriverTest, CountersStopAtTheIntMaximum) {
    // A win at the last level there is keeps it; coins banked near the maximum stop there.
    struct Case {
        const char* saved;
        std::optional<int> level;
        long frames;
        const char* expect;
    };
    // In the first case the level is already at the int maximum, where adding 1 for the win would
    // overflow. In the second the coins start 7 below it, at 2147483640, so a gain of 7 or more
    // must end exactly at 2147483647.
    const Case cases[] = {
        {R"({"version":1,"values":{}})", 2147483647, 0, "\"Level\": 2147483647"},
        {R"({"version":1,"values":{"Coin":{"int":2147483640}}})", std::nullopt, 2500,
         "\"Coin\": 2147483647"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string save = "save" + std::to_string(n++);
        // This is the folder Args names for the same save, so the run starts from these values.
        Write(save + "/prefs.json", c.saved);
        DriverArgs a = Args(save);
        a.autoplay = true;
        a.level = c.level;
        // 0 stands for leaving the driver's own frame limit in place.
        if (c.frames) a.frames = c.frames;
        a.dumpStatePath = (dir / (save + ".json")).string();
        EXPECT_EQ(RunHeadless(a), kExitOk) << c.expect;
        EXPECT_NE(Read(a.dumpStatePath).find(c.expect), std::string::npos)
            << Read(a.dumpStatePath).substr(0, 600);
    }
}

TEST_F(DriverTest, OnlyRegularFilesOfBoundedSizeAreReadAsScriptsOrLevels) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "huge");
    // Growing the two-byte file puts it one byte over the limit, the smallest size that must be
    // refused.
    fs::resize_file(Write("huge/level_01.json", "{}"), kMaxInputFileBytes + 1);
    // A link that points to itself can't be resolved, so opening it or asking for its type gives
    // an error.
    fs::create_symlink(dir / "loop", dir / "loop");
    // The text is nothing but blank lines, which the script parser skips, so its size is the one
    // reason to refuse it.
    const std::string big = Write("big.txt", std::string(kMaxInputFileBytes + 1, '\n'));
    struct Case {
        std::string script;
        std::string levels;
    };
    // Each entry sets one of the two paths, so a refusal can be traced to it. /dev/zero has no
    // end, so a reader that waited for one would not return.
    const Case cases[] = {
        {fifo, ""},  // would block forever waiting for a writer
        {"/dev/zero", ""},
        {(dir / "folder").string(), ""},
        {big, ""},
        {(dir / "loop").string(), ""},
        {"", (dir / "loop").string()},
        {"", (dir / "empty").string()},
        {"", (dir / "huge").string()},
    };
    for (const Case& c : cases) {
        DriverArgs a = Args("save");
        a.scriptPath = c.script;
        a.levelsDir = c.levels;
        EXPECT_EQ(RunHeadless(a), kExitBadInput) << c.script << c.levels;
    }
}

TEST_F(DriverTest, AnUntilCutShortByTheFrameLimitFails) {
    DriverArgs a = Args("save");
    a.scriptPath = Write("until.txt", "until LevelCompleted 100000\n");
    // The run stops at frame 50, long before the until's own limit of 100000. Stopping there must
    // count as a failed script and not as a normal end.
    a.frames = 50;
    EXPECT_EQ(RunHeadless(a), kExitScriptFailed);
}

TEST_F(DriverTest, DumpsNeverWriteThroughAPlantedLinkAndLeaveNoTempFiles) {
    const std::string victim = Write("victim.txt", "precious");
    const std::string out = (dir / "out" / "end.json").string();
    fs::create_directories(dir / "out");
    // A dump that opened end.json.tmp by that plain name would follow the link and overwrite
    // victim.txt.
    fs::create_symlink(victim, out + ".tmp");
    DriverArgs a = Args("save");
    a.frames = 5;
    a.dumpStatePath = out;
    EXPECT_EQ(RunHeadless(a), kExitOk);
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_NE(Read(out).find("\"frame\": 5"), std::string::npos);

    // A dump onto a folder fails, and leaves nothing beside it.
    fs::create_directories(dir / "busy" / "taken");
    // A file can't take the place of a folder, so the dump fails at its last step.
    a.dumpStatePath = (dir / "busy" / "taken").string();
    EXPECT_EQ(RunHeadless(a), kExitScriptFailed);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir / "busy")) left.push_back(e.path().filename());
    // Nothing but the folder itself may remain, so a failed dump has to remove any temporary file
    // it made beside it.
    EXPECT_EQ(left, std::vector<std::string>{"taken"});
}

TEST_F(DriverTest, OutputsOntoSpecialFilesAreRefusedBeforeTheRunAndLeftAlone) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO is tried as the target of --dump-state, of a dump line and of a shot line.
    const struct {
        const char* script;  // nullptr: --dump-state onto the FIFO
    } cases[] = {{nullptr}, {"dump "}, {"shot "}};
    for (const auto& c : cases) {
        DriverArgs a = Args("save");
        a.frames = 5;
        if (c.script)
            a.scriptPath = Write("s.txt", std::string(c.script) + fifo + "\n");
        else
            a.dumpStatePath = fifo;
        EXPECT_EQ(RunHeadless(a), kExitScriptFailed) << (c.script ? c.script : "--dump-state");
        // Moving a finished file over the target would have replaced the FIFO with a regular file.
        EXPECT_TRUE(fs::is_fifo(fifo));
        // The save folder would be there if the game had started, and the loop uses the same one
        // throughout, so its absence covers the earlier cases too.
        EXPECT_FALSE(fs::exists(dir / "save")) << "nothing was played";
    }
}

TEST_F(DriverTest, MessagesNameTheFilesTheUserGaveOnce) {
    // A run-time script failure names the script like a parse error does.
    DriverArgs a = Args("save");
    // Both lines are valid to the parser; the tap fails later, when no unit is found at that place
    // on the board.
    a.scriptPath = Write("play.txt", "wait 2\ntap 6 6\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunHeadless(a), kExitScriptFailed);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(a.scriptPath + ": line 2: no unit stands at row 6, column 6"),
              std::string::npos)
        << err;

    // A level error names the file in the user's folder, once, though every retry reloads it.
    DriverArgs b = Args("save2");
    Write("mine/level_01.json", kHugeLevel);
    b.levelsDir = (dir / "mine").string();
    b.frames = 30;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunHeadless(b), kExitContentError);
    err = ::testing::internal::GetCapturedStderr();
    const std::string named = (dir / "mine" / "level_01.json").string() + ": field";
    EXPECT_NE(err.find(named), std::string::npos) << err;
    // The first and last match being the same means the text occurs once. Both searches would also
    // agree if it were missing, which is why the check above comes first.
    EXPECT_EQ(err.find(named), err.rfind(named)) << err;
    // The game's internal folder name must not show, since the user gave a different folder.
    EXPECT_EQ(err.find("LevelData/"), std::string::npos) << err;
}

TEST(FuzzCorpus, EveryLevelTextPlaysThroughTheDriverWithoutAFault) {
    // The play fuzzer's seeds (and what it found) through the same load-plan-play path.
    Log::SetEcho(false);
    std::vector<std::string> files =
        LevelFilesIn(std::string(TAPSERVE_SOURCE_DIR) + "/tests/apps/broken_levels");
    for (const std::string& f :
         LevelFilesIn(std::string(TAPSERVE_SOURCE_DIR) + "/fuzz/corpus/play"))
        files.push_back(f);
    // Guards against a wrong path, which would leave too few files for the test to mean much.
    ASSERT_GE(files.size(), 20u);
    for (const std::string& f : files) {
        // Binary mode passes the bytes on unchanged, as the corpus may hold text that is not well
        // formed.
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        int status = PlayLevelText(text.str(), 300);
        // A level may play or be refused for its content; a different status fails the test.
        EXPECT_TRUE(status == kExitOk || status == kExitContentError) << f << ": " << status;
    }
    // This test has no fixture to restore the echo, so it does so itself.
    Log::SetEcho(true);
}

TEST_F(DriverTest, ARunThatCannotSaveExitsWithItsOwnStatus) {
    DriverArgs a = Args("save");
    a.levelsDir = kShipped;
    a.level = 17;  // a change of the saved data at start (no other test saves 17)
    a.frames = 5;
    // Args only names the folder, and the lock is taken before a run could have created it.
    fs::create_directories(a.saveDir);
    HeadlessBackend other;  // another copy of the game holding the save folder
    std::string error;
    auto lock = other.Files().LockFolder(a.saveDir, error);
    ASSERT_TRUE(lock) << error;
    // The run can't get the folder while the other backend holds it, and this has a status apart
    // from script and content errors.
    EXPECT_EQ(RunHeadless(a), kExitSaveFailed);
    // Once the lock is released the same arguments succeed, which shows that the lock was the
    // cause.
    lock.reset();
    EXPECT_EQ(RunHeadless(a), kExitOk);
}

}  // namespace

namespace {

TEST_F(DriverTest, PicturesWithoutAnOffscreenRendererAreRefusedUpFront) {
    // No picture maker is set here, so the script's shot line alone makes the run impossible, and
    // it is refused before the first wait.
    DriverArgs a = Args("save");
    a.scriptPath = Write("shot.txt", "wait 5\nshot " + (dir / "a.png").string() + "\n");
    EXPECT_EQ(RunHeadless(a), kExitBadInput);
    // Clearing the script leaves --screenshot as the one request for a picture.
    a.scriptPath.clear();
    a.screenshotPath = (dir / "b.png").string();
    a.frames = 5;
    // A maker that returns null and gives a reason must be refused in the same way as having none.
    a.pictures = [](std::string& why) -> std::unique_ptr<FrameRenderer> {
        why = "no GL here";
        return nullptr;
    };
    EXPECT_EQ(RunHeadless(a), kExitBadInput);
    EXPECT_FALSE(fs::exists(dir / "a.png"));
    EXPECT_FALSE(fs::exists(dir / "b.png"));
}

}  // namespace
