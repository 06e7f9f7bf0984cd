// LeaderBoardTest.cpp: row placement on live and result boards, row texts and colours, drawn rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../GameFixture.h"
#include "game/main/ANames.h"
#include "game/ui/BotSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/GameOver.h"
#include "game/ui/LeaderBoard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// Eight live entries scored 100, 90, ... 30; the one at sorted index p is the player. Passed
// in reverse so that the board has to sort.
std::vector<LeaderBoardData> Entries(int p) {
    // An index outside 0 to 7, such as -1, makes nobody the player. Scores lie 10 apart, so there
    // are no ties and the sorted order is fixed.
    std::vector<LeaderBoardData> out;
    for (int i = 0; i < 8; ++i)
        out.emplace_back(i == p ? "Me" : "Bot" + std::to_string(i), 100.0f - 10 * i, 0, i == p,
                         true, Color(0.1f * i, 0, 0, 1));
    std::reverse(out.begin(), out.end());
    return out;
}

// "" for a hidden row, else the row's name text.
std::vector<std::string> Rows(const LeaderBoard& board) {
    // A hidden row still takes its slot in the result, so the expected lists also check which rows
    // are hidden.
    std::vector<std::string> out;
    for (const LeaderBoardUIData& row : board.Places())
        out.push_back(row.bgImg->GetSceneObject()->ActiveSelf() ? row.nameTxt->GetText() : "");
    return out;
}

}  // namespace

TEST_F(ScreensTest, HudBoardKeepsItsLastRowForAPlayerRankedBelowTheOthers) {
    Build();
    Frames(1);
    LeaderBoard& board = *cc->hudLeaderBoard;
    // The expected lists below are written for exactly five rows.
    ASSERT_EQ(board.Places().size(), 5u);
    struct Case {
        int player;
        std::vector<std::string> rows;
    };
    // The fifth row belongs to the player alone. At index 6 the player takes it with the true
    // place, 7; at index 4 it is the player's natural row; with the player higher up or absent it
    // is hidden, although Bot4 would be next. The cases share one board, so a row hidden by one
    // case must come back in a later one.
    const Case cases[] = {
        {6, {"1. Bot0", "2. Bot1", "3. Bot2", "4. Bot3", "7. Me"}},
        {2, {"1. Bot0", "2. Bot1", "3. Me", "4. Bot3", ""}},
        {4, {"1. Bot0", "2. Bot1", "3. Bot2", "4. Bot3", "5. Me"}},
        {-1, {"1. Bot0", "2. Bot1", "3. Bot2", "4. Bot3", ""}},
    };
    for (const Case& c : cases) {
        board.Data(Entries(c.player));
        EXPECT_EQ(Rows(board), c.rows) << "player at " << c.player;
    }
    // Fewer entries than rows: the rest are hidden.
    std::vector<LeaderBoardData> two = {{"A", 5, 0, false, true, Color()},
                                        {"B", 9, 0, true, true, Color()}};
    board.Data(two);
    EXPECT_EQ(Rows(board), (std::vector<std::string>{"1. B", "2. A", "", "", ""}));
}

TEST_F(ScreensTest, DeadEntriesSortLastAndAreHidden) {
    Build();
    Frames(1);
    // The dead entry has by far the highest score, so it can come last only if being alive counts
    // before the score.
    std::vector<LeaderBoardData> rows = {{"Dead", 1000, 0, false, false, Color()},
                                         {"Low", 1, 0, false, true, Color()},
                                         {"High", 50, 0, false, true, Color()}};
    // Sorts a copy, so that the board below still receives the rows unsorted.
    std::vector<LeaderBoardData> sorted = rows;
    LeaderBoardData::Sort(sorted);
    EXPECT_EQ(sorted[0].name, "High");
    EXPECT_EQ(sorted[1].name, "Low");
    EXPECT_EQ(sorted[2].name, "Dead");

    // The dead entry is not drawn even though rows are free for it.
    cc->hudLeaderBoard->Data(rows);
    EXPECT_EQ(Rows(*cc->hudLeaderBoard),
              (std::vector<std::string>{"1. High", "2. Low", "", "", ""}));
}

