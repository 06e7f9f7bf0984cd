// The immediate-mode overlay: per-frame label lists, drawers and their owners.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Overlay.h"

namespace {

// Steps the engine frame by frame and reads Overlay::Labels to see what the last pass drew. Labels
// come from two sources: the OnOverlay of enabled behaviours on active objects, and drawers
// registered with an owner. Caption is the probe the tests share: it draws its current text, or
// throws when fail is set, so a test changes a field and then runs a frame to see the effect.
struct Caption : OverlayBehaviour {
    std::string text = "hello";
    bool fail = false;
    void OnOverlay() override {
        if (fail) throw ContentError("broken overlay");
        OverlayStyle style;
        style.wordWrap = true;
        Overlay::Label(Rect(0, 0, 540, 40), text, style);
    }
};

class UiGuiTest : public EngineTest {};

TEST_F(UiGuiTest, LabelsAreRebuiltEveryFrame) {
    auto* c = SceneObject::Create("caption")->Add<Caption>();
    Frames(1);
    ASSERT_EQ(Overlay::Labels().size(), 1u);
    EXPECT_EQ(Overlay::Labels()[0].text, "hello");
    EXPECT_TRUE(Overlay::Labels()[0].style.wordWrap);
    c->text = "again";
    Frames(2);
    ASSERT_EQ(Overlay::Labels().size(), 1u) << "the list starts empty each pass";
    EXPECT_EQ(Overlay::Labels()[0].text, "again");
    c->Enabled(false);
    Frames(1);
    EXPECT_TRUE(Overlay::Labels().empty());
    c->Enabled(true);
    c->GetSceneObject()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(Overlay::Labels().empty());
}

TEST_F(UiGuiTest, DrawersLiveAsLongAsTheirOwner) {
    auto* owner = SceneObject::Create("owner")->Add<Caption>();
    owner->text = "from OnOverlay";
    // The id is the handle for RemoveDrawer. Taking the drawer out leaves the owner's own label,
    // so the count falls from 2 to 1.
    int id = Overlay::AddDrawer(owner, [] { Overlay::Label(Rect(0, 0, 10, 10), "from a drawer"); });
    Frames(1);
    ASSERT_EQ(Overlay::Labels().size(), 2u);
    EXPECT_EQ(Overlay::Labels()[0].text, "from OnOverlay") << "OnOverlay runs before drawers";
    EXPECT_EQ(Overlay::Labels()[1].text, "from a drawer");
    Overlay::RemoveDrawer(id);
    Frames(1);
    EXPECT_EQ(Overlay::Labels().size(), 1u);
    // This drawer is not removed by id, so the empty list at the end shows that destroying the
    // owner's object drops it too.
    Overlay::AddDrawer(owner, [] { Overlay::Label(Rect(0, 0, 10, 10), "x"); });
    Objects::Destroy(owner->GetSceneObject());
    Frames(2);
    EXPECT_TRUE(Overlay::Labels().empty());
    EXPECT_THROW(Overlay::AddDrawer(nullptr, [] {}), MissingReferenceError);
}

TEST_F(UiGuiTest, LabelsOutsideThePassAndFailingCallbacks) {
    // No frame is running yet, so there is no pass to add the label to.
    EXPECT_THROW(Overlay::Label(Rect(0, 0, 1, 1), "too early"), EngineError);
    auto* bad = SceneObject::Create("bad")->Add<Caption>();
    bad->fail = true;
    SceneObject::Create("good")->Add<Caption>();
    Frames(1);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(Overlay::Labels().size(), 1u) << "the next OnOverlay still draws";
    // The overlay counts y from the top of the 960-pixel screen: 960 - 900 = 60.
    EXPECT_EQ(Overlay::ScreenToOverlay(Vector2(10, 900)), Vector2(10, 60));
}

}  // namespace
