// PictureTest.cpp: pictures of real Main frames through the GPU renderer in an offscreen context.
#include <cmath>

#include "../game/scenes/MainFixture.h"
#include "OffscreenFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/BoardSnapshot.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/services/ExceptionHandler.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// Lighting scales a colour; its direction in RGB space stays. Distance between directions.
float HueDistance(const Rgb& a, const Color& b) {
    // The small term keeps the division defined for a black pixel, whose direction becomes zero
    // and so lies about 1 from every real colour. Dark red (0.5, 0, 0) against red (1, 0, 0) gives
    // about 0, red against green about 1.41.
    const float la = std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b) + 1e-6f;
    const float lb = std::sqrt(b.r * b.r + b.g * b.g + b.b * b.b) + 1e-6f;
    return std::hypot(a.r / la - b.r / lb, a.g / la - b.g / lb, a.b / la - b.b / lb);
}

// The food colour whose hue is nearest the pixel's.
int NearestFood(const Rgb& px) {
    const auto& colors = A::LS()->AllGameColors;
    // Stays -1 only for an empty palette: directions are at most 2 apart, so the first colour
    // always beats the starting distance. The index doubles as the unit type the callers compare
    // with.
    int best = -1;
    float bestD = 1e9f;
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (float d = HueDistance(px, colors[i]); d < bestD) bestD = d, best = int(i);
    return best;
}

// Counts the pixels in `r`, given in screen coordinates from the bottom-left, whose three channel
// differences add up to more than 0.1, that is 26 or more steps of 255. PixelAt clamps, so a
// rectangle reaching past the picture counts edge pixels repeatedly.
int DifferingPixels(const Image& a, const Image& b, const Rect& r) {
    int n = 0;
    for (int y = int(r.y); y < int(r.YMax()); ++y)
        for (int x = int(r.x); x < int(r.XMax()); ++x) {
            const Rgb p = PixelAt(a, float(x), float(y)), q = PixelAt(b, float(x), float(y));
            n += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f;
        }
    return n;
}

}  // namespace

class PictureTest : public OffscreenTest<MainTest> {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // GTEST_SKIP in the base returns only from the base's SetUp; without this check `pictures`
        // would be dereferenced while null.
        if (IsSkipped()) return;
        // The renderer is shared by the whole test program and its error count carries over, so a
        // test compares with this starting value and not with 0.
        errorsBefore = pictures->Renderer().GlErrors();
    }
    Image Shot() { return ScreenCapture::CaptureScreenshotAsImage(); }

    long errorsBefore = 0;
};

TEST_F(PictureTest, EachUnitShowsItsColourWhereItStandsOnScreenAtEverySize) {
    // All three sizes are 9:16, so the picture changes in scale but not in shape.
    for (Vector2Int size : {Vector2Int(540, 960), Vector2Int(360, 640), Vector2Int(720, 1280)}) {
        // Resized before Load, so the level is set up at the size under test.
        backend.Resize(size.x, size.y);
        Load(3);
        const Image img = Shot();
        ASSERT_EQ(img.width, size.x);
        ASSERT_EQ(img.height, size.y);
        std::vector<Food*> units = BoardUnits();
        // With no units the loop below would pass without checking anything.
        ASSERT_FALSE(units.empty());
        for (Food* f : units) {
            const Vector3 s = ScreenOf(f);
            const int type = BoardSnapshot::ReadUnit(*f).type;
            // Checked before the pixel is read: PixelAt clamps, so a unit off the picture would be
            // judged by some edge pixel.
            ASSERT_TRUE(s.x >= 0 && s.x < size.x && s.y >= 0 && s.y < size.y)
                << "a unit of type " << type << " off the " << size.x << "x" << size.y
                << " picture";
            EXPECT_EQ(NearestFood(PixelAt(img, s.x, s.y)), type)
                << "a unit of type " << type << " at " << s.x << "," << s.y << " in " << size.x
                << "x" << size.y;
        }
        // The lines stay in the picture too.
        for (const BoardSnapshot::Buyer& b : BoardSnapshot::Read().buyers) {
            const Vector3 s = Camera::Main()->WorldToScreenPoint(b.position);
            EXPECT_TRUE(s.x >= 0 && s.x < size.x && s.y >= 0 && s.y < size.y)
                << "a buyer wanting type " << b.type << " off the picture";
        }
    }
}

