// LevelInfoTest.cpp: the level-choice rule, the character values and strict reading of level files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "game/puzzle/LevelInfo.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/base/Errors.h"
#include "platform/core/BackendInUse.h"
#include "platform/resources/Assets.h"

TEST(LevelAssetIndex, FollowsTheLevelChoiceRule) {
    struct Case {
        int level, count, index;
    };
    // Every row up to level 23 fits (level - 1) % count: level 5 of 3 assets gives 4 % 3 = 1,
    // level 9 of 4 gives 0. From level 24 on the rows fit level % 24 % 14 + 10: 38 gives 14 % 14 +
    // 10 = 10, 47 gives 23 % 14 + 10 = 19, and 48 starts again at 10. The pairs around 37/38 and
    // 47/48 tell this apart from a plain cycle of 14.
    const Case cases[] = {
        {1, 30, 0},   {23, 30, 22}, {24, 30, 10}, {37, 30, 23}, {38, 30, 10}, {47, 30, 19},
        {48, 30, 10}, {5, 3, 1},    {23, 24, 22}, {61, 24, 23}, {1, 1, 0},    {9, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelAssetIndex(c.level, c.count), c.index) << "level " << c.level;
}

TEST(LevelAssetIndex, FirstLevelOfEachAssetAndTheOnesNeverPlayed) {
    EXPECT_EQ(PlayedAssets(), 24);
    const std::pair<int, int> cases[] = {{0, 1},   {9, 10}, {10, 11}, {22, 23},
                                         {23, 37}, {24, 0}, {29, 0},  {-1, 0}};
    // A first level of 0 stands for an asset that no level selects, here 24 and 29, and also for
    // the index -1.
    for (auto [index, level] : cases) {
        EXPECT_EQ(FirstLevelOfAsset(index), level) << "asset " << index;
        if (level > 0) {
            // The way back uses 24 assets, the number PlayedAssets gives, so level 37 must lead to
            // index 23, the last one in the list.
            EXPECT_EQ(LevelAssetIndex(level, 24), index);
        }
    }
}

TEST(LevelAssetIndex, RefusesWhatSelectsNoAsset) {
    // Below 1 (only the settings panel can store it), no assets, and the cycle from level 24 on
    // reaching past a short list: each is a content error, never a division by zero or an
    // out-of-range read.
    const std::pair<int, int> cases[] = {{0, 30}, {-3, 30}, {1, 0}, {24, 10}, {37, 23}};
    // The last two pairs sit right on the edge: level 24 needs index 10 of 10 assets, and level 37
    // needs index 23 of 23.
    for (auto [level, count] : cases)
        EXPECT_THROW(LevelAssetIndex(level, count), ContentError) << level << "/" << count;
    // Only the wording is checked here. The loop above has already required a throw for this same
    // pair, so no failure is needed after the call.
    try {
        LevelAssetIndex(0, 30);
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("saved level 0"), std::string::npos) << e.what();
    }
}

TEST(CharValue, IsTheCodeMinusZero) {
    EXPECT_EQ(CharValue('0'), 0);
    EXPECT_EQ(CharValue('9'), 9);
    EXPECT_EQ(CharValue('/'), -1);
    EXPECT_EQ(CharValue('-'), -3);
    EXPECT_EQ(CharValue(':'), 10);
    // 0xE9 is 233, so the value is 185. Where char is signed, a plain subtraction would give -71,
    // hence the need to go through an unsigned value.
    EXPECT_EQ(CharValue('\xE9'), 0xE9 - '0');  // bytes above 127 are not negative
}

namespace {

// Tests below edit this text by searching for the first "4," and for the numberOfLifts field
// exactly as spelled here. Reformatting either one makes find return npos, and replace then throws
// std::out_of_range.
const char* kGood = R"({"levelNumber": 4, "numberOfRows": 2, "numberOnEachRow": 3,
  "StickManPositions": ["01/", "1-0"], "numberOfBallPlacements": 2,
  "BallPositions": ["000", "111111"], "numberOfLifts": 1, "StickMansInsideLift": ["10"],
  "cameraDistance": 9, "comment": "extra keys are ignored"})";

}  // namespace

