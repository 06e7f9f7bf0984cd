// ColorPickerTest.cpp: the picker's colour conversion, knob placement and drag states.
#include "../../platform/ui/UiPlace.h"
#include "../GameFixture.h"
#include "game/ui/ColorPicker.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace {

// A picker whose widgets sit at fixed screen pixels: the square 200x200 at (40, 100), the hue
// strip 40x300 at (300, 100), the alpha strip 200x40 at (40, 40).
class PickerTest : public GameTest {
protected:
    // Builds the widget tree by hand. The picker gets no references to the widgets, so the object
    // names and their nesting matter: Knob and Swatch below walk the same paths. It is added last,
    // when the whole tree stands.
    void SetUp() override {
        GameTest::SetUp();
        CreationScope scope;
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->Add<UI::Canvas>();
        SceneObject* root = SceneObject::Create("ColorPicker", canvas->GetTransform());
        Place(root, 0, 0, 540, 960);
        // Each widget carries its own child named Knob. The centred pivot makes the knob's
        // anchored position the position of its middle, so the tests can compare it with a point
        // on the widget.
        auto part = [](const char* name, Transform* parent, float x, float y, float w, float h) {
            SceneObject* o = SceneObject::Create(name, parent);
            Place(o, x, y, w, h);
            o->Add<UI::Image>();
            SceneObject* knob = SceneObject::Create("Knob", o->GetTransform());
            Place(knob, 0, 0, 10, 10)->Pivot(Vector2(0.5f, 0.5f));
            return o;
        };
        part("SaturationValue", root->GetTransform(), 40, 100, 200, 200);
        part("Hue", root->GetTransform(), 300, 100, 40, 300);
        part("Alpha", root->GetTransform(), 40, 40, 200, 40);
        SceneObject* result = SceneObject::Create("Result", root->GetTransform());
        Place(result, 400, 100, 60, 60);
        // The swatch image sits on an inner object that is also called Result, hence the path
        // "Result/Result" in Swatch.
        Place(SceneObject::Create("Result", result->GetTransform()), 0, 0, 60, 60)
            ->GetSceneObject()
            ->Add<UI::Image>();
        picker = Ref<ColorPicker>(root->Add<ColorPicker>());
    }
    static UI::UiRect* Place(SceneObject* o, float x, float y, float w, float h) {
        return PlaceAt(o, x, y, w, h);
    }
    Vector2 Knob(const char* widget) const {
        return UI::UiRect::Of(picker->GetTransform()->Find(widget)->Find("Knob")->GetSceneObject())
            ->AnchoredPosition();
    }
    Color Swatch() const {
        return picker->GetTransform()
            ->Find("Result/Result")
            ->GetSceneObject()
            ->Get<UI::Image>()
            ->GetColor();
    }

    Ref<ColorPicker> picker;
};

}  // namespace