TEST_F(PictureTest, TappedUnitNoLongerShowsOnItsOldCell) {
    Load(3);  // level 1 shows the tutorial pointer over the first unit
    Food* f = nullptr;
    // No break, so the last marked unit is the one tapped.
    for (Food* u : BoardUnits())
        if (Board::MarkedToLeave(u)) f = u;
    ASSERT_NE(f, nullptr);
    const Vector3 cell = ScreenOf(f);
    const Color colour = A::LS()->GetColor(BoardSnapshot::ReadUnit(*f).type);
    // Shows that the unit's colour is there before the tap; otherwise the opposite check at the
    // end could pass without the unit ever having been drawn.
    EXPECT_LT(HueDistance(PixelAt(Shot(), cell.x, cell.y), colour), 0.15f);
    TapUnit(f);
    ASSERT_TRUE(Board::TableOf(f));
    // Belonging to a table does not mean the unit has left the cell on screen, so wait until its
    // centre is over 60 pixels away and its body no longer covers the sampled point.
    ASSERT_TRUE(RunUntil([&] { return (ScreenOf(f) - cell).Magnitude() > 60; }, 600));
    Frames(1);
    EXPECT_GT(HueDistance(PixelAt(Shot(), cell.x, cell.y), colour), 0.15f);
}

// The tutorial pointer is a hand with a dark rim on a clear ground: in its box the scene still
// shows around the hand, so the unit it points at stays visible.
TEST_F(PictureTest, TutorialPointerIsAHandThatLeavesTheUnitVisible) {
    Load(1);
    SceneObject* cursor = A::CC()->cursor.Get();
    ASSERT_TRUE(cursor && cursor->ActiveInHierarchy());
    // The box is that of the cursor's first child, not of the cursor object itself.
    const ::Rect box =
        UI::UiRect::Of(cursor->GetTransform()->GetChild(0)->GetSceneObject())->ScreenRect();
    const Image shot = Shot();
    int white = 0, rim = 0, scene = 0;
    for (int y = int(box.y); y < int(box.YMax()); ++y)
        for (int x = int(box.x); x < int(box.XMax()); ++x) {
            const Rgb p = PixelAt(shot, float(x), float(y));
            const bool isWhite = p.r > 0.95f && p.g > 0.95f && p.b > 0.95f;
            const bool isRim = p.r < 0.25f && p.g < 0.25f && p.b < 0.3f;
            white += isWhite;
            rim += isRim;
            // Whatever is neither white nor rim counts as scene, including blended pixels on the
            // hand's edge, so the three counts add up to the whole box.
            scene += !isWhite && !isRim;
        }
    // The shares ask for 48% of the box together and leave the rest free: a 100 x 100 box needs
    // more than 1500 white, 300 rim and 3000 scene pixels.
    const float area = box.width * box.height;
    EXPECT_GT(white, area * 0.15f) << "the hand";
    EXPECT_GT(rim, area * 0.03f) << "its rim";
    EXPECT_GT(scene, area * 0.3f) << "the scene around it";
}