TEST_F(ScreensTest, ResultBoardShrinksToTheRowsGivenAndShowsNoPlaces) {
    Build();
    Frames(1);
    ::GameOver* panel = cc->gameOverUnCompleted.Get();
    cc->Show(panel);
    LeaderBoard& board = *panel->leaderBoard;
    UI::UiRect* rt = UI::UiRect::Of(board.go());
    // A height of 300 over five rows makes 60 a row, so the two entries below must shrink the
    // board to 120.
    rt->SetSizeWithCurrentAnchors(UI::UiRect::Axis::Vertical, 300);
    // Uses all three placeholders in one text, to show that a result board writes 0 for the place
    // whatever the rank.
    board.nameFormat = "(place)/(name)/(score)";

    std::vector<LeaderBoardData> two = {{"Ann", 7, 0, true, true, Color(0.2f, 0.4f, 0.6f, 1)},
                                        {"Bob", 12.5f, 0, false, true, Color(0, 0, 0, 0)}};
    board.Data(two);
    EXPECT_FLOAT_EQ(rt->GetRect().height, 120);
    EXPECT_EQ(Rows(board), (std::vector<std::string>{"0/Bob/12.5", "0/Ann/7", "", "", ""}));

    // Result rows: the kind colour behind, the entry's own colour on the name unless it is none.
    const LeaderBoardUIData& bob = board.Places()[0];
    // The board sorted Bob's 12.5 ahead of Ann's 7, so the rows are in the opposite order to the
    // input.
    const LeaderBoardUIData& ann = board.Places()[1];
    EXPECT_EQ(bob.bgImg->GetColor(), gc->LbgBotCol);
    EXPECT_EQ(ann.bgImg->GetColor(), gc->LbgPlayerCol);
    EXPECT_EQ(ann.nameTxt->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
    // Bob's own colour is zero in all four channels, which counts as no colour, so his name falls
    // back to white.
    EXPECT_EQ(bob.nameTxt->GetColor(), Color::White());
    // The colour mark shows the entry's own colour, whatever the name does.
    ASSERT_TRUE(ann.colImg.Get());
    EXPECT_EQ(ann.colImg->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ScreensTest, HudRowColoursFollowTheConstantColourSwitch) {
    Build();
    Frames(1);
    LeaderBoard& board = *cc->hudLeaderBoard;
    const Color own(0.3f, 0.6f, 0.9f, 1);
    // The entry's own colour serves in both halves of the test. With the switch on it goes to the
    // name and the fixed player colour to the background; with the switch off the two trade
    // places.
    LeaderBoardData me("Me", 1, 0, true, true, own);
    gc->isLbhBgColConst = true;
    // Writes the row directly instead of going through Data, so only the switch differs between
    // the two calls.
    board.LeaderBoardUIDataActive(0, true, 1, me);
    EXPECT_EQ(board.Places()[0].bgImg->GetColor(), gc->LbhPlayerCol);
    EXPECT_EQ(board.Places()[0].nameTxt->GetColor(), own);
    gc->isLbhBgColConst = false;
    board.LeaderBoardUIDataActive(0, true, 1, me);
    EXPECT_EQ(board.Places()[0].bgImg->GetColor(), own);
    EXPECT_EQ(board.Places()[0].nameTxt->GetColor(), gc->LbhPlayerCol);
}

TEST_F(ScreensTest, ResultBoardWithoutRowsIsAContentError) {
    Build();
    SceneObject* o = SceneObject::Create("EmptyBoard");
    // The board is added bare, with no rows set up. Even an empty list of entries must then throw.
    auto* board = o->Add<LeaderBoard>();
    EXPECT_THROW(board->Data({}), ContentError);
}

TEST(LeaderBoardDataFormat, FillsOnlyThePlaceholdersPresent) {
    LeaderBoardData ann("Ann", 12, 2.5f, false, true, Color());
    // The place comes from the caller, not from the entry. Text outside the placeholders is kept
    // as it is, and whole scores print without decimals.
    EXPECT_EQ(ann.Format("(place). (name)", 3), "3. Ann");
    EXPECT_EQ(ann.Format("no placeholders", 3), "no placeholders");
    EXPECT_EQ(ann.Format("(score)|(score2)", 1), "12|2.5");
    EXPECT_EQ(LeaderBoardData().Format("[(name)]", 1), "[]");
}

TEST_F(GameTest, CharactersGetDistinctDrawnNamesAndColoursAndThePlayerItsOwnRow) {
    SceneObject* gcObj = SceneObject::Create("GameController");
    GameController* gc;
    {
        CreationScope scope;
        gc = gcObj->Add<GameController>();
        // The controller is needed here for its playerCol, which the player's row must carry;
        // switched off, it takes no part in the frame.
        gc->Enabled(false);
        // The checks below index the rows in creation order: bots at 0 to 2 and the player at 3.
        for (int i = 0; i < 3; ++i) SceneObject::Create("Bot" + std::to_string(i))->Add<Bot>();
        SceneObject::Create("Me")->Add<Player>();
        SceneObject::Create("BotSpawner")->Add<BotSpawner>();
    }
    Frames(1);
    ASSERT_EQ(A::Characters().size(), 4u);
    EXPECT_TRUE(LeaderBoardData::GetDatas().empty());  // nobody named yet

    // Until this call GetDatas returns nothing, even though all four characters are registered.
    LeaderBoardData::SetDatas();
    std::vector<LeaderBoardData> rows = LeaderBoardData::GetDatas();
    ASSERT_EQ(rows.size(), 4u);
    std::set<std::string> names;
    // Colours are stored as float vectors because a set needs an ordering, which vectors have.
    // Duplicates collapse in a set, so a size of 3 proves that all three differ.
    std::set<std::vector<float>> cols;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(rows[i].isPlayer);
        EXPECT_TRUE(rows[i].isLive);
        EXPECT_NE(std::find(A::Names().begin(), A::Names().end(), rows[i].name), A::Names().end());
        names.insert(rows[i].name);
        cols.insert({rows[i].col.r, rows[i].col.g, rows[i].col.b});
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(cols.size(), 3u);
    EXPECT_TRUE(rows[3].isPlayer);
    EXPECT_EQ(rows[3].name, "");
    EXPECT_EQ(rows[3].col, gc->playerCol);
    EXPECT_EQ(LeaderBoardData::PlayerIdx(rows), 3);
}

TEST(NamePool, HoldsTwoHundredDistinctOneWordNames) {
    const auto& names = A::Names();
    ASSERT_EQ(names.size(), 200u);
    // A repeated name would collapse in the set and make it smaller than the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 200u);
    for (const auto& n : names) EXPECT_EQ(n.find(' '), std::string::npos) << n;
}

// The HUD board keeps each row's texts between frames; a change of any input shows at once.
TEST_F(ScreensTest, HudRowTextsFollowEveryChangeOfScore) {
    Build();
    Frames(1);
    LeaderBoard& board = *cc->hudLeaderBoard;
    ASSERT_FALSE(board.Places().empty());
    // Repeats included: the board is handed the same rows on most frames.
    const std::pair<const char*, float> rows[] = {{"A", 5},     {"A", 5}, {"A", 7},    {"B", 7},
                                                  {"A", -0.0f}, {"A", 0}, {"A", 12.5f}};
    // The steps change the score alone, the name alone, or nothing. -0.0 and 0 compare equal as
    // floats but may print differently, so a kept text cannot be judged current by comparing
    // scores with == alone.
    for (const auto& [name, score] : rows) {
        const LeaderBoardData row(name, score, 0, true, true, Color());
        board.Data({row});
        // The expected text is formatted afresh each time, so a stale kept text shows up as a
        // mismatch. The place is 1 because the entry is alone on the board.
        EXPECT_EQ(board.Places()[0].scoreTxt->GetText(), row.Format(board.scoreFormat, 1)) << score;
        EXPECT_EQ(board.Places()[0].nameTxt->GetText(), row.Format(board.nameFormat, 1)) << name;
    }
}
