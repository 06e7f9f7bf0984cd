// WidgetsTest.cpp: the blinking label, the tutorial hand's path, skins and restyling.
#include "../GameFixture.h"
#include "game/ui/Widgets.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Builds small UI widgets on fresh objects and compares the colours and positions they produce
// with values worked out beforehand. The fade, the hand's walk and the alpha scaling advance with
// Frames, at 60 frames a second. Skins apply when the creation scope closes, and recolouring
// happens inside the Color() call itself, so neither needs a frame.
TEST_F(GameTest, BlinkTextFadesOutOverItsDurationAndBackIn) {
    SceneObject* o = SceneObject::Create("Label");
    auto* text = o->Add<UI::Text>();
    o->Add<BlinkText>()->duration = 2;
    Frames(1);  // OnStart; the first OnFrame moves one frame
    const struct {
        int frames;
        float alpha;
    } steps[] = {{59, 0.5f}, {60, 0}, {60, 0.5f}, {60, 1}};
    // The waits add up: with the frame above, the checks fall at 60, 120, 180 and 240 frames, or
    // 1, 2, 3 and 4 seconds. With a duration of 2 that is half faded, gone, half back and full.
    for (const auto& s : steps) {
        Frames(s.frames);
        EXPECT_NEAR(text->GetColor().a, s.alpha, 0.02f) << "after " << s.frames << " more frames";
    }
}

TEST_F(GameTest, TutorialHandGoesRoundItsPathAndIsBackAtTheStartAfterOneLap) {
    SceneObject* o = SceneObject::Create("Tutorial");
    // Away from the origin, so that a hand placed at the local point without the parent's offset
    // would be caught.
    o->GetTransform()->Position(Vector3(100, 0, 0));
    SceneObject* hand = SceneObject::Create("Hand");
    auto* th = o->Add<TutorialHand>();
    th->handTf = Ref<Transform>(hand->GetTransform());
    // Eight points 10 apart on a square of side 20.
    th->points = {{0, 0, 0},   {10, 0, 0},  {20, 0, 0}, {20, 10, 0},
                  {20, 20, 0}, {10, 20, 0}, {0, 20, 0}, {0, 10, 0}};
    th->smooth = 10;
    th->spacing = 10;
    th->speed = 10;
    Frames(1);
    ASSERT_FALSE(th->Path().empty());
    const Vector3 start = hand->GetTransform()->Position();
    EXPECT_LT(Vector3::Distance(start, Vector3(100, 0, 0) + th->Path()[0]), 1e-3f)
        << "local points, world hand";
    // Four seconds at speed 10 is 40 units, about half of the square's 80-unit outline, so the
    // hand should be far from its start.
    Frames(60 * 4);
    EXPECT_GT(Vector3::Distance(hand->GetTransform()->Position(), start), 5.0f);
    // One lap is path points x spacing long, at `speed` units per second.
    const float lap = static_cast<float>(th->Path().size()) * th->spacing / th->speed;
    // Takes off the 240 frames already run. A path of 8 points, for example, gives a lap of 8 * 10
    // / 10 = 8 seconds, or 480 frames, leaving 240.
    Frames(static_cast<int>(std::lround(lap * 60)) - 60 * 4);
    EXPECT_LT(Vector3::Distance(hand->GetTransform()->Position(), start), 0.5f);
    EXPECT_EQ(th->GetPoint(0), th->GetPoint(th->Path().size() * th->spacing));
}

TEST_F(GameTest, SkinsPickTheirColourOrTheFirstAndRestylingSwapsOnlyExactColours) {
    auto skin = std::make_shared<FlexibleUIData>();
    skin->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    skin->fonts = {Font::Default()};
    const struct {
        int colorIdx;
        // With three colours, index 1 picks green, while 5 and -1 lie outside the list and fall
        // back to the first, red.
        Color expected;
    } cases[] = {{1, Color(0, 1, 0, 1)}, {5, Color(1, 0, 0, 1)}, {-1, Color(1, 0, 0, 1)}};
    for (const auto& c : cases) {
        UI::Image* img = nullptr;
        {
            // The skin applies at creation, once the fields are set.
            CreationScope scope;
            SceneObject* o = SceneObject::Create("Skinned");
            img = o->Add<UI::Image>();
            auto* look = o->Add<FlexibleUIType>();
            look->skinData = skin;
            look->colorIdx = c.colorIdx;
        }
        EXPECT_EQ(img->GetColor(), c.expected) << "colorIdx " << c.colorIdx;
    }

    // Exactly white (within the colour tolerance) becomes the replacement; near-white stays.
    SceneObject* root = SceneObject::Create("Root");
    auto* white = SceneObject::Create("A", root->GetTransform())->Add<UI::Text>();
    white->SetColor(Color(1, 1, 1, 1));
    auto* almost = SceneObject::Create("B", root->GetTransform())->Add<UI::Image>();
    almost->SetColor(Color(1, 1, 0.99f, 1));
    auto* mesh = SceneObject::Create("C", root->GetTransform())->Add<WorldText>();
    mesh->SetColor(Color(1, 1, 1, 1));
    // Sits on the root and reaches the children, both UI graphics and world text.
    auto* change = root->Add<UIChange>();
    change->color = Color(1, 1, 1, 1);
    change->color2 = Color(0, 0, 0, 1);
    change->Color();
    EXPECT_EQ(white->GetColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(mesh->GetColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(almost->GetColor(), Color(1, 1, 0.99f, 1));

    // Alpha scales what it collected, from the alphas it recorded.
    almost->SetColor(Color(1, 1, 1, 0.5f));
    // Records the alphas as they are now, 0.5 for B and 1 for A, so B's alpha has to be set first.
    // Scaling by 0.5 then gives 0.25 and 0.5.
    change->Alpha();
    change->alpha = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(almost->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(white->GetColor().a, 0.5f);
    // B returns to 0.5 because the factor applies to the recorded alpha; applied to the current
    // 0.25, a factor of 1 would leave it there.
    change->alpha = 3;
    Frames(1);
    EXPECT_EQ(change->alpha, 1) << "clamped and stored back";
    EXPECT_FLOAT_EQ(almost->GetColor().a, 0.5f);
}
