// Both tools as a user runs them: exit statuses, help, messages, and levelcheck's workers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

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
        const std::string cmd = "cd '" + dir.string() + "' && SDL_AUDIODRIVER=dummy '" +
                                std::string(TAPSERVE_BINARY_DIR) + "/bin/" + tool + "' " + args +
                                " >out.txt 2>err.txt </dev/null";
        int raw = std::system(cmd.c_str());
        ToolRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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
        {"tapserve", {"--headless",    "--save-dir",
                      "--levels",      "--level",
                      "--script",      "--autoplay",
                      "--frames",      "--budget",
                      "--dump-state",  "--verbose",
                      "--help",        "wait F",
                      "tap R C",       "tap-screen X Y",
                      "button TYPE",   "until STATE [MAX]",
                      "dump FILE",     "quit",
                      "exit status",   "  3  ",
                      "hint",          "shot FILE",
                      "  4  ",         "button types: Pause",
                      "Replay",        "game states: Starting",
                      "LevelCompleted"}},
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
    fs::create_symlink("loop", dir / "loop");
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    struct Case {
        const char* args;
        int status;
        const char* says;  // on stdout for a verdict, on stderr for a bad argument
    };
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
        EXPECT_NE((c.status == 2 ? r.err : r.out).find(c.says), std::string::npos)
            << c.args << ": " << r.out << r.err;
    }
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
    EXPECT_EQ(one.out, many.out);
    EXPECT_EQ(one.out.rfind("OK levels/level_01.json taps=", 0), 0u) << one.out;
    EXPECT_NE(one.out.find("FAIL levels/not_json.json: not valid JSON"), std::string::npos)
        << one.out;
}

TEST_F(ToolCommandLine, TapserveSaysWhatItDoesAndEchoesTheLogOnlyWhenAsked) {
    std::ofstream(dir / "s.txt") << "wait 3\n";
    ToolRun script = Tool("tapserve", "--save-dir save --script s.txt");
    EXPECT_EQ(script.status, 0) << script.err;
    EXPECT_EQ(script.out.find("autoplay"), std::string::npos) << script.out;
    EXPECT_NE(script.out.find("the script runs headless"), std::string::npos) << script.out;

    // Autoplay of the first level: the game logs "[log]" lines as lines empty.
    for (bool verbose : {false, true}) {
        ToolRun r = Tool("tapserve", std::string("--headless --autoplay --save-dir save-") +
                                         (verbose ? "v --verbose" : "q"));
        EXPECT_EQ(r.status, 0) << r.err;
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
    EXPECT_EQ(r.err.find(named), r.err.rfind(named)) << r.err;
}

}  // namespace
