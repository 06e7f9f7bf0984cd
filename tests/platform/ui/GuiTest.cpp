// The immediate-mode overlay: per-frame label lists, drawers and their owners.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/GUI.h"

namespace {

// Drives the overlay through whole frames and inspects the label list the last pass left behind.
// Caption is the probe: its OnGUI adds one word-wrapped label, or throws first when told to fail,
// so the size of the list shows which callbacks ran. Tests change a Caption or a drawer, step
// frames, then read the list, because a change only shows after another pass.
struct Caption : GuiBehaviour {
    std::string text = "hello";
    bool fail = false;
    void OnGUI() override {
        if (fail) throw ContentError("broken overlay");
        GUIStyle style;
        style.wordWrap = true;
        GUI::Label(Rect(0, 0, 540, 40), text, style);
    }
};

class UiGuiTest : public EngineTest {};

TEST_F(UiGuiTest, LabelsAreRebuiltEveryFrame) {
    auto* c = SceneObject::Create("caption")->AddComponent<Caption>();
    Frames(1);
    ASSERT_EQ(GUI::Labels().size(), 1u);
    EXPECT_EQ(GUI::Labels()[0].text, "hello");
    EXPECT_TRUE(GUI::Labels()[0].style.wordWrap);
    c->text = "again";
    Frames(2);
    ASSERT_EQ(GUI::Labels().size(), 1u) << "the list starts empty each pass";
    EXPECT_EQ(GUI::Labels()[0].text, "again");
    c->Enabled(false);
    Frames(1);
    EXPECT_TRUE(GUI::Labels().empty());
    // Enabled again first, so that only the inactive object can explain the empty list that
    // follows.
    c->Enabled(true);
    c->GetSceneObject()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(GUI::Labels().empty());
}

TEST_F(UiGuiTest, DrawersLiveAsLongAsTheirOwner) {
    auto* owner = SceneObject::Create("owner")->AddComponent<Caption>();
    owner->text = "from OnGUI";
    int id = GUI::AddDrawer(owner, [] { GUI::Label(Rect(0, 0, 10, 10), "from a drawer"); });
    Frames(1);
    ASSERT_EQ(GUI::Labels().size(), 2u);
    EXPECT_EQ(GUI::Labels()[0].text, "from OnGUI") << "OnGUI runs before drawers";
    EXPECT_EQ(GUI::Labels()[1].text, "from a drawer");
    // Removing the drawer leaves the owner's own OnGUI label, hence one label and not none.
    GUI::RemoveDrawer(id);
    Frames(1);
    EXPECT_EQ(GUI::Labels().size(), 1u);
    GUI::AddDrawer(owner, [] { GUI::Label(Rect(0, 0, 10, 10), "x"); });
    Objects::Destroy(owner->GetSceneObject());
    Frames(2);
    EXPECT_TRUE(GUI::Labels().empty());
    EXPECT_THROW(GUI::AddDrawer(nullptr, [] {}), MissingReferenceError);
}

TEST_F(UiGuiTest, LabelsOutsideThePassAndFailingCallbacks) {
    EXPECT_THROW(GUI::Label(Rect(0, 0, 1, 1), "too early"), EngineError);
    auto* bad = SceneObject::Create("bad")->AddComponent<Caption>();
    // The throw comes before the label is added, so the failing Caption counts as one error and
    // contributes nothing to the list.
    bad->fail = true;
    SceneObject::Create("good")->AddComponent<Caption>();
    Frames(1);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(GUI::Labels().size(), 1u) << "the next OnGUI still draws";
    // GUI y runs down from the top of the 960-pixel screen: 960 - 900 = 60, while x is unchanged.
    EXPECT_EQ(GUI::ScreenToGui(Vector2(10, 900)), Vector2(10, 60));
}

}  // namespace