TEST_F(PickerTest, SetupConvertsTheColourAndPlacesTheKnobs) {
    // Hue runs from 0 to 6 with red at 0, green at 2 and blue at 4. Blue therefore puts the hue
    // knob at 4 / 6 * 300 = 200, and alpha 0.5 puts its knob at 0.5 * 200 = 100. In the square,
    // saturation runs along x and value along y.
    picker->Setup(Color(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(picker->Hue(), 4);
    EXPECT_FLOAT_EQ(picker->Saturation(), 1);
    EXPECT_FLOAT_EQ(picker->Value(), 1);
    EXPECT_EQ(Knob("SaturationValue"), Vector2(200, 200)) << "upper-right corner";
    EXPECT_NEAR(Knob("Hue").y, 200, 1e-3) << "two thirds of the strip";
    EXPECT_NEAR(Knob("Alpha").x, 100, 1e-3) << "middle of the strip";
    EXPECT_EQ(Swatch(), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(picker->GetColor(), Color(0, 0, 1, 0.5f));

    // Grey and black have no hue, and black has no saturation either; both must come out as 0
    // rather than as a division by zero. In the last case green and blue tie for the maximum, and
    // either branch gives 3: 2 + 1 or 4 - 1.
    const struct {
        Color in;
        float h, s, v;
    } cases[] = {{{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
                 {{1, 0, 0.5f, 1}, 5.5f, 1, 1},  // red the max, hue wrapped into 0..6
                 {{0, 0, 0, 1}, 0, 0, 0},
                 {{0.25f, 0.5f, 0.5f, 1}, 3, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        picker->Setup(c.in);
        EXPECT_FLOAT_EQ(picker->Hue(), c.h);
        EXPECT_FLOAT_EQ(picker->Saturation(), c.s);
        EXPECT_FLOAT_EQ(picker->Value(), c.v);
        // Converting back from hue, saturation and value must return the input colour, within
        // rounding.
        EXPECT_NEAR(picker->GetColor().r, c.in.r, 1e-5);
        EXPECT_NEAR(picker->GetColor().g, c.in.g, 1e-5);
        EXPECT_NEAR(picker->GetColor().b, c.in.b, 1e-5);
    }
}

TEST_F(PickerTest, DraggingTheAlphaStripClampsAtItsEndAndReleaseEndsTheDrag) {
    picker->Setup(Color(0, 0, 1, 0.5f));
    Frames(1);
    // This point lies 50 pixels into the strip, which would mean alpha 0.25. Alpha staying at 0.5
    // after the frame shows that the press only selects the widget.
    Input::Queue({PointerEvent::Kind::Down, 90, 60});
    Frames(1);
    EXPECT_EQ(picker->State(), ColorPicker::Drag::Alpha);
    EXPECT_FLOAT_EQ(picker->Alpha(), 0.5f) << "the drag acts from the frame after the press";
    // The strip spans x 40 to 240, so this is its exact right end: (240 - 40) / 200 = 1.
    Input::Queue({PointerEvent::Kind::Move, 240, 60});
    Frames(1);
    EXPECT_FLOAT_EQ(picker->Alpha(), 1);
    // The pointer has left the strip, at (500 - 40) / 200 = 2.3, yet the drag goes on and alpha is
    // held at 1.
    Input::Queue({PointerEvent::Kind::Move, 500, 70});
    Frames(1);
    EXPECT_FLOAT_EQ(picker->Alpha(), 1) << "beyond the end clamps to the end";
    EXPECT_NEAR(Knob("Alpha").x, 200, 1e-3);
    EXPECT_EQ(Swatch(), Color(0, 0, 1, 1));
    Input::Queue({PointerEvent::Kind::Up, 500, 70});
    Frames(1);
    EXPECT_EQ(picker->State(), ColorPicker::Drag::Idle);
}

TEST_F(PickerTest, DraggingTheHueAndTheSquareChangesTheColour) {
    // Pure red has full saturation and value, so moving the hue alone to 2 must give pure green.
    picker->Setup(Color(1, 0, 0, 1));
    Frames(1);
    // Hue strip at a third of its height: green.
    Input::Queue({PointerEvent::Kind::Down, 320, 150});
    Frames(1);
    Input::Queue({PointerEvent::Kind::Move, 320, 200});
    Frames(1);
    EXPECT_NEAR(picker->Hue(), 2, 1e-4);
    EXPECT_NEAR(picker->GetColor().g, 1, 1e-4);
    EXPECT_NEAR(picker->GetColor().r, 0, 1e-4);
    Input::Queue({PointerEvent::Kind::Up, 320, 200});
    Frames(1);
    // Square at its left edge, half height: saturation 0, value 0.5 gives mid grey.
    Input::Queue({PointerEvent::Kind::Down, 40, 200});
    Frames(1);
    EXPECT_EQ(picker->State(), ColorPicker::Drag::SaturationValue);
    // No move comes between press and release, so the frame that takes the release must still
    // apply the pointer's position before it goes idle. Otherwise saturation and value would both
    // still be 1.
    Input::Queue({PointerEvent::Kind::Up, 40, 200});
    Frames(1);
    EXPECT_NEAR(picker->Saturation(), 0, 1e-4);
    EXPECT_NEAR(picker->Value(), 0.5f, 1e-4);
    EXPECT_EQ(picker->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(picker->State(), ColorPicker::Drag::Idle);
    // A press outside every widget starts nothing.
    Input::Queue({PointerEvent::Kind::Down, 500, 900});
    Frames(1);
    EXPECT_EQ(picker->State(), ColorPicker::Drag::Idle);
}
