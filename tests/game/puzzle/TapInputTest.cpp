// TapInputTest.cpp: presses reach the unit under the pointer once per tap, and never through the
// UI.
#include "../scenes/MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Rules.h"
#include "game/puzzle/TableGrid.h"
#include "game/puzzle/TapInput.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

TEST_F(MainTest, PressOverTheInterfaceDoesNotReachTheBoard) {
    Load(2);
    // Put an exit-row unit right under the pause button.
    SceneObject* button = SceneObject::Find("PauseButton");
    ASSERT_NE(button, nullptr);
    Rect r = UI::UiRect::Of(button)->ScreenRect();
    Vector3 pixel(r.x + r.width / 2, r.y + r.height / 2, 0);
    Ray ray = Camera::Main()->RayFromScreen(pixel);
    float t = (Rules::kTapHeight - ray.Origin().y) / ray.Direction().y;  // at body height
    Food* f = Unit(0, 0);
    f->GetTransform()->Position(ray.Origin() + ray.Direction() * t -
                                Vector3(0, Rules::kTapHeight, 0));
    ASSERT_EQ(TapInput::UnitAt(pixel), f);

    backend.QueueTap(pixel.x, pixel.y);
    Frames(2);
    EXPECT_FALSE(f->targetTable);
    EXPECT_FALSE(GM()->HaveEmptyTable());
    EXPECT_TRUE(A::IsPause());  // the button had the press
}

TEST_F(MainTest, OneTapOneMove) {
    Load(1);
    // Held down over several frames: one press, one move. Releasing and pressing elsewhere on
    // nothing changes nothing.
    Food* f = Unit(0, 1);
    Vector3 s = ScreenOf(f);
    backend.QueuePress(s.x, s.y);
    Frames(5);
    backend.QueueRelease(s.x, s.y);
    Frames(1);
    int taken = 0;
    for (const Ref<TableGrid>& t : GM()->TableGridsGrids) taken += !t->_empty;
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(f->targetTable);
    backend.QueueTap(5, 900);  // sky
    Frames(1);
    taken = 0;
    for (const Ref<TableGrid>& t : GM()->TableGridsGrids) taken += !t->_empty;
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, ATapInTheFirstFrameWaitsForTheCellsAndTheLiftStillFeeds) {
    // The exit unit stands in front of a lift: leaving in the first frame, before the cells
    // and the lift have met, would orphan the lift.
    UseLevels({Level({"0", "-"}, {"000000"}, {"0"})});
    Load(1);
    // The start menu still shows in the first frame: tap a point of the unit that none of the
    // menu's buttons covers.
    std::vector<Rect> menuButtons;
    for (UI::Button* b : Objects::FindAll<UI::Button>(true))
        for (Transform* t = b->GetTransform(); t; t = t->Parent())
            if (t->GetSceneObject()->Name() == "Menu")
                menuButtons.push_back(UI::UiRect::Of(b->GetSceneObject())->ScreenRect());
    ASSERT_FALSE(menuButtons.empty());
    std::optional<Vector3> free;
    const Rect cell = Board::SpotOf(0, 0)->cell;
    for (float y = cell.y; y < cell.y + 2 * cell.height && !free; y += 2)
        for (float x = cell.x; x < cell.XMax() && !free; x += 2) {
            const Vector3 p(x, y, 0);
            bool covered = false;
            for (const Rect& r : menuButtons) covered |= r.Contains(Vector2(x, y));
            if (!covered && TapInput::UnitAt(p) == Unit(0, 0)) free = p;
        }
    ASSERT_TRUE(free) << "the menu's buttons cover the whole unit";
    const Vector3 at = *free;
    ResetStatics();
    ExtensionData::Set(Data::Level, 1);
    Scenes::Load("Main");
    backend.QueueTap(at.x, at.y);
    Frames(1);  // the scene loads and lays out the level; the tap comes in this frame
    Food* first = Unit(0, 0);
    ASSERT_TRUE(A::IsPlaying());
    EXPECT_FALSE(first->targetTable) << "moved before its cell knew the lift";
    Frames(1);
    EXPECT_TRUE(first->targetTable) << "the tap was lost";
    IceCreamLift* lift = A::LS()->listOfLifts[0]->GetSceneObject()->Get<IceCreamLift>();
    EXPECT_EQ(lift->targetGridmap.Get(), CellOf(0, 0));
    EXPECT_TRUE(lift->LiftedFoods.empty()) << "the lift's unit was sent out";
    Food* next = lift->Inventroy->GetChild(0)->GetSceneObject()->Get<Food>();
    ASSERT_TRUE(RunUntil([&] { return CellOf(0, 0)->StartFood.Get() == next; }, 60));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, ATapStopsAtTheFirstSolidBody) {
    // An obstacle in front of a unit (a lift stands lower than the figures and hides none): a
    // press where the obstacle covers the unit reaches nobody, though the ray goes on to it.
    UseLevels({Level({"00", "/0", "0-"}, {"00000000"}, {"0"})});
    Load(1);
    Camera* cam = Camera::Main();
    std::vector<Vector3> hidden;
    for (int y = 0; y < Engine::ScreenHeight(); y += 4)
        for (int x = 0; x < Engine::ScreenWidth(); x += 4) {
            Vector3 pixel(static_cast<float>(x), static_cast<float>(y), 0);
            Ray ray = cam->RayFromScreen(pixel);
            const Collider* first = nullptr;
            bool unitBehind = false;
            for (const RayHit& h : Physics::RaycastAll(ray.Origin(), ray.Direction())) {
                if (h.collider->IsTrigger()) continue;
                if (!first)
                    first = h.collider;
                else
                    unitBehind |= h.collider->FindInParent<Food>() != nullptr;
            }
            if (first && !first->FindInParent<Food>() && unitBehind) hidden.push_back(pixel);
        }
    ASSERT_FALSE(hidden.empty()) << "no press where a body hides a unit";
    for (const Vector3& p : hidden) EXPECT_EQ(TapInput::UnitAt(p), nullptr) << p.x << "," << p.y;

    // Real taps there: nobody leaves and no search starts.
    std::vector<Food*> before = BoardUnits();
    for (std::size_t i = 0; i < hidden.size(); i += std::max<std::size_t>(1, hidden.size() / 8)) {
        backend.QueueTap(hidden[i].x, hidden[i].y);
        Frames(1);
        EXPECT_FALSE(GM()->Finding());
    }
    EXPECT_EQ(BoardUnits(), before);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MainTest, ATapDuringAnotherSearchRunsWhenThatSearchEnds) {
    // Both back units need a search; the second tap comes within the first search's 0.1 s.
    UseLevels({Level({"00", "11"}, {std::string(12, '0') + std::string(6, '1')})});
    Load(10);
    TapUnit(Unit(0, 0));
    TapUnit(Unit(0, 1));
    Food* a = Unit(1, 0);
    Food* b = Unit(1, 1);
    TapUnit(a);
    ASSERT_TRUE(GM()->Finding());
    TapUnit(b);
    TapUnit(b);  // kept once
    EXPECT_EQ(GM()->QueuedTaps.size(), 1u);
    EXPECT_FALSE(b->targetTable);
    ASSERT_TRUE(RunUntil([&] { return bool(b->targetTable); }, 30)) << "the second tap was lost";
    EXPECT_TRUE(a->targetTable);
    EXPECT_TRUE(GM()->QueuedTaps.empty());
    EXPECT_EQ(Errors(), 0);
}
