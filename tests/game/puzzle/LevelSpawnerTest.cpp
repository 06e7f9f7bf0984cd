// LevelSpawnerTest.cpp: laying level assets out on the scene's pool, and bad assets reported.
#include "../scenes/MainFixture.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/scenes/MainLayout.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"

namespace {

bool Active(const Transform* t) { return t->GetSceneObject()->ActiveSelf(); }

// The unit placeholder the scene keeps for board row r, column c.
Transform* Placeholder(std::size_t r, std::size_t c) {
    // at throws when asked past the pool. The reference is null where a level has removed the
    // placeholder, as for obstacles and lifts, and callers here use the result unchecked, so they
    // must ask for other cells.
    return A::LS()->listOfFoods.at(r).rowOfFoods.at(c).Get();
}

}  // namespace

TEST_F(MainTest, CellCodesMakeUnitsObstaclesAndLifts) {
    // Row 1 reads 0, 1, obstacle, lift, 2; row 2 a second lift further left.
    UseLevels({Level({"01010", "01/-2", "-0101"}, {"000000000", "111111111"}, {"01", "1"})});
    // The codes are the characters of the row strings: digits are food types, '/' is an obstacle
    // and '-' a lift.
    Load(2);  // not level 1: no tutorial list
    LevelSpawner* ls = A::LS();
    EXPECT_EQ(BoardSnapshot::ReadUnit(*Unit(1, 0)).type, 0);
    EXPECT_EQ(BoardSnapshot::ReadUnit(*Unit(1, 1)).type, 1);
    EXPECT_EQ(BoardSnapshot::ReadUnit(*Unit(1, 4)).type, 2);
    // The obstacle and the lift placeholders are gone; the obstacle model stays on the board.
    EXPECT_EQ(ls->listOfFoods[1].rowOfFoods[2].Get(), nullptr);
    EXPECT_EQ(ls->listOfFoods[1].rowOfFoods[3].Get(), nullptr);
    EXPECT_NE(SceneObject::Find("Obstacle"), nullptr);
    // Lifts take their entries in row-major order, whatever their columns.
    Transform* lift0 = ls->listOfLifts[0].Get();
    // The lift at row 1, column 3 comes before the one at row 2, column 0. The order decides which
    // content string a lift gets: "01" makes two units in the first, "1" makes one in the second.
    Transform* lift1 = ls->listOfLifts[1].Get();
    EXPECT_TRUE(Active(lift0));
    EXPECT_TRUE(Active(lift1));
    EXPECT_FALSE(Active(ls->listOfLifts[2].Get()));
    EXPECT_NEAR(lift0->Position().x, CellOf(1, 3)->GetTransform()->Position().x, 1e-5f);
    EXPECT_NEAR(lift1->Position().x, CellOf(2, 0)->GetTransform()->Position().x, 1e-5f);
    EXPECT_EQ(lift0->GetSceneObject()->Get<IceCreamLift>()->LiftedFoods.size(), 2u);
    EXPECT_EQ(lift1->GetSceneObject()->Get<IceCreamLift>()->LiftedFoods.size(), 1u);
    // Each lift feeds the cell in front of it; its own cell counts as taken.
    EXPECT_TRUE(CellOf(0, 3)->IsLift);
    EXPECT_TRUE(CellOf(1, 0)->IsLift);
    // A lift's cell is not empty although it has no unit, so code that reads StartFood must not
    // conclude from a null there that the cell is free.
    EXPECT_FALSE(CellOf(1, 3)->isEmpty);
    EXPECT_FALSE(CellOf(1, 3)->StartFood);
    EXPECT_TRUE(ls->TutorialFoods.empty());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, BoardAndLinesAreCentredAndTheFrameShown) {
    UseLevels({Level({"0101", "1010"}, {"000000", "111111", "000111"})});
    Load(1);
    LevelSpawner* ls = A::LS();
    float sum = 0;
    for (std::size_t c = 0; c < 4; ++c) sum += Placeholder(0, c)->LocalPosition().x;
    // Four centred cells lie at -1.5, -0.5, 0.5 and 1.5 times kCell, which add up to 0.
    EXPECT_NEAR(sum, 0, 1e-5f);
    EXPECT_NEAR(Placeholder(0, 1)->LocalPosition().x - Placeholder(0, 0)->LocalPosition().x,
                MainLayout::kCell, 1e-5f);
    // Unused placeholders stay as the scene has them.
    EXPECT_EQ(Placeholder(0, 4)->LocalPosition().x, 4 * MainLayout::kCell);
    // The scene lays a row out from 0 rightwards, so column 4 stays at 4 * kCell. Had the centring
    // shift of -1.5 cells reached it too, it would be at 2.5.
    EXPECT_FALSE(Active(Placeholder(0, 4)));
    EXPECT_FALSE(Active(Placeholder(2, 0)));

    float lines = 0;
    for (int i = 0; i < 3; ++i) lines += ls->listOfBuyers[i]->LocalPosition().x;
    // The same sum test as for the board, over the three lines in use; the fourth line of the pool
    // must be off.
    EXPECT_NEAR(lines, 0, 1e-5f);
    EXPECT_FALSE(Active(ls->listOfBuyers[3].Get()));
    EXPECT_FLOAT_EQ(ls->Languu->LocalScale().x, 0.75f);

    int shown = 0;
    for (const Ref<Transform>& b : ls->listOfBorders) shown += Active(b.Get());
    EXPECT_EQ(shown, 1);
    for (const Ref<Transform>& b : ls->listOfBorders)
        if (Active(b.Get())) {
            // Frames are found by name, rows first and then columns: two strings of four
            // characters need "2x4".
            EXPECT_EQ(b->GetSceneObject()->Name(), "2x4");
        }

    // Level 1: the units, row-major, in the tutorial list.
    ASSERT_EQ(ls->TutorialFoods.size(), 8u);
    EXPECT_EQ(ls->TutorialFoods[0].Get(), Unit(0, 0));
    // Row-major order puts row r, column c at r * 4 + c, so entry 4 is the first unit of row 1.
    EXPECT_EQ(ls->TutorialFoods[4].Get(), Unit(1, 0));
}