TEST(LevelInfoParse, ReadsEveryField) {
    LevelInfo info = LevelInfo::Parse(kGood, "LevelData/x.json");
    EXPECT_EQ(info.levelNumber, 4);
    EXPECT_EQ(info.numberOfRows, 2);
    EXPECT_EQ(info.numberOnEachRow, 3);
    EXPECT_EQ(info.StickManPositions, (std::vector<std::string>{"01/", "1-0"}));
    EXPECT_EQ(info.numberOfBallPlacements, 2);
    EXPECT_EQ(info.BallPositions, (std::vector<std::string>{"000", "111111"}));
    EXPECT_EQ(info.numberOfLifts, 1);
    EXPECT_EQ(info.StickMansInsideLift, (std::vector<std::string>{"10"}));
    EXPECT_EQ(info.cameraDistance, 9);
    EXPECT_TRUE(info.Valid());
    // The written form reads back the same.
    LevelInfo again = LevelInfo::Parse(info.ToJson(), "again");
    EXPECT_EQ(again.StickManPositions, info.StickManPositions);
    EXPECT_EQ(again.BallPositions, info.BallPositions);
    EXPECT_EQ(again.cameraDistance, 9);
}

TEST(LevelInfoParse, ReportsFileFieldAndIndex) {
    // kGood with numberOfLifts set to `lifts`.
    auto lifts = [](const char* lifts) {
        std::string t = kGood;
        const std::string field = "\"numberOfLifts\": 1";
        // replace returns a reference to the local t, but the lambda's deduced return type is a
        // plain std::string, so the caller gets its own copy.
        return t.replace(t.find(field), field.size(), std::string("\"numberOfLifts\": ") + lifts);
    };
    // kGood as UTF-16 little-endian, with or without its byte order mark.
    auto utf16 = [](bool bom) {
        std::string t = bom ? "\xFF\xFE" : "";
        // kGood is pure ASCII, so a zero byte after each character is its UTF-16 little-endian
        // form. The braces matter: they build a string of two characters, while parentheses would
        // mean a repeat count and a character.
        for (char ch : std::string(kGood)) t += std::string{ch, '\0'};
        return t;
    };
    struct Case {
        std::string text;
        std::vector<std::string> mustName;
    };
    // Several texts end at the field under test, so the parser has to complain about that field
    // before it misses the later ones. The NUL case joins std::string objects, which keep embedded
    // zero bytes; its first part is a complete object, so the tail must not be dropped silently.
    // UTF-16 text without a mark also holds zero bytes, yet must be reported as an encoding
    // problem.
    const Case cases[] = {
        {"{\"levelNumber\": 1,", {"bad.json", "not valid JSON"}},
        {"[1, 2]", {"bad.json", "JSON object"}},
        {R"({"numberOfRows": 2})", {"bad.json", "\"levelNumber\"", "missing"}},
        {R"({"levelNumber": "one"})", {"\"levelNumber\"", "integer", "a string"}},
        {R"({"levelNumber": 1.5})", {"\"levelNumber\"", "fractional"}},
        {R"({"levelNumber": 1, "numberOfRows": 99999999999})", {"\"numberOfRows\"", "32-bit"}},
        {R"({"levelNumber": 1, "numberOfRows": 1, "numberOnEachRow": 1, "StickManPositions": "0"})",
         {"\"StickManPositions\"", "array"}},
        {R"({"levelNumber": 1, "numberOfRows": 1, "numberOnEachRow": 1, "StickManPositions": ["0", 7]})",
         {"\"StickManPositions\" index 1", "a string", "an integer"}},
        {R"({"levelNumber": 1, "numberOfRows": 1, "numberOnEachRow": 1, "StickManPositions": ["0"],
             "numberOfBallPlacements": 1, "BallPositions": ["0"], "numberOfLifts": 0,
             "StickMansInsideLift": [null]})",
         {"\"StickMansInsideLift\" index 0", "null"}},
        {R"({"levelNumber": 1, "numberOfRows": 1, "numberOnEachRow": 1, "StickManPositions": ["0"],
             "numberOfBallPlacements": 1, "BallPositions": ["0"], "numberOfLifts": 0,
             "StickMansInsideLift": []})",
         {"\"cameraDistance\"", "missing"}},
        // A count of lifts is a count like the others, though the game does not read it.
        {lifts("-1"), {"\"numberOfLifts\"", "-1 is negative"}},
        {lifts("-2147483648"), {"\"numberOfLifts\"", "negative"}},
        {std::string(kGood) + std::string(3, '\0') + "more", {"bad.json", "NUL byte at byte"}},
        {utf16(true), {"bad.json", "not UTF-8", "UTF-16"}},
        {utf16(false), {"bad.json", "not UTF-8", "UTF-16"}},
    };
    for (const Case& c : cases) {
        try {
            LevelInfo::Parse(c.text, "LevelData/bad.json");
            // Reached only when Parse returned normally. An exception of another type is not
            // caught below and fails the test by itself.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            for (const std::string& part : c.mustName)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
                    << e.what() << "\n  lacks: " << part;
        }
    }
}

