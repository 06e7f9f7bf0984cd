// Layout rectangles: anchors, pivots, canvas scaling, and the link with the Transform.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Transform.h"

namespace {

using UI::UiRect;

// Checks how anchors, pivots, sizes and canvas scale become local and screen rectangles, and how
// these follow changes of the parent, the screen or the Transform. Element builds a rectangle from
// its layout values, a test then changes something, and ExpectRect compares each field within
// 0.001 to allow for float rounding. The expected numbers follow from the 540x960 headless screen,
// with y growing upwards from the lower-left corner.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what = "") {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

class UiRectTest : public UiTest {
protected:
    // The last argument is the SizeDelta, which is added to the span between the anchors. It
    // equals the element's size when both anchors coincide; stretched over 540 pixels, a value of
    // -20 gives a width of 520.
    UiRect* Element(const std::string& name, Transform* parent, Vector2 aMin, Vector2 aMax,
                    Vector2 pivot, Vector2 pos, Vector2 size) {
        auto* rt = UiRect::Of(SceneObject::Create(name, parent));
        rt->AnchorMin(aMin);
        rt->AnchorMax(aMax);
        rt->Pivot(pivot);
        rt->SizeDelta(size);
        rt->AnchoredPosition(pos);
        return rt;
    }
};

TEST_F(UiRectTest, AnchorsPlaceElementsOnTheScreen) {
    // The default headless screen is 540x960 and the canvas scale is 1.
    struct Case {
        const char* what;
        Vector2 aMin, aMax, pivot, pos, size;
        // The local rectangle is measured from the pivot, the screen one from the lower-left of
        // the screen. For the centred point the anchor is (270, 480), the position moves the pivot
        // to (280, 500), and half the size taken off gives (230, 475).
        Rect local, screen;
    };
    // clang-format off
    const Case cases[] = {
        // what                    anchorMin     anchorMax     pivot         position    size
        {"centred point",          {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20},   {100, 50},
         /* local */ {-50, -25, 100, 50},     /* screen */ {230, 475, 100, 50}},
        {"stretched with insets",  {0, 0},       {1, 1},       {0.5f, 0.5f}, {0, 0},     {-20, -40},
         /* local */ {-260, -460, 520, 920},  /* screen */ {10, 20, 520, 920}},
        {"top-right corner",       {1, 1},       {1, 1},       {1, 1},       {-10, -10}, {100, 100},
         /* local */ {-100, -100, 100, 100},  /* screen */ {430, 850, 100, 100}},
        {"bottom bar",             {0, 0},       {1, 0},       {0.5f, 0},    {0, 5},     {0, 60},
         /* local */ {-270, 0, 540, 60},      /* screen */ {0, 5, 540, 60}},
        {"lower-left pivot",       {0, 0},       {0, 0},       {0, 0},       {0, 0},     {30, 40},
         /* local */ {0, 0, 30, 40},          /* screen */ {0, 0, 30, 40}},
    };
    // clang-format on
    for (const Case& c : cases) {
        UiRect* rt =
            Element(c.what, canvas->GetTransform(), c.aMin, c.aMax, c.pivot, c.pos, c.size);
        ExpectRect(rt->GetRect(), c.local, c.what);
        ExpectRect(rt->ScreenRect(), c.screen, c.what);
        // World corners can be compared with screen pixels directly, because world x and y are
        // screen pixels under this canvas.
        auto corners = rt->GetWorldCorners();
        EXPECT_NEAR(corners[1].y, c.screen.YMax(), 1e-3f) << c.what << ": corner 1 is the top-left";
    }
    ExpectRect(canvas->GetUiRect()->GetRect(), Rect(-270, -480, 540, 960),
               "the canvas is the screen");
}

TEST_F(UiRectTest, ScaledCanvasKeepsScreenPixelsInTheWorld) {
    canvas->Scaling(UI::Canvas::ScaleMode::ScaleToReference);
    canvas->ReferenceResolution(Vector2(1080, 1920));
    // Width gives 540 / 1080 and height 960 / 1920, both 0.5, so either end of the blend must
    // yield the same scale.
    for (float match : {0.0f, 1.0f}) {
        canvas->WidthHeightBlend(match);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    }
    // The canvas measures itself in its own units: 540 / 0.5 = 1080 wide and 960 / 0.5 = 1920
    // high, centred on its pivot.
    ExpectRect(canvas->GetUiRect()->GetRect(), Rect(-540, -960, 1080, 1920));
    UiRect* full =
        Element("full", canvas->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ExpectRect(full->ScreenRect(), Rect(0, 0, 540, 960));
    UiRect* box = Element("box", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                          {0, 0}, {200, 100});
    // At scale 0.5 the 200x100 box takes 100x50 pixels around the screen centre (270, 480), so it
    // starts at (220, 455).
    ExpectRect(box->ScreenRect(), Rect(220, 455, 100, 50));
    // Matching halfway on a screen of another shape blends the two scales geometrically.
    canvas->ReferenceResolution(Vector2(540, 480));
    canvas->WidthHeightBlend(0.5f);
    // The width scale is 540 / 540 = 1 and the height scale 960 / 480 = 2. Their geometric mean is
    // the root of 2, about 1.414, where a plain average would give 1.5.
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(2.0f), 1e-5f);
}

TEST_F(UiRectTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentChanges) {
    UiRect* panel = Element("panel", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                            {0.5f, 0.5f}, {0, 0}, {200, 200});
    UiRect* badge =
        Element("badge", panel->GetTransform(), {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20});
    // The panel's top-right corner is at (370, 580). Taking off the inset of 5 and the badge's
    // size of 20 gives (345, 555).
    ExpectRect(badge->ScreenRect(), Rect(345, 555, 20, 20));
    // The panel now spans x 120 to 420 and y 430 to 530, so its corner moves to (420, 530) and the
    // badge to (395, 505).
    panel->SizeDelta(Vector2(300, 100));
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(-5, -5));
    ExpectRect(badge->ScreenRect(), Rect(395, 505, 20, 20), "the badge follows the panel corner");