TEST_F(PictureTest, HudLevelTextAndWinPanelAreDrawn) {
    Load(1);
    LevelBar* bar = Objects::FindFirst<LevelBar>();
    ASSERT_NE(bar, nullptr);
    UI::Text* level = bar->lvlTxt.Get();
    const Rect textRect = level->GetUiRect()->ScreenRect();
    const Image with = Shot();
    const std::string text = level->GetText();
    // Only the text is emptied, then one frame is run so the next picture shows it; what differs
    // inside the rectangle measured beforehand is the glyphs.
    level->SetText("");
    Frames(1);
    const Image without = Shot();
    level->SetText(text);
    EXPECT_GT(DifferingPixels(with, without, textRect), 30) << "level text \"" << text << "\"";

    // 7200 frames, two minutes at 60 a second, as the limit for winning the level.
    ASSERT_TRUE(PlayToEnd(60 * 120));
    ASSERT_TRUE(A::IsLevelCompleted());
    auto panels = Objects::FindAll<::LevelCompleted>(true);
    ASSERT_FALSE(panels.empty());
    SceneObject* panel = panels.front()->GetSceneObject();
    ASSERT_TRUE(RunUntil([&] { return panel->ActiveInHierarchy(); }, 600));
    Frames(30);
    const Rect panelRect = UI::UiRect::Of(panel)->ScreenRect();
    const Image shown = Shot();
    panel->SetActive(false);
    Frames(1);
    const Image hidden = Shot();
    panel->SetActive(true);
    // At least a twentieth of the panel's area must change: a 400 x 500 panel needs more than
    // 10000 differing pixels.
    EXPECT_GT(DifferingPixels(shown, hidden, panelRect),
              int(panelRect.width * panelRect.height / 20));
}

TEST_F(PictureTest, WholeLevelRaisesNoGlErrorAndStaysUnderAHundredDrawCalls) {
    pictures->Renderer().CheckEveryFrame(true);  // release builds look only at start and resizes
    Load(3);
    int most = 0;
    for (int i = 0; i < 60 * 120 && A::IsPlaying(); ++i) {
        PlayToEnd(1);  // one frame of the simple player
        // Read after each frame to keep the peak, since one heavy frame is enough to break the
        // limit.
        most = std::max(most, pictures->DrawCalls());
    }
    EXPECT_TRUE(A::IsLevelCompleted());
    EXPECT_EQ(pictures->Renderer().GlErrors(), errorsBefore);
#ifdef NDEBUG
    // The renderer outlives this test, so the per-frame check is switched off again for the tests
    // that follow.
    pictures->Renderer().CheckEveryFrame(false);
#endif
    EXPECT_EQ(Errors(), 0);
    // Without this, a run that drew nothing would satisfy the upper limit.
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 100);
}

TEST_F(PictureTest, AnErrorShowsInRedOnWhiteAtTheTopAndFadesAway) {
    Load(2);  // past the tutorial, whose hand moves in every frame
    ExceptionHandler* h = nullptr;
    {
        CreationScope scope;
        h = SceneObject::Create("Overlay")->Add<ExceptionHandler>();
    }
    Frames(1);
    // Taken with the handler already in the scene, so later differences come from the error and
    // not from adding the overlay.
    const Image before = Shot();
    Log::Error("ContentError: something is wrong", "  at a test");
    Frames(1);
    const Image shown = Shot();
    // The top rows: white behind red text; the middle of the screen keeps the scene.
    int red = 0, white = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < shown.width; ++x) {
            // `y` counts rows from the top while PixelAt counts from the bottom: in a picture 960
            // high, row 0 is read at 959.
            const Rgb p = PixelAt(shown, float(x), float(shown.height - 1 - y));
            red += p.r > 0.8f && p.g < 0.3f && p.b < 0.3f;
            white += p.r > 0.95f && p.g > 0.95f && p.b > 0.95f;
        }
    EXPECT_GT(red, 200);
    // A third of the 60 rows scanned.
    EXPECT_GT(white, shown.width * 20);
    const Rect middle(0, float(shown.height) * 0.3f, float(shown.width),
                      float(shown.height) * 0.4f);
    EXPECT_EQ(DifferingPixels(before, shown, middle), 0) << "the box covers only the text";

    // 200 frames are about 3.3 seconds at 60 a second.
    Frames(200);  // past the three seconds of the fade
    EXPECT_EQ(h->T(), 0.0f);
    // Fewer differing pixels than one row holds, out of 60 rows, so a leftover box would fail
    // while slight movement passes.
    EXPECT_LT(
        DifferingPixels(before, Shot(), Rect(0, float(shown.height) - 60, float(shown.width), 60)),
        shown.width);  // gone again (the board may have moved a little)
}