TEST_F(MainTest, LineWidthFollowsTheNumberOfLines) {
    // A scale of -1 marks a count that has no width of its own; it is turned into the expected 1
    // below.
    const std::pair<int, float> cases[] = {{1, -1}, {2, -1}, {3, 0.75f}, {4, 0.98f}};
    for (auto [lines, scale] : cases) {
        std::vector<std::string> wants(static_cast<std::size_t>(lines), "000");
        UseLevels({Level({"0"}, wants)});
        Load(1);
        Transform* languu = A::LS()->Languu.Get();
        // Other counts keep the scene's width.
        float want = scale < 0 ? 1.0f : scale;
        EXPECT_FLOAT_EQ(languu->LocalScale().x, want) << lines;
        EXPECT_FLOAT_EQ(languu->LocalScale().y, 1) << lines;
        EXPECT_FLOAT_EQ(languu->LocalScale().z, 1) << lines;
        // Whatever the count, the drawn area still lies under every used line and its belt.
        Bounds area = languu->GetChild(0)->GetSceneObject()->Get<Renderer>()->GetBounds();
        for (int i = 0; i < lines; ++i) {
            float x = A::LS()->listOfBuyers[static_cast<std::size_t>(i)]->Position().x;
            // 0.15 is the half width required on either side of a line's centre. It is compared in
            // world space, so both the scale and the placing of the lines count.
            EXPECT_LE(area.Min().x, x - 0.15f) << lines << " lines, line " << i;
            EXPECT_GE(area.Max().x, x + 0.15f) << lines << " lines, line " << i;
        }
    }
}

