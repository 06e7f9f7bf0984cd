// Both tools as a user runs them: exit statuses, help, messages, and levelcheck's workers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// What one run of a tool left behind. A status of -1 means there was no normal exit, which no real
// exit status can be confused with, as those run from 0 to 255.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built programs through the shell inside a folder made for each test. Tests prepare
// files there, call Tool with relative paths, and compare the status and the two captured streams.
class ToolCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tapserve-tools-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs bin/<tool> with the arguments (already quoted where needed), in the temp folder.
    ToolRun Tool(const std::string& tool, const std::string& args) {
        // Changing into the folder first makes relative arguments and both output files land
        // there. The dummy audio driver lets SDL run on a machine without a sound device, and
        // input from /dev/null keeps a tool from waiting on the terminal.
        const std::string cmd = "cd '" + dir.string() + "' && SDL_AUDIODRIVER=dummy '" +
                                std::string(TAPSERVE_BINARY_DIR) + "/bin/" + tool + "' " + args +
                                " >out.txt 2>err.txt </dev/null";
        int raw = std::system(cmd.c_str());
        ToolRun r;
        // The raw value is a wait status and has to be decoded: an exit status of 2 arrives as 512
        // on Linux.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Every run overwrites the same two files, so their text is copied into the result before
        // another run can start.
        r.out = Read(dir / "out.txt");
        r.err = Read(dir / "err.txt");
        return r;
    }
    fs::path dir;
};

const std::string kSource = TAPSERVE_SOURCE_DIR;

TEST_F(ToolCommandLine, HelpListsEveryOptionCommandAndExitStatus) {
    struct Case {
        const char* tool;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"tapserve", {"--headless",     "--save-dir",
                      "--levels",       "--level",
                      "--script",       "--autoplay",
                      "--frames",       "--budget",
                      "--dump-state",   "--verbose",
                      "--help",         "wait F",
                      "tap R C",        "tap-screen X Y",
                      "button TYPE",    "until STATE [MAX]",
                      "dump FILE",      "quit",
                      "exit status",    "  3  ",
                      "hint",           "shot FILE",
                      "  4  ",          "button types: Pause",
                      "Replay",         "game states: Starting",
                      "LevelCompleted", "128+N"}},
        {"levelcheck", {"--json", "--stats", "-j N", "--budget", "--help", "exit status", "  2  "}},
    };
    for (const Case& c : cases)
        for (const char* flag : {"--help", "-h"}) {
            ToolRun r = Tool(c.tool, flag);
            EXPECT_EQ(r.status, 0) << c.tool << " " << flag;
            for (const std::string& w : c.words)
                EXPECT_NE(r.out.find(w), std::string::npos) << c.tool << " " << flag << ": " << w;
        }
}