TEST(LevelInfoLoadAll, KeepsFileOrderAndPlacesOfBadFiles) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "tapserve-levelinfo-test";
    // A run that was cut short may have left files here, and they would change the count and the
    // order.
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the next step reads it.
        std::ofstream(dir / name) << text;
    };
    // Written out of name order, so that sorted results cannot come from the order of creation.
    write("b_02.json", kGood);
    write("a_01.json", kGood);
    write("c_03.json", "{ broken");
    write("notes.txt", "ignored");
    HeadlessBackend backend;
    Engine::Use(&backend);
    Assets::SetFolderOverride("LevelData", dir.string());
    std::vector<LevelInfo> all = LevelInfo::LoadAll("LevelData");
    // The results are already held by value, so the shared state is put back before the checks: a
    // failing ASSERT_EQ leaves the test at once and would skip it, with the backend about to go
    // out of scope.
    Assets::SetFolderOverride("LevelData", "");
    Engine::Use(nullptr);
    fs::remove_all(dir);

    ASSERT_EQ(all.size(), 3u);
    // The source is built from the folder name passed in, not from the temporary path that the
    // override points to.
    EXPECT_EQ(all[0].source, "LevelData/a_01.json");
    EXPECT_EQ(all[1].source, "LevelData/b_02.json");
    EXPECT_TRUE(all[0].Valid());
    // The broken file still takes place 2. Levels are chosen by position, so dropping it would
    // shift each level after it.
    EXPECT_FALSE(all[2].Valid());
    EXPECT_NE(all[2].loadError.find("c_03.json"), std::string::npos);
}

// Level files are parsed once and kept; each change on disk must still be seen by the next
// load, including a rewrite of the same size in the same moment and one that puts the
// modification time back.
TEST(LevelInfoLoadAll, SeesEveryChangeOfTheFilesItKeeps) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "tapserve-levelinfo-cache-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&](const char* name, int levelNumber) {
        std::string text = kGood;
        // Only the digit is replaced, not the comma. The size stays the same just for one-digit
        // numbers, which is why this test uses no larger ones.
        text.replace(text.find("4,"), 1, std::to_string(levelNumber));  // same size
        std::ofstream(dir / name) << text;
    };
    HeadlessBackend backend;
    Engine::Use(&backend);
    Assets::SetFolderOverride("LevelData", dir.string());
    auto numbers = [] {
        std::vector<int> out;
        for (const LevelInfo& l : LevelInfo::LoadAll("LevelData"))
            out.push_back(l.Valid() ? l.levelNumber : -1);
        return out;
    };

    write("a.json", 1);
    write("b.json", 2);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));
    write("a.json", 3);  // at once, same size
    EXPECT_EQ(numbers(), (std::vector<int>{3, 2}));
    // Settled in the past, kept, then rewritten with its modification time put back.
    const auto old = fs::last_write_time(dir / "b.json") - std::chrono::hours(1);
    fs::last_write_time(dir / "b.json", old);
    fs::last_write_time(dir / "a.json", old);
    fs::last_write_time(dir, old);
    // This load matters beyond its result: it makes the loader meet the files with their old
    // times, the state that the next rewrite has to be told apart from.
    EXPECT_EQ(numbers(), (std::vector<int>{3, 2}));
    write("b.json", 5);
    // Name, size and modification time now all match what the previous load saw, so the 5 can only
    // be found by looking at something else.
    fs::last_write_time(dir / "b.json", old);
    EXPECT_EQ(numbers(), (std::vector<int>{3, 5}));
    write("c.json", 6);
    std::ofstream(dir / "a.json") << "{ broken";
    // One load has to notice two changes: a.json turned bad and keeps the first place, and c.json
    // is new at the end.
    EXPECT_EQ(numbers(), (std::vector<int>{-1, 5, 6}));
    fs::remove(dir / "a.json");
    EXPECT_EQ(numbers(), (std::vector<int>{5, 6}));

    // The checks above are all EXPECT, so a failed one still gets here and the next test starts
    // without this backend and folder.
    Assets::SetFolderOverride("LevelData", "");
    Engine::Use(nullptr);
    fs::remove_all(dir);
}
