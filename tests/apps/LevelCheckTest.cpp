// levelcheck's verdicts: every rule it applies rejects the one broken level made for it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "apps/driver/LevelCheck.h"
#include "apps/driver/LevelCheckWorkers.h"
#include "platform/core/Log.h"

namespace {

// Runs CheckLevels on level files and compares the verdicts: whether a level passes, the reason if
// not, and the figures in the reports. The first test pairs each file in the broken levels folder
// with the rule it breaks, and the later ones change one option at a time: statistics, level
// number, time budget and replay. The last test compares CheckLevelsInWorkers with the plain call.
// Results are matched to files by index, so they must come back in the order given.
const std::string kBroken = std::string(TAPSERVE_SOURCE_DIR) + "/tests/apps/broken_levels/";

TEST(LevelCheck, EachBrokenLevelFailsForItsOwnReason) {
    struct Case {
        const char* file;
        const char* reason;  // a part of the reason that names the rule
    };
    // In walled_in, 9 buyers at 3 to a unit need three units, but only 2 can get out and they
    // serve 6. In too_many_buyers, one unit serves 3 of the 4. Most other entries go just past a
    // limit, such as 41 buyers for 40 places.
    const Case cases[] = {
        {"not_json.json", "not valid JSON"},
        {"number_too_large.json", "not valid JSON"},
        {"missing_field.json", "BallPositions"},
        {"wrong_type.json", "numberOfRows"},
        {"too_many_rows.json", "\"numberOfRows\": 9 rows do not fit the scene's 8 board rows"},
        {"too_wide.json", "\"numberOnEachRow\": 8 cells do not fit the 7 placeholders"},
        {"short_row.json", "\"StickManPositions\" index 1: has 2 characters, the row needs 3"},
        {"too_many_lines.json", "\"numberOfBallPlacements\": 5 lines do not fit the scene's 4"},
        {"long_line.json", "\"BallPositions\" index 0: has 41 buyers, the line has 40 places"},
        {"too_many_lifts.json", "is lift 3, but the scene has 3 lifts"},
        {"missing_lift_contents.json", "\"StickMansInsideLift\" index 0: missing"},
        {"overfull_lift.json",
         "\"StickMansInsideLift\" index 0: holds 13 units, the lift has room for 12"},
        {"bad_food_type.json",
         "':' in row 0 is not a food type, an obstacle or a lift (column 1; food types are '0' to "
         "'9')"},
        {"empty_line.json", "buyer line 1 has no buyers"},
        {"too_many_buyers.json", "4 buyers of type 0 but only 1 units"},
        {"lift_without_front.json", "lift 0 has no cell in front of it"},
        {"no_winning_order.json", "no tap sequence wins"},
        {"negative_rows.json", "\"numberOfRows\": -1 is negative"},
        {"negative_width.json", "\"numberOnEachRow\": -2 is negative"},
        {"negative_lines.json", "\"numberOfBallPlacements\": -3 is negative"},
        {"walled_in.json",
         "cannot be won: 9 buyers of type 5 but only 2 units to serve them (at most 3 each); the "
         "unit at row 5, column 2 is walled in"},
    };
    Log::SetEcho(false);
    std::vector<std::string> files;
    for (const Case& c : cases) files.push_back(kBroken + c.file);
    // A broken level added to the folder without an entry above fails here, so the table can't
    // fall behind.
    ASSERT_EQ(LevelFilesIn(kBroken).size(), files.size()) << "every broken level has its case here";
    LevelCheckOptions options;
    std::vector<LevelCheckResult> results = CheckLevels(files, options);
    // The loop indexes cases and files by result, so the lengths must agree first.
    ASSERT_EQ(results.size(), files.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_FALSE(results[i].ok) << cases[i].file;
        EXPECT_NE(results[i].reason.find(cases[i].reason), std::string::npos)
            << cases[i].file << ": " << results[i].reason;
        // FormatText already puts the file name before the reason, so a reason that held it would
        // print it twice.
        EXPECT_EQ(results[i].reason.find(cases[i].file), std::string::npos)
            << "the line names the file already: " << results[i].reason;
    }
    std::string text = FormatText(results, false);
    // The report must open with the first file's line, in the order the files were given.
    EXPECT_EQ(text.rfind("FAIL " + files[0] + ": ", 0), 0u) << text;
    Log::SetEcho(true);
}

TEST(LevelCheck, AGoodLevelReportsItsTapsAndRandomShare) {
    LevelCheckOptions options;
    // Asks for the share of random play that wins, which both report formats print when their
    // second argument is true.
    options.stats = true;
    std::vector<LevelCheckResult> r = CheckLevels(
        {std::string(TAPSERVE_SOURCE_DIR) + "/assets/LevelData/level_01.json"}, options);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(r[0].ok) << r[0].reason;
    EXPECT_GT(r[0].taps.size(), 0u);
    EXPECT_GE(r[0].randomWinShare, 0.0);
    EXPECT_LE(r[0].randomWinShare, 1.0);
    std::string text = FormatText(r, true);
    EXPECT_NE(text.find("OK "), std::string::npos);
    EXPECT_NE(text.find(" taps=" + std::to_string(r[0].taps.size()) + " random-win="),
              std::string::npos)
        << text;
    EXPECT_NE(FormatJson(r, true).find("\"randomWinShare\""), std::string::npos);
}

TEST(LevelCheck, AFileIsCheckedAsTheLevelThatPlaysIt) {
    // Level 10 needs the fourth table it gets from level 10 on: alone it is still level 10,
    // unless told otherwise. A 25th asset is never played.
    const std::string shipped = std::string(TAPSERVE_SOURCE_DIR) + "/assets/LevelData/";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("levelcheck-places-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (int i = 1; i <= 25; ++i) {
        char name[32];
        // Two digits give level_01 to level_25, the naming of the shipped files. All are copies of
        // level 1, so a different verdict can come only from a file's place or the level asked
        // for.
        std::snprintf(name, sizeof name, "level_%02d.json", i);
        std::filesystem::copy_file(shipped + "level_01.json", dir / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    struct Case {
        std::string file;
        int level;           // --level, 0 for none
        const char* reason;  // "" when it passes
    };
    // With no level given, the number in the file name decides, so level_25 is refused as never
    // played. Given level 3, the same file passes.
    const Case cases[] = {
        {shipped + "level_10.json", 0, ""},
        {shipped + "level_10.json", 1,
         "cannot be won: no tap sequence wins: every order the board allows jams the tables or "
         "leaves no unit a way out (3 states)"},
        {(dir / "level_24.json").string(), 0, ""},
        {(dir / "level_25.json").string(), 0, "never played: the game uses assets 1\u201324"},
        {(dir / "level_25.json").string(), 3, ""},
    };
    Log::SetEcho(false);
    for (const Case& c : cases) {
        LevelCheckOptions options;
        options.level = c.level;
        std::vector<LevelCheckResult> r = CheckLevels({c.file}, options);
        ASSERT_EQ(r.size(), 1u);
        // A level passes exactly when no reason is expected.
        EXPECT_EQ(r[0].ok, std::string(c.reason).empty()) << c.file << " " << r[0].reason;
        // Compares the whole reason, unlike the table of broken levels, which looks for a part of
        // it.
        EXPECT_EQ(r[0].reason, c.reason) << c.file << " as level " << c.level;
    }
    Log::SetEcho(true);
    std::filesystem::remove_all(dir);
}

TEST(LevelCheck, ALevelTheSolverCannotDecideInTimeSaysSo) {
    LevelCheckOptions options;
    // A billionth of a second runs out before the search can finish. Undecided must count as a
    // failure, with wording that doesn't claim the level can't be won.
    options.timeBudgetSeconds = 1e-9;
    std::vector<LevelCheckResult> r = CheckLevels(
        {std::string(TAPSERVE_SOURCE_DIR) + "/assets/LevelData/level_06.json"}, options);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].ok);
    EXPECT_EQ(r[0].reason, "undecided within 1e-09 s");
}

TEST(LevelCheck, WorkersKeepFileOrderAndADeadWorkerFailsOnlyItsLevel) {
    const std::string dir = std::string(TAPSERVE_SOURCE_DIR) + "/assets/LevelData/";
    const std::vector<std::string> files = {dir + "level_01.json", dir + "level_02.json",
                                            dir + "level_03.json", kBroken + "not_json.json"};
    LevelCheckOptions options;
    // Taken before replay is set, so it shows the verdicts of the solver alone, in this process.
    const std::vector<LevelCheckResult> alone = CheckLevels(files, options);
    options.replay = [](const std::string& file, int, const std::vector<Tap>&) {
        // SIGKILL can't be caught and ends the process that raises it. The test survives only
        // because the replay runs in a worker.
        if (file.find("level_02") != std::string::npos) std::raise(SIGKILL);
        return std::string();
    };
    // Four files for three workers means the files can't simply be dealt out one to each.
    const std::vector<LevelCheckResult> r = CheckLevelsInWorkers(files, options, 3);
    ASSERT_EQ(r.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(r[i].file, files[i]);
        // The level whose worker died is expected to differ from the plain run and is checked
        // after the loop.
        if (i == 1) continue;
        EXPECT_EQ(r[i].ok, alone[i].ok) << files[i];
        EXPECT_EQ(r[i].reason, alone[i].reason) << files[i];
        EXPECT_EQ(r[i].taps.size(), alone[i].taps.size()) << files[i];
    }
    EXPECT_FALSE(r[1].ok);
    // Signal 9 is SIGKILL. The reason names the signal, so a crash of the check can be told apart
    // from a bad level.
    EXPECT_EQ(r[1].reason, "the check's worker process died of signal 9");
}

}  // namespace
