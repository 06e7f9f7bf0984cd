// TutorialPointerTest.cpp: the level-1 pointer over the first tutorial unit.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/main/ExtensionData.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/scenes/CameraRig.h"
#include "game/ui/CanvasController.h"
#include "platform/render/Camera.h"

// Places the level-1 cursor over the first tutorial unit's anchor, hides it while IsTtrAc is
// false, and leaves it alone on another level. BuildAtLevel has to come first in a test: it saves
// the level, builds the screens and the camera, then fills the spawner's list with two bare units.
// The tests change the flag and that list directly and run a frame before looking at the cursor.
class TutorialPointer : public ScreensTest {
protected:
    void BuildAtLevel(int savedLevel) {
        ExtensionData::Set(Data::Level, savedLevel);
        Build();
        BuildCameraRig();
        auto* spawner = SceneObject::Create("LevelSpawner")->Add<LevelSpawner>();
        for (int i = 0; i < 2; ++i) {
            SceneObject* unit = SceneObject::Create("Unit" + std::to_string(i));
            auto* food = unit->Add<Food>();
            food->Enabled(false);  // only its pointer anchor matters here
            SceneObject* point = SceneObject::Create("CursorPoint", unit->GetTransform());
            point->GetTransform()->Position(Vector3(i * 1.5f - 1, 0.5f, 1));
            food->cursorPoint = Ref<Transform>(point->GetTransform());
            spawner->TutorialFoods.emplace_back(food);
        }
        foods = spawner->TutorialFoods;
    }
    // Drops the depth that WorldToScreenPoint puts in z; the tests measure a 3D distance, so depth
    // would count as an error.
    Vector3 ScreenOf(int unit) const {
        Vector3 p = Camera::Main()->WorldToScreenPoint(foods[unit]->cursorPoint->Position());
        return Vector3(p.x, p.y, 0);
    }
    // A copy of the spawner's list, so index 1 still means the second unit after a test erases the
    // first.
    std::vector<Ref<Food>> foods;
};

TEST_F(TutorialPointer, FollowsTheFirstUnitAndHidesWhileOneWalks) {
    BuildAtLevel(1);
    SceneObject* cursor = cc->cursor.Get();
    Frames(1);
    ASSERT_TRUE(cursor->ActiveSelf());
    EXPECT_LT((cursor->GetTransform()->Position() - ScreenOf(0)).Magnitude(), 1e-3f);

    cc->IsTtrAc = false;  // a unit started to walk
    Frames(1);
    EXPECT_FALSE(cursor->ActiveSelf());

    A::LS()->TutorialFoods.erase(A::LS()->TutorialFoods.begin());
    cc->IsTtrAc = true;  // it reached its table
    Frames(1);
    EXPECT_TRUE(cursor->ActiveSelf());
    EXPECT_LT((cursor->GetTransform()->Position() - ScreenOf(1)).Magnitude(), 1e-3f);

    // With no tutorial units left the pointer stays as it is.
    A::LS()->TutorialFoods.clear();
    Frames(1);
    EXPECT_TRUE(cursor->ActiveSelf());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TutorialPointer, OtherLevelsLeaveThePointerAsLaidOut) {
    BuildAtLevel(2);
    Frames(2);
    EXPECT_FALSE(cc->cursor->ActiveSelf());
    // Switched on by hand with the flag false, which on level 1 would hide it.
    cc->cursor->SetActive(true);
    cc->IsTtrAc = false;
    Frames(2);
    EXPECT_TRUE(cc->cursor->ActiveSelf());
}
