// The headless driver's command line and script parsing: good input and every refusal.
#include <gtest/gtest.h>

#include "apps/driver/Args.h"
#include "apps/driver/Script.h"

namespace {

// Passes literal text to ParseScript and literal argument lists to ParseArgs and checks what comes
// back, without running the game. Both report a refusal through an error string that is empty on
// success, so the tests look at it before the parsed values. ParseScript takes the button and
// state names it may accept from its caller, and the two lists here stand in that place.
const std::vector<std::string> kButtons = {"Pause", "Replay", "Resume"};
const std::vector<std::string> kStates = {"Playing", "GameOver", "LevelCompleted"};

TEST(DriverScript, ParsesEveryCommandAndSkipsCommentsAndBlanks) {
    ScriptParse p = ParseScript(
        "# start\n\nwait 5\ntap 0 2\ntap-screen 10.5 20\nbutton Replay\nuntil GameOver\n"
        "until Playing 50\ndump out.json\nhint\nshot pic.png\nquit\r\n",
        kButtons, kStates);
    ASSERT_EQ(p.error, "");
    // Twelve lines give ten commands, since the comment and the blank line add none. ASSERT stops
    // the test here because the indexing below has no bounds check.
    ASSERT_EQ(p.commands.size(), 10u);
    EXPECT_EQ(p.commands[0].frames, 5);
    EXPECT_EQ(p.commands[0].line, 3);
    EXPECT_EQ(p.commands[1].row, 0);
    EXPECT_EQ(p.commands[1].column, 2);
    EXPECT_FLOAT_EQ(p.commands[2].x, 10.5f);
    EXPECT_EQ(p.commands[3].name, "Replay");
    EXPECT_EQ(p.commands[4].frames, 3600) << "default limit";
    EXPECT_EQ(p.commands[5].frames, 50);
    EXPECT_EQ(p.commands[6].name, "out.json");
    EXPECT_EQ(p.commands[7].kind, ScriptCommand::Kind::Hint);
    EXPECT_EQ(p.commands[8].kind, ScriptCommand::Kind::Shot);
    EXPECT_EQ(p.commands[8].name, "pic.png");
    // This line ends in \r\n, so the carriage return must not become part of the word.
    EXPECT_EQ(p.commands[9].kind, ScriptCommand::Kind::Quit);

    // The UTF-8 byte order mark some editors write first.
    p = ParseScript("\xEF\xBB\xBFuntil Playing\n", kButtons, kStates);
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.commands.at(0).name, "Playing");
}

TEST(DriverScript, ABadLineIsNamedAndNothingRuns) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\nwait x\n", "line 2: 'wait'"},
        {"wait -1", "line 1: 'wait'"},
        {"tap 1", "line 1: 'tap'"},
        {"tap 1 -2", "line 1: 'tap'"},
        {"tap-screen a 2", "line 1: 'tap-screen'"},
        {"tap-screen nan nan", "line 1: 'tap-screen'"},
        {"tap-screen 5 inf", "line 1: 'tap-screen'"},
        {"tap-screen -inf 5", "line 1: 'tap-screen'"},
        {"wait 1\n\xEF\xBB\xBFwait 2", "line 2: unknown command"},  // a mark only opens a file
        {"button Jump", "line 1: unknown button type 'Jump'"},
        {"until Flying", "line 1: unknown game state 'Flying'"},
        {"until Playing 0", "line 1: the frame limit"},
        {"dump", "line 1: 'dump'"},
        {"shot a.png b.png", "line 1: 'shot'"},
        {"quit now", "line 1: 'quit'"},
        {"hint 2", "line 1: 'hint'"},
        {"\n\njump 3", "line 3: unknown command 'jump'"},
    };
    for (const Case& c : cases) {
        ScriptParse p = ParseScript(c.script, kButtons, kStates);
        // With a start position of 0, rfind can match at the start alone, so 0 means the message
        // begins with the expected text and may go on freely.
        EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << c.script << " -> " << p.error;
        EXPECT_TRUE(p.commands.empty()) << c.script;
    }
}

TEST(DriverArgs, ParsesOptionsAndRefusesBadOnes) {
    ArgsParse ok = ParseArgs({"--headless", "--save-dir", "/tmp/s", "--levels", "L", "--level", "3",
                              "--frames", "100", "--dump-state", "d.json", "--autoplay", "--budget",
                              "2.5", "--verbose", "--screenshot", "p.png", "--size", "390x844"});
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.args.headless);
    EXPECT_TRUE(ok.args.autoplay);
    EXPECT_EQ(ok.args.saveDir, "/tmp/s");
    EXPECT_EQ(ok.args.levelsDir, "L");
    EXPECT_EQ(*ok.args.level, 3);
    EXPECT_EQ(*ok.args.frames, 100);
    EXPECT_EQ(ok.args.dumpStatePath, "d.json");
    // An exact comparison works because 2.5 has an exact binary form.
    EXPECT_EQ(ok.args.budgetSeconds, 2.5);
    EXPECT_TRUE(ok.args.verbose);
    EXPECT_EQ(ok.args.screenshotPath, "p.png");
    EXPECT_EQ(ok.args.width, 390);
    EXPECT_EQ(ok.args.height, 844);
    EXPECT_EQ(ParseArgs({}).args.width, 540);
    EXPECT_EQ(ParseArgs({}).args.height, 960);

    // Most entries sit close to a valid form: 99x640 and 390x8193 each put one side out of range,
    // and --script with --autoplay is refused as a pair.
    const std::vector<std::vector<std::string>> bad = {
        {"--level"},
        {"--level", "0"},
        {"--level", "x"},
        {"--frames", "-5"},
        {"--save-dir"},
        {"--screenshot"},
        {"--bogus"},
        {"--script", "s.txt", "--autoplay"},
        {"--budget", "0"},
        {"--budget", "nan"},
        {"--budget", "1e9"},
        {"--size"},
        {"--size", "390"},
        {"--size", "x844"},
        {"--size", "390x"},
        {"--size", "99x640"},
        {"--size", "390x8193"},
        {"--size", "390x844x2"},
        {"--size", "-390x844"},
        {"--size", "390X844"},
    };
    for (const auto& argv : bad) EXPECT_NE(ParseArgs(argv).error, "") << argv[0];
}

}  // namespace
