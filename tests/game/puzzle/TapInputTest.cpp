// TapInputTest.cpp: presses reach the unit under the pointer once per tap, and never through the
// UI.
#include "../scenes/MainFixture.h"
#include "game/puzzle/Rules.h"
#include "platform/math/Ray.h"
#include "platform/ui/RectTransform.h"

TEST_F(MainTest, PressOverTheInterfaceDoesNotReachTheBoard) {
    Load(2);
    // Put an exit-row unit right under the pause button.
    SceneObject* button = SceneObject::Find("PauseButton");
    ASSERT_NE(button, nullptr);
    Rect r = UI::RectTransform::Of(button)->ScreenRect();
    Vector3 pixel(r.x + r.width / 2, r.y + r.height / 2, 0);
    Ray ray = Camera::Main()->ScreenPointToRay(pixel);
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
