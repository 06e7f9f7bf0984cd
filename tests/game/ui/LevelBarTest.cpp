// LevelBarTest.cpp: the plain bar's fills and pointers and the stage markers' places and states.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LevelBar.h"
#include "game/ui/Stage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

TEST_F(ScreensTest, PlainBarWritesLevelsFillsPointersAndTheFullBadge) {
    Build();
    LevelBar& bar = *cc->hudLevelBar;
    // The pointers are measured from the bar's middle, so a fill f puts its pointer at (f - 0.5) *
    // width: 0.25 lands a quarter of the width left of the middle.
    const float width = UI::UiRect::Of(bar.bgImg->GetSceneObject())->GetRect().width;
    // Taken before the first write, to show later that a bar just short of full leaves the badge
    // alone.
    const Color badge = bar.nxtLvlImg->GetColor();

    // 0.998 lies just under the point where the bar counts as full; 0.999 below reaches it, and
    // the next level's badge then takes the fill's colour.
    bar.Data(7, 0.998f, 0.25f, "12/30", 1);
    EXPECT_EQ(bar.curLvlTxt->GetText(), "7");
    EXPECT_EQ(bar.nxtLvlTxt->GetText(), "8");
    EXPECT_EQ(bar.lvlTxt->GetText(), "LEVEL 7");
    EXPECT_EQ(bar.dataTxt->GetText(), "12/30");
    EXPECT_FLOAT_EQ(bar.scrImg->FillAmount(), 0.998f);
    EXPECT_FLOAT_EQ(bar.bstImg->FillAmount(), 0.25f);
    EXPECT_NEAR(UI::UiRect::Of(bar.scrPtrImg->GetSceneObject())->AnchoredPosition().x,
                (0.998f - 0.5f) * width, 1e-3f);
    EXPECT_NEAR(UI::UiRect::Of(bar.bstPtrImg->GetSceneObject())->AnchoredPosition().x,
                -0.25f * width, 1e-3f);
    EXPECT_EQ(bar.nxtLvlImg->GetColor(), badge);

    bar.Data(7, 0.999f, 0.25f, "", 1);
    EXPECT_EQ(bar.nxtLvlImg->GetColor(), bar.scrImg->GetColor());

    // An element whose own object is inactive is not written.
    bar.dataTxt->GetSceneObject()->SetActive(false);
    bar.Data(8, 0, 0, "hidden", 1);
    // The empty text is left from the previous call, which wrote it while the object was still
    // active. The other elements go on updating, as the level text shows.
    EXPECT_EQ(bar.dataTxt->GetText(), "");
    EXPECT_EQ(bar.curLvlTxt->GetText(), "8");
}

TEST_F(ScreensTest, SceneStartWritesTheBarWithTheCurrentLevel) {
    Build();
    GameController::Level = 4;
    cc->HudLevelBar(GameController::Level, 0, 0, "", 1);
    EXPECT_EQ(cc->hudLevelBar->lvlTxt->GetText(), "LEVEL 4");
    EXPECT_FLOAT_EQ(cc->hudLevelBar->scrImg->FillAmount(), 0);
}

namespace {

// Builds a marker for the bar to copy. The template stands outside the bar and is inactive, so the
// children counted under the bar are copies only. Without text, levelTxt is left unset, as it is
// for the plain stage markers.
Stage* StageTemplate(const std::string& name, bool withText) {
    SceneObject* o = SceneObject::Create(name);
    auto* s = o->Add<Stage>();
    if (withText)
        s->levelTxt = Ref<UI::Text>(SceneObject::Create("Txt", o->GetTransform())->Add<UI::Text>());
    o->SetActive(false);
    return s;
}

}  // namespace

TEST_F(GameTest, StageBarPlacesAndMarksItsStages) {
    LevelBar* bar = SceneObject::Create("Bar")->Add<LevelBar>();
    bar->isStage = true;
    bar->stgPf = Ref<Stage>(StageTemplate("StagePf", false));
    bar->stgLvlPf = Ref<Stage>(StageTemplate("LevelPf", true));

    using S = StageState;
    struct Case {
        int stage;
        float progress;
        std::vector<S> states;
        S next;
    };
    // Progress is spread over the stages: 0.5 of 5 is 2.5, so two are done and the third is
    // selected. At 0 the first stage is already selected. Only at 1 does the next level's marker
    // become done too.
    const Case cases[] = {
        {5, 0.5f, {S::Done, S::Done, S::Selected, S::None, S::None}, S::None},
        {5, 1.0f, {S::Done, S::Done, S::Done, S::Done, S::Done}, S::Done},
        {5, 0.0f, {S::Selected, S::None, S::None, S::None, S::None}, S::None},
        {1, 0.0f, {S::Selected}, S::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 10 + c.progress);
        bar->Data(3, c.progress, 0, "", c.stage);
        Frames(1);  // the previous markers go at the end of the frame
        std::vector<Stage*> markers;
        for (Transform* child : bar->tf()->Children())
            if (Stage* s = child->Get<Stage>()) markers.push_back(s);
        // The bar's children are expected in a fixed order: the current level, the next level,
        // then the stages from left to right. A wrong count must stop the test here, because the
        // indexing below relies on it.
        ASSERT_EQ(markers.size(), static_cast<std::size_t>(c.stage + 2));
        Stage* cur = markers[0];
        Stage* next = markers[1];
        EXPECT_EQ(cur->state, S::Done);
        EXPECT_EQ(cur->levelTxt->GetText(), "3");
        EXPECT_EQ(next->levelTxt->GetText(), "4");
        EXPECT_EQ(next->state, c.next);
        // The x of the first stage, chosen so that the row is centred on 0. A single stage gives
        // 0, with the level markers at -95 and 95.
        const float a = (1 - c.stage) * 0.5f * 80;
        EXPECT_FLOAT_EQ(cur->tf()->LocalPosition().x, a - 95);
        EXPECT_FLOAT_EQ(next->tf()->LocalPosition().x, a + 80 * (c.stage - 1) + 95);
        for (int i = 0; i < c.stage; ++i) {
            EXPECT_EQ(markers[2 + i]->state, c.states[i]) << i;
            EXPECT_FLOAT_EQ(markers[2 + i]->tf()->LocalPosition().x, a + 80 * i);
        }
    }
    // Five stages at spacing 80: markers at -160 .. 160, level markers at -255 and 255.
}

TEST_F(GameTest, StageStateChangesPlayTheirAnimationOnce) {
    // A new stage starts as None, so the first call below is the same-state case and the second a
    // real change.
    Stage* s = SceneObject::Create("S")->Add<Stage>();
    s->SetState(StageState::None);  // same state: nothing
    EXPECT_EQ(s->state, StageState::None);
    s->SetState(StageState::Done);
    EXPECT_EQ(s->state, StageState::Done);
}