TEST_F(MainTest, LevelsThatDoNotFitAreReportedAndPlayGoesOn) {
    struct Case {
        const char* what;
        std::string text;  // the chosen asset
        int level;
        std::vector<std::string> mustName;
    };
    auto json = [](const LevelInfo& l) { return l.ToJson(); };
    // Indexes in the reports start at 0: "lift 3" is the fourth '-', while "3 lifts" is the number
    // of objects, and "character 2" is the '/' that ends "00/". Several texts go just one past the
    // limit they name, such as 13 units for 12 places or 41 buyers for 40. 'A' would be type 65 -
    // 48 = 17.
    const Case cases[] = {
        {"row string shorter than the row",
         json(Level({"012", "01"}, {"000"})),
         1,
         {"level_01.json", "\"StickManPositions\" index 1", "2 characters", "needs 3"}},
        {"more rows than the pool",
         json(Level(std::vector<std::string>(9, "0"), {"000"})),
         1,
         {"level_01.json", "\"numberOfRows\"", "9 rows"}},
        {"more cells than a pool row",
         json(Level({"00000000"}, {"000"})),
         1,
         {"\"numberOnEachRow\"", "8 cells"}},
        {"more lifts than lift objects",
         json(Level({"----"}, {"000"}, {"0", "0", "0", "0"})),
         1,
         {"\"StickManPositions\" index 0", "lift 3", "3 lifts"}},
        {"a count of lifts beyond the lift objects",
         [&] {
             LevelInfo l = Level({"0"}, {"000"});
             // The largest 32-bit value still parses, so the report has to come from the
             // comparison with the lift objects. The board has no lift cell, which leaves the
             // count as the only thing to object to.
             l.numberOfLifts = 2147483647;
             return json(l);
         }(),
         1,
         {"\"numberOfLifts\"", "2147483647 lifts", "3 lifts"}},
        {"a lift without its content string",
         json(Level({"0-"}, {"000"}, {})),
         1,
         {"\"StickMansInsideLift\" index 0", "missing"}},
        {"a lift holding more than it has room for",
         json(Level({"0", "-"}, {"000"}, {std::string(13, '0')})),
         1,
         {"\"StickMansInsideLift\" index 0", "13 units", "room for 12"}},
        {"a line longer than its places",
         json(Level({"0"}, {std::string(41, '0')})),
         1,
         {"\"BallPositions\" index 0", "41 buyers", "40 places"}},
        {"more lines than the pool",
         json(Level({"0"}, {"0", "0", "0", "0", "0"})),
         1,
         {"\"numberOfBallPlacements\"", "5 lines"}},
        {"a food type without colour",
         json(Level({"0A"}, {"000"})),
         1,
         {"\"StickManPositions\" index 0", "'A' in row 0 is not a food type"}},
        {"a buyer wanting no food",
         json(Level({"0"}, {"00/"})),
         1,
         {"\"BallPositions\" index 0", "character 2"}},
        {"not JSON", "{ \"levelNumber\": 1, ", 1, {"level_01.json", "not valid JSON"}},
        {"a missing field",
         R"({"levelNumber": 1})",
         1,
         {"level_01.json", "\"numberOfRows\"", "missing"}},
        {"a field of the wrong type",
         R"({"levelNumber": 1, "numberOfRows": "2"})",
         1,
         {"level_01.json", "\"numberOfRows\"", "integer", "string"}},
        {"a saved level below 1", json(Level({"0"}, {"000"})), 0, {"saved level 0"}},
    };
    for (const Case& c : cases) {
        // Raw text is used because some cases are not valid JSON and could not be made from a
        // LevelInfo.
        UseLevelTexts({c.text});
        // Without this, reports from the previous case could satisfy the checks of this one.
        log.clear();
        Load(c.level, 10);
        std::string reports;
        int errors = 0;
        for (const auto& e : log)
            if (e.type == LogType::Error || e.type == LogType::Exception) {
                // The messages are joined because the required parts need not all stand in the
                // same one.
                reports += e.message + "\n";
                ++errors;
            }
        // At least one, not exactly one: a bad level may lead to further reports.
        EXPECT_GE(errors, 1) << c.what;
        for (const std::string& part : c.mustName)
            EXPECT_NE(reports.find(part), std::string::npos)
                << c.what << ": " << reports << "  lacks: " << part;
        // The frame loop goes on and the rest of the scene still works.
        EXPECT_EQ(Scenes::ActiveSceneName(), "Main");
        // The state must still be playing, so a level that could not be laid out counts neither as
        // won nor as lost.
        EXPECT_TRUE(A::IsPlaying()) << c.what;
    }
}

TEST_F(MainTest, BoardWithoutAFrameIsFine) {
    // No rows: nothing is laid out on the board, and no frame is named "0x0".
    UseLevels({Level({}, {"0"})});
    Load(1);
    // A search for a frame that does not exist would show up here if it were reported as an error.
    EXPECT_EQ(Errors(), 0);
    // With no rows there are no cells either, so code that walks the grid must cope with an empty
    // list.
    EXPECT_TRUE(GM()->GridMaps.empty());
    for (const Ref<Transform>& b : A::LS()->listOfBorders) EXPECT_FALSE(Active(b.Get()));
}