// The loading scene has no game state: `until Starting` waits for the game scene's, and a
// picture asked for before any frame draws one instead of failing.
TEST_F(ToolCommandLine, ScriptsCanStartWithUntilStartingOrAShot) {
    std::ofstream(dir / "until.txt") << "until Starting 600\ndump until.json\n";
    ToolRun r = Tool("tapserve", "--headless --save-dir s --script until.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string dump = Read(dir / "until.json");
    EXPECT_NE(dump.find("\"scene\": \"Main\""), std::string::npos) << dump.substr(0, 200);
    EXPECT_EQ(dump.find("\"frame\": 0,"), std::string::npos) << "waited for the game scene";

    std::ofstream(dir / "shot.txt") << "shot first.png\nwait 2\n";
    r = Tool("tapserve", "--headless --save-dir s2 --script shot.txt");
    if (r.status == 2 && r.err.find("GL") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL context here: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_GT(fs::file_size(dir / "first.png"), 0u);
}

TEST_F(ToolCommandLine, LevelcheckRefusesWhatIsNoLevelFileClearly) {
    fs::create_directories(dir / "empty");
    // The target is relative and names the link itself, so following it never arrives anywhere.
    fs::create_symlink("loop", dir / "loop");
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    struct Case {
        const char* args;
        int status;
        const char* says;  // on stdout for a verdict, on stderr for a bad argument
    };
    // The two statuses split the cases: an argument that leads to nothing checkable gives 2, while
    // a path that exists but is no regular file is treated as a level that failed and gives 1.
    const Case cases[] = {
        {"empty", 2, "levelcheck: no level files in empty\n"},
        {"loop", 2, "levelcheck: cannot use 'loop': Too many levels of symbolic links"},
        {"missing.json", 2, "no such file or folder 'missing.json'"},
        {"fifo.json", 1, "FAIL fifo.json: is not a regular file\n"},  // and does not hang
        {"/dev/zero", 1, "FAIL /dev/zero: is not a regular file\n"},
        {"--budget 0", 2, "--budget needs"},
        {"-j 0", 2, "-j needs"},
    };
    for (const Case& c : cases) {
        ToolRun r = Tool("levelcheck", c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        // Verdicts belong to the normal output and complaints about arguments to the error stream,
        // so the status decides where the text is expected.
        EXPECT_NE((c.status == 2 ? r.err : r.out).find(c.says), std::string::npos)
            << c.args << ": " << r.out << r.err;
    }
}

TEST_F(ToolCommandLine, LevelcheckSaysWhyALevelFailsWarnsOfIgnoredCellsAndSumsUp) {
    // The shipped-size board with one unit walled in by crates; a level whose first row runs
    // two cells past numberOnEachRow; a file that is no JSON.
    fs::copy_file(kSource + "/tests/apps/broken_levels/walled_in.json", dir / "walled_in.json");
    fs::copy_file(kSource + "/tests/apps/broken_levels/not_json.json", dir / "not_json.json");
    std::string level = Read(kSource + "/assets/LevelData/level_01.json");
    level.replace(level.find("\"010\""), 5, "\"01012\"");
    std::ofstream(dir / "long_row.json") << level;
    struct Case {
        std::string args;
        int status;
        std::vector<std::string> says;  // on stdout, in this order
    };
    const Case cases[] = {
        {"walled_in.json",
         1,
         {"FAIL walled_in.json: cannot be won: 9 buyers of type 5 but only 2 units",
          "the unit at row 5, column 2 is walled in",
          "\nchecked 1, OK 0, failed 1, undecided 0, "}},
        {"--level 1 long_row.json",
         0,
         {"OK long_row.json taps=",
          "\nWARN long_row.json: row 0 has 2 cells beyond numberOnEachRow 3 (columns 3 to 4: "
          "\"12\"), which the game never lays out\n",
          "checked 1, OK 1, failed 0, undecided 0, "}},
        {"not_json.json",
         1,
         {"FAIL not_json.json: not valid JSON (parse error at line 1, column 38: "}},
        {"--budget 0.000000001 --level 24 " + std::string(kSource) +
             "/assets/LevelData/level_24.json",
         1,
         {"undecided within 1e-09 s", "checked 1, OK 0, failed 0, undecided 1, "}},
    };
    for (const Case& c : cases) {
        ToolRun r = Tool("levelcheck", c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out << r.err;
        std::size_t at = 0;
        for (const std::string& part : c.says) {
            at = r.out.find(part, at);
            EXPECT_NE(at, std::string::npos) << c.args << ": " << part << "\n" << r.out;
            if (at == std::string::npos) break;
        }
        EXPECT_EQ(r.out.find("[json.exception"), std::string::npos) << r.out;
    }
    // With --json the summary goes to stderr, and stdout stays one JSON document.
    ToolRun j = Tool("levelcheck", "--json --level 1 long_row.json");
    EXPECT_TRUE(nlohmann::json::accept(j.out)) << j.out;
    EXPECT_NE(j.out.find("\"warnings\""), std::string::npos) << j.out;
    EXPECT_EQ(j.err.rfind("checked 1, OK 1, failed 0, undecided 0, ", 0), 0u) << j.err;
}

// A level file that links out of its folder would otherwise be left out and shift every later
// level onto the wrong file: both programs refuse the folder and name the file.
TEST_F(ToolCommandLine, ALevelFileLinkingOutOfItsFolderIsRefusedByBothTools) {
    fs::create_directories(dir / "levels");
    for (const char* f : {"level_01.json", "level_03.json"})
        fs::copy_file(kSource + "/assets/LevelData/level_01.json", dir / "levels" / f);
    fs::copy_file(kSource + "/assets/LevelData/level_02.json", dir / "outside.json");
    fs::create_symlink("../outside.json", dir / "levels" / "level_02.json");
    const struct {
        const char* tool;
        const char* args;
    } cases[] = {{"tapserve", "--headless --save-dir s --frames 5 --levels levels"},
                 {"levelcheck", "levels"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        ToolRun r = Tool(c.tool, c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("levels/level_02.json', which resolves outside the folder"),
                  std::string::npos)
            << r.err;
    }
    // A link that stays inside the folder is one of its levels.
    fs::remove(dir / "levels" / "level_02.json");
    fs::rename(dir / "outside.json", dir / "levels" / "real.json");
    fs::create_symlink("real.json", dir / "levels" / "level_02.json");
    EXPECT_EQ(Tool("tapserve", cases[0].args).status, 0) << Read(dir / "err.txt");
}

// A display whose GL has no driver: the window cannot open, and the game says so and plays
// itself headless instead of dying on an X error. Needs Xvfb for the display.
TEST_F(ToolCommandLine, WithoutAGlDriverTheWindowFallsBackToTheSelfPlayDemo) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    const std::string number = std::to_string(90 + ::getpid() % 500), display = ":" + number;
    // Waits (up to 10 s) for the server's socket rather than a fixed time: a busy machine is slow.
    const std::string cmd = "cd '" + dir.string() + "' && (Xvfb " + display +
                            " -screen 0 800x600x24 >/dev/null 2>&1 & echo $! >xvfb.pid) && "
                            "for i in $(seq 50); do [ -e /tmp/.X11-unix/X" +
                            number + " ] && break; sleep 0.2; done; DISPLAY=" + display +
                            " LIBGL_DRIVERS_PATH=/nonexistent SDL_AUDIODRIVER=dummy "
                            // Mesa and D-Bus keep what they allocated for a display that failed
                            // (not our memory): the sanitizer build must not count it.
                            "ASAN_OPTIONS=detect_leaks=0 '" +
                            std::string(TAPSERVE_BINARY_DIR) +
                            "/bin/tapserve' --save-dir s --frames 30 >out.txt 2>err.txt; "
                            "echo $? >status.txt; kill $(cat xvfb.pid)";
    std::system(cmd.c_str());
    EXPECT_EQ(Read(dir / "status.txt"), "0\n") << Read(dir / "err.txt");
    EXPECT_NE(Read(dir / "out.txt").find("plays itself headless"), std::string::npos)
        << Read(dir / "out.txt");
    EXPECT_EQ(Read(dir / "err.txt").find("X Error"), std::string::npos) << Read(dir / "err.txt");
}

TEST_F(ToolCommandLine, LevelcheckWorkersKeepFileOrderAndOutput) {
    fs::create_directories(dir / "levels");
    for (const char* f : {"level_01.json", "level_02.json", "level_06.json"})
        fs::copy_file(kSource + "/assets/LevelData/" + f, dir / "levels" / f);
    for (const char* f : {"not_json.json", "short_row.json"})
        fs::copy_file(kSource + "/tests/apps/broken_levels/" + f, dir / "levels" / f);
    ToolRun one = Tool("levelcheck", "-j 1 levels");
    ToolRun many = Tool("levelcheck", "-j 3 levels");
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(many.status, 1);
    // The same lines, and a summary that differs only in the time it took.
    auto verdicts = [](const std::string& out) { return out.substr(0, out.rfind("checked ")); };
    EXPECT_EQ(verdicts(one.out), verdicts(many.out));
    for (const std::string& out : {one.out, many.out})
        EXPECT_NE(out.find("\nchecked 5, OK 3, failed 2, undecided 0, "), std::string::npos) << out;
    EXPECT_EQ(one.out.rfind("OK levels/level_01.json taps=", 0), 0u) << one.out;
    EXPECT_NE(one.out.find("FAIL levels/not_json.json: not valid JSON"), std::string::npos)
        << one.out;
}

TEST_F(ToolCommandLine, TapserveSaysWhatItDoesAndEchoesTheLogOnlyWhenAsked) {
    std::ofstream(dir / "s.txt") << "wait 3\n";
    // The command does not pass --headless, yet the output must say the run is headless: giving a
    // script is enough to choose that mode.
    ToolRun script = Tool("tapserve", "--save-dir save --script s.txt");
    EXPECT_EQ(script.status, 0) << script.err;
    EXPECT_EQ(script.out.find("autoplay"), std::string::npos) << script.out;
    EXPECT_NE(script.out.find("the script runs headless"), std::string::npos) << script.out;

    // Autoplay of the first level: the game logs "[log]" lines as lines empty.
    for (bool verbose : {false, true}) {
        // The two runs save to save-v and save-q. With one shared folder the second would start
        // from the level the first had reached and no longer play level 1.
        ToolRun r = Tool("tapserve", std::string("--headless --autoplay --save-dir save-") +
                                         (verbose ? "v --verbose" : "q"));
        EXPECT_EQ(r.status, 0) << r.err;
        // Comparing with the flag checks both directions: log lines must show up with --verbose
        // and must be absent without it.
        EXPECT_EQ(r.err.find("[log]") != std::string::npos, verbose) << r.err;
    }

    // An asset that is not JSON is reported once (the layout's error wraps the reader's), in
    // the words the user gave.
    fs::create_directories(dir / "levels");
    fs::copy_file(kSource + "/tests/apps/broken_levels/not_json.json",
                  dir / "levels" / "level_01.json");
    ToolRun r = Tool("tapserve", "--headless --save-dir save --levels levels --frames 5");
    EXPECT_EQ(r.status, 3);
    const std::string named = "levels/level_01.json: not valid JSON";
    ASSERT_NE(r.err.find(named), std::string::npos) << r.err;
    // Equal first and last positions mean one report only, although the error passes through two
    // layers.
    EXPECT_EQ(r.err.find(named), r.err.rfind(named)) << r.err;
}

}  // namespace
