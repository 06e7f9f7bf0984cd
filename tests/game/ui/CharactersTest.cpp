// CharactersTest.cpp: the round's figures in "Main" and their rows on the result boards, name
// markers and floating labels, score pop-ups, and marker placement on screen.
#include <set>

#include "../scenes/MainFixture.h"
#include "game/main/ANames.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/scenes/CharacterTemplates.h"
#include "game/ui/BotSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Character.h"
#include "game/ui/GameOver.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LevelCompleted.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Waypoint.h"

namespace {

// Places also holds rows that are not in use; a row counts as shown when its background object is
// active. The board's order is kept, so callers can check the ranking.
std::vector<std::string> ShownRows(const LeaderBoard& board) {
    std::vector<std::string> out;
    for (const LeaderBoardUIData& row : board.Places())
        if (row.bgImg->GetSceneObject()->ActiveSelf()) out.push_back(row.nameTxt->GetText());
    return out;
}

// The player and `bots` bots beside a disabled game controller, outside any level.
Ref<BotSpawner> SpawnCharacters(int bots) {
    // The templates are registered before BuildCharacters is called.
    RegisterCharacterTemplates();
    CreationScope scope;
    // Though disabled, the controller is still what A::GC() returns, so the tests can set the
    // follow type and the uppercase option on it.
    SceneObject::Create("GameController")->Add<GameController>()->Enabled(false);
    // The player is at index 0 and the bots follow it.
    return BuildCharacters(bots);
}

}  // namespace

TEST_F(MainTest, ThePlayerAndFourBotsFillTheResultBoardsRows) {
    // Saved before the load, so that the player's row takes this name when play starts.
    ExtensionData::Set(Data::PlayerName, std::string("Ann"));
    Load(1);
    ASSERT_EQ(A::Characters().size(), 5u);
    std::vector<LeaderBoardData> rows = LeaderBoardData::GetDatas();
    ASSERT_EQ(rows.size(), 5u) << "every character has its row once play has started";
    EXPECT_EQ(LeaderBoardData::PlayerIdx(rows), 0);
    EXPECT_EQ(rows[0].name, "Ann");
    std::set<std::string> bots;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_NE(std::find(A::Names().begin(), A::Names().end(), rows[i].name), A::Names().end());
        bots.insert(rows[i].name);
    }
    // The set drops repeated names, so a size of 4 means that no two bots share one.
    EXPECT_EQ(bots.size(), 4u) << "distinct names from the pool";

    // The limit is 14400 frames, four minutes of play at 60 frames a second.
    ASSERT_TRUE(PlayToEnd(60 * 240));
    ASSERT_TRUE(A::IsLevelCompleted());
    // The panel may come up some frames after the state changes, so the test waits for it, for at
    // most 120 frames.
    ASSERT_TRUE(
        RunUntil([] { return A::CC()->levelCompleted->GetSceneObject()->ActiveSelf(); }, 120));
    std::vector<std::string> shown = ShownRows(*A::CC()->levelCompleted->leaderBoard);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], "Ann") << "equal scores keep the list order: the player first";
    // The bots are compared as a set: their order among themselves is not checked, only that all
    // four are there below the player.
    EXPECT_EQ(std::set<std::string>(shown.begin() + 1, shown.end()), bots);
}

TEST_F(MainTest, TheLostPanelShowsTheRowsAndTheNamesAreCleared) {
    Load(1);
    // The type is changed after play has begun, so SetDatas is run again to have the names put on
    // the markers under the new type.
    A::GC()->followType = FollowType::Hud;
    LeaderBoardData::SetDatas();
    auto* marker = A::Characters().at(1)->Get<UI::WaypointMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->text.empty());
    A::GameOver(false);
    ASSERT_TRUE(
        RunUntil([] { return A::CC()->gameOverUnCompleted->GetSceneObject()->ActiveSelf(); }, 120));
    EXPECT_EQ(ShownRows(*A::CC()->gameOverUnCompleted->leaderBoard).size(), 5u);
    // The end of the game clears both the name and the arrow, so no marker is left to draw over
    // the result panel.
    EXPECT_TRUE(marker->text.empty());
    EXPECT_EQ(marker->arrowSize, 0);
}