    // A new screen size re-lays the whole canvas.
    HeadlessBackend wide(1000, 500);
    Engine::Use(&wide);
    // The centre of the new screen is (500, 250), so the 300x100 panel starts at (350, 200).
    // Nobody touched the elements themselves; the sizes are read afresh from the backend in use.
    ExpectRect(panel->ScreenRect(), Rect(350, 200, 300, 100));
    ExpectRect(badge->ScreenRect(), Rect(625, 275, 20, 20));
    // The wide backend is a local that dies with this test, so the session's own one has to be
    // back in use before the scope ends.
    Engine::Use(&session.Backend());
}

TEST_F(UiRectTest, MovingTheTransformMovesTheAnchoredPosition) {
    UiRect* rt =
        Element("coin", canvas->GetTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 60}, {10, 10});
    Transform* t = rt->GetTransform();
    EXPECT_EQ(t->Position(), Vector3(50, 60, 0)) << "world x, y are screen pixels";
    // The link works in both directions: a position written to the Transform is turned back into
    // an anchored position. With the anchors at the canvas's lower-left corner the two hold the
    // same numbers.
    t->Position(Vector3(100, 200, 0));  // as a tween would
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(100, 200));
    ExpectRect(rt->ScreenRect(), Rect(95, 195, 10, 10));
    // The anchored position says where the pivot is. Moving the pivot from the centre to the
    // corner therefore shifts the 10x10 rectangle by 5 pixels, from (95, 195) to (100, 200).
    rt->Pivot(Vector2(0, 0));
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(100, 200))
        << "a pivot change keeps the anchored position";
    ExpectRect(rt->ScreenRect(), Rect(100, 200, 10, 10));
}

TEST_F(UiRectTest, OffsetsAreTheInsetsOfAStretchedElement) {
    UiRect* rt =
        Element("fill", canvas->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt->OffsetMin(Vector2(10, 20));
    // The maximum offset is negative when it points inwards. The width left is 540 - 10 - 30 = 500
    // and the height 960 - 20 - 40 = 900.
    rt->OffsetMax(Vector2(-30, -40));
    ExpectRect(rt->ScreenRect(), Rect(10, 20, 500, 900));
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));
    // The anchors stay stretched over 540 pixels, so a width of 100 has to come from a horizontal
    // SizeDelta of 100 - 540 = -440.
    rt->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->GetRect().width, 100, 1e-3f);
}

TEST_F(UiRectTest, ScreenPointsInWidgetCoordinates) {
    UiRect* rt =
        Element("square", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 40});
    Vector2 local;
    ASSERT_TRUE(rt->ScreenPointToLocalPoint(Vector2(125, 230), local));
    EXPECT_EQ(local, Vector2(25, 30));
    EXPECT_TRUE(rt->ContainsScreenPoint(Vector2(100, 200)));
    EXPECT_FALSE(rt->ContainsScreenPoint(Vector2(150, 220))) << "the maximum edge is outside";
    // A turned element tests in its own frame.
    rt->GetTransform()->LocalRotation(Quaternion::Euler(0, 0, 90));
    // The element has turned a quarter counter-clockwise about its pivot at (100, 200). The point
    // is (-10, 10) away from it, and turning that back gives (10, 10) in the element's own frame.
    ASSERT_TRUE(rt->ScreenPointToLocalPoint(Vector2(90, 210), local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
}

}  // namespace
