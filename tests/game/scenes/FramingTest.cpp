// FramingTest.cpp: on phone and tablet screens every unit of the shipped levels is on screen,
// clear of the HUD, and a tap where a player aims at it (figure, badge, cell) reaches it.
#include <string>
#include <vector>

#include "MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/TapInput.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// What the HUD draws on screen now: every active graphic of the HUD and the coin counter that
// shows something.
std::vector<Rect> DrawnHud() {
    UI::Canvas::UpdateLayouts();
    CanvasController* cc = A::CC();
    std::vector<SceneObject*> roots = {cc->hud.Get(),
                                       cc->hudCoin->GetTransform()->Parent()->GetSceneObject()};
    std::vector<Rect> out;
    for (SceneObject* root : roots)
        for (UI::Graphic* g : root->FindAllInChildren<UI::Graphic>()) {
            if (!g->IsActiveAndEnabled() || g->DrawColor().a <= 0) continue;
            if (auto* t = dynamic_cast<UI::Text*>(g); t && t->GetText().empty()) continue;
            out.push_back(UI::UiRect::Of(g->GetSceneObject())->ScreenRect());
        }
    return out;
}

// Width on screen of the board's frame (the laid-out level's border), in pixels.
float BoardWidth() {
    float left = INFINITY, right = -INFINITY;
    for (const Ref<Transform>& t : A::LS()->listOfBorders) {
        if (!t->GetSceneObject()->ActiveInHierarchy()) continue;
        const Bounds b = t->GetSceneObject()->Get<Renderer>()->GetBounds();
        for (int k = 0; k < 8; ++k) {
            const Vector3 corner((k & 1) ? b.Max().x : b.Min().x, (k & 2) ? b.Max().y : b.Min().y,
                                 (k & 4) ? b.Max().z : b.Min().z);
            const float x = Camera::Main()->WorldToScreenPoint(corner).x;
            left = std::min(left, x), right = std::max(right, x);
        }
    }
    return right - left;
}

std::string Where(const Vector3& p) {
    return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
}

class FramingTest : public MainTest, public ::testing::WithParamInterface<Vector2Int> {
protected:
    void SetUp() override {
        MainTest::SetUp();
        Assets::SetFolderOverride("LevelData", "");  // the shipped levels
    }
};

TEST_P(FramingTest, EveryUnitIsInViewClearOfTheHudAndTakesTapsWhereItShows) {
    const Vector2Int size = GetParam();
    backend.Resize(size.x, size.y);
    for (int level : {1, 6, 20, 21, 24}) {
        Load(level, 10);
        ASSERT_TRUE(A::IsPlaying());
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<Rect> hud = DrawnHud();
        ASSERT_GT(hud.size(), 5u);
        const Rect screen(0, 0, float(size.x), float(size.y));
        int units = 0;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 7; ++c) {
                Food* unit = Board::UnitAt(r, c);
                if (!unit) continue;
                ++units;
                SCOPED_TRACE("unit at " + std::to_string(r) + "," + std::to_string(c));
                std::optional<Board::ScreenSpot> spot = Board::SpotOf(r, c);
                ASSERT_TRUE(spot);
                const Rect& cell = spot->cell;
                EXPECT_TRUE(cell.XMin() >= 0 && cell.YMin() >= 0 && cell.XMax() <= screen.width &&
                            cell.YMax() <= screen.height)
                    << "cell off screen at " << Where(Vector3(cell.x, cell.y, 0));
                for (const Rect& h : hud)
                    EXPECT_FALSE(h.Overlaps(cell)) << "cell under the HUD at " << Where(h.Center());
                const Vector3 cellCentre(cell.Center().x, cell.Center().y, 0);
                for (const Vector3& aim : {spot->figure, spot->badge, cellCentre})
                    EXPECT_EQ(TapInput::UnitAt(aim), unit) << "tap at " << Where(aim);
            }
        EXPECT_GT(units, 0);
        // A small board is drawn large: level 1's board spans most of a 9:16 phone's width.
        if (level == 1 && size.x * 16 == size.y * 9) {
            EXPECT_GE(BoardWidth(), 0.6f * float(size.x));
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FramingTest, AScreenShrunkToNothingAndBackPlaysOnAndIsFramedAgain) {
    // Played at the default size, shrunk to nothing, then opened up as a tablet: the picture is
    // the one a level started on the tablet has.
    auto cells = [] {
        std::vector<Rect> out;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 7; ++c)
                if (std::optional<Board::ScreenSpot> spot = Board::SpotOf(r, c))
                    out.push_back(spot->cell);
        return out;
    };
    Load(20, 10);
    backend.Resize(0, 0);
    Frames(30);
    EXPECT_TRUE(A::IsPlaying());
    backend.Resize(768, 1024);
    Frames(2);
    const std::vector<Rect> resized = cells();
    Load(20, 10);
    const std::vector<Rect> started = cells();
    ASSERT_EQ(resized.size(), started.size());
    ASSERT_FALSE(started.empty());
    for (std::size_t i = 0; i < started.size(); ++i) {
        EXPECT_NEAR(resized[i].x, started[i].x, 1);
        EXPECT_NEAR(resized[i].y, started[i].y, 1);
        EXPECT_NEAR(resized[i].width, started[i].width, 1);
    }
    EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FramingTest,
                         ::testing::Values(Vector2Int(360, 640), Vector2Int(360, 780),
                                           Vector2Int(390, 844), Vector2Int(412, 915),
                                           Vector2Int(360, 880), Vector2Int(768, 1024)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace

TEST_F(FramingTest, ABuyerMovedAcrossItsLinesCutIsShownOrHiddenAtOnce) {
    // Level 20's lines run on behind the HUD: the places from the tenth on are not drawn.
    Load(20, 10);
    BuyerManager* line = nullptr;
    for (const Ref<Transform>& l : A::LS()->listOfBuyers)
        if (l->GetSceneObject()->ActiveInHierarchy() && !line)
            line = l->GetSceneObject()->Get<BuyerManager>();
    ASSERT_TRUE(line);
    ASSERT_GT(line->AllBuyers.size(), 10u);
    auto drawn = [](Buyer* b) {
        for (Renderer* r : b->FindAllInChildren<Renderer>(true))
            if (!r->Enabled()) return false;
        return true;
    };
    Buyer* front = line->AllBuyers[0].Get();
    Buyer* back = line->AllBuyers[10].Get();
    ASSERT_TRUE(drawn(front));
    ASSERT_FALSE(drawn(back));
    // Both have been looked at already; swapped, each follows its new place on the next frame.
    const Vector3 frontAt = front->GetTransform()->Position();
    const Vector3 backAt = back->GetTransform()->Position();
    front->GetTransform()->Position(backAt);
    back->GetTransform()->Position(frontAt);
    Frames(1);
    EXPECT_FALSE(drawn(front));
    EXPECT_TRUE(drawn(back));
    front->GetTransform()->Position(frontAt);
    back->GetTransform()->Position(backAt);
    Frames(1);
    EXPECT_TRUE(drawn(front));
    EXPECT_FALSE(drawn(back));
}