TEST_F(GameTest, NamesShowOnlyWithAFollowTypeAndFloatingLabelsFollow) {
    Ref<BotSpawner> spawner = SpawnCharacters(1);
    // One bot and the player make two; index 1 below is the bot.
    ASSERT_EQ(spawner->characters.size(), 2u);
    Character* bot = spawner->characters[1].Get();
    auto* marker = bot->Get<UI::WaypointMarker>();
    const LeaderBoardData row("Kim", 0, 0, false, true, Color(0, 1, 0, 1));

    // None: the row is kept, nothing is shown, and removing does nothing.
    bot->CreateName(row);
    EXPECT_EQ(bot->data->name, "Kim");
    EXPECT_TRUE(marker->text.empty());
    bot->RemoveName();

    A::GC()->followType = FollowType::Follow;
    // Uppercase changes only what is shown: the row's "Kim" appears as "KIM" on both the marker
    // and the floating label.
    A::GC()->isNameUppercase = true;
    bot->CreateName(row);
    EXPECT_EQ(marker->text, "KIM");
    EXPECT_EQ(marker->color, Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(marker->arrowSize, 0.06f * 540);
    ASSERT_NE(bot->FollowLabel(), nullptr);
    EXPECT_EQ(bot->FollowLabel()->GetText(), "KIM");
    bot->GetTransform()->Position(Vector3(3, 0, 4));
    // The label takes up the character's new position during a frame, not when the character is
    // moved.
    Frames(1);
    // It is the label's parent that stands at the character's position, so the parent is what is
    // compared.
    Transform* label = bot->FollowLabel()->GetTransform()->Parent();
    EXPECT_EQ(label->Position(), Vector3(3, 0, 4));
    bot->RemoveName();
    // Removing the name empties the label but keeps its object, so FollowLabel can still be read.
    EXPECT_EQ(bot->FollowLabel()->GetText(), "");
    EXPECT_TRUE(marker->text.empty());
}

TEST_F(GameTest, AddScoreShowsAPlusAtTheCharacterAndIsGoneAfterItsTime) {
    Ref<BotSpawner> spawner = SpawnCharacters(0);
    Character* player = spawner->characters.at(0).Get();
    player->GetTransform()->Position(Vector3(1, 2, 3));
    // The offset is zero, so the pop-up appears exactly at the character. Its 0.5 seconds are 30
    // frames: it is still there after 20 and gone after 40.
    player->AddScore(Vector3::Zero(), 5, 0.5f);
    // Searches anew at each call, since the pop-up is gone by the last one, and picks it by its
    // text so that other world texts do not count.
    auto labels = [] {
        std::vector<WorldText*> out;
        for (WorldText* t : Objects::FindAll<WorldText>())
            if (t->GetText() == "+5") out.push_back(t);
        return out;
    };
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0]->GetTransform()->Parent()->Position(), Vector3(1, 2, 3));
    Frames(20);
    EXPECT_EQ(labels().size(), 1u);
    Frames(20);
    EXPECT_TRUE(labels().empty());
}

// Layout is called directly with a screen size and an inset of 20, so placements are checked
// without running a frame after each move.
TEST_F(MainTest, MarkersSitOverTheirOwnerOrOnTheEdgeTowardsIt) {
    Load(1);
    SceneObject* o = SceneObject::Create("Target");
    auto* m = o->Add<UI::WaypointMarker>();
    m->owner = Ref<Transform>(o->GetTransform());
    m->text = "X";
    Camera* cam = Camera::Main();
    const Vector2 size(540, 960);
    struct Case {
        Vector3 world;
        bool onScreen;
    };
    const Vector3 centre = A::LS()->foodsParent->Position();
    // The centre of the board is in view; 200 units to either side is well outside it, which tests
    // both the right and the left edge.
    for (const Case& c : {Case{centre, true}, Case{centre + Vector3(200, 0, 0), false},
                          Case{centre + Vector3(-200, 0, 0), false}}) {
        o->GetTransform()->Position(c.world);
        std::vector<UI::Waypoints::Placement> all = UI::Waypoints::Layout(*cam, size, 20);
        // The scene's characters have markers of their own, so the placement is picked by its
        // marker pointer.
        auto it =
            std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.marker == m; });
        // Asserted, not just expected, because the iterator is read right after.
        ASSERT_NE(it, all.end());
        EXPECT_EQ(it->onScreen, c.onScreen);
        Vector3 s = cam->WorldToScreenPoint(c.world);
        if (c.onScreen) {
            EXPECT_NEAR(it->screen.x, s.x, 1e-3);
            EXPECT_NEAR(it->screen.y, s.y, 1e-3);
        } else {
            // On the inset edge, on the side of the owner.
            EXPECT_TRUE(
                std::fabs(it->screen.x - 20) < 1e-3 || std::fabs(it->screen.x - 520) < 1e-3 ||
                std::fabs(it->screen.y - 20) < 1e-3 || std::fabs(it->screen.y - 940) < 1e-3);
            // 270 is half the width of 540, so the marker must lie in the same half as its owner's
            // projected point. The inset edges above are 20 and 540 - 20 = 520 across, 20 and 960
            // - 20 = 940 down.
            EXPECT_EQ(it->screen.x > 270, s.x > 270);
        }
    }
    // The owner stays where the last pass had a placement for it, so only the missing text can
    // explain the marker's absence.
    m->text.clear();
    std::vector<UI::Waypoints::Placement> none = UI::Waypoints::Layout(*cam, size, 20);
    EXPECT_TRUE(std::none_of(none.begin(), none.end(), [&](const auto& p) {
        return p.marker == m;
    })) << "a marker with nothing to show is left out";
}
