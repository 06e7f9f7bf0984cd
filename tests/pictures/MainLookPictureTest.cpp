// Pictures of the Main scene through the real renderer (offscreen): every unit shows its food
// colour and its symbol where it stands, line heads show the symbol of what they want, and a
// refused tap visibly shakes the unit; the HUD is readable on large and small phones.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../game/scenes/MainFixture.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Buyer.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodBadge.h"
#include "game/puzzle/FoodLook.h"
#include "game/puzzle/GridMap.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/TableGrid.h"
#include "game/scenes/MainLooks.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LevelBar.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// One offscreen context for the whole binary: making one costs more than a test.
SdlOffscreen* Offscreen() {
    static std::unique_ptr<SdlOffscreen> pictures;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto p = std::make_unique<SdlOffscreen>();
        std::string error;
        if (p->Open(error)) pictures = std::move(p);
    }
    return pictures.get();
}

struct Rgb {
    float r, g, b;
};

class MainPictureTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        if (!Offscreen()) GTEST_SKIP() << "no offscreen GL context on this machine";
        backend.Pictures(Offscreen());
    }
    void TearDown() override {
        backend.Pictures(nullptr);
        MainTest::TearDown();
    }

public:
    void Snap() { picture = ScreenCapture::CaptureScreenshotAsImage(); }

    /// The pixel at a screen point (pixels from the bottom-left, as the camera gives them).
    Rgb At(int x, int y) const {
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(picture.height - 1 - y, 0, picture.height - 1);
        const std::uint8_t* p = &picture.rgba[std::size_t(4 * (y * picture.width + x))];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
    Vector3 Screen(const Vector3& world) const { return Camera::Main()->WorldToScreenPoint(world); }

    Image picture;
};

float Distance(const Rgb& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

/// The food type whose colour, dimmed or brightened by the light, comes closest to the pixel.
int NearestFood(const Rgb& p) {
    int best = -1;
    float bestError = INFINITY;
    for (int t = 0; t < FoodLook::kTypes; ++t) {
        const Color& c = FoodLook::Colors()[std::size_t(t)];
        float k = (p.r * c.r + p.g * c.g + p.b * c.b) / (c.r * c.r + c.g * c.g + c.b * c.b);
        float e = Distance(p, Color(c.r * k, c.g * k, c.b * k, 1));
        if (e < bestError) bestError = e, best = t;
    }
    return best;
}

float Luma(const Rgb& p) { return 0.299f * p.r + 0.587f * p.g + 0.114f * p.b; }

// The unit's head in its food colour, and around its badge's centre the dark symbol and the
// light disc, neither of them the body's colour.
void ExpectColourAndSymbol(const MainPictureTest& t, Food* f) {
    SCOPED_TRACE("unit of type " + std::to_string(f->foodType) + " at " + f->go()->Name());
    const Color body = FoodLook::Colors()[std::size_t(f->foodType)];
    Vector3 head = t.Screen(f->tf()->Position() + Vector3(0, 0.5f, 0));
    EXPECT_EQ(NearestFood(t.At(int(head.x), int(head.y))), f->foodType);

    FoodBadge* badge = f->FindInChildren<FoodBadge>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->Shown(), f->foodType);
    // Looked for within most of the badge's radius on screen (the disc is 0.12 across).
    Vector3 c = t.Screen(badge->GetTransform()->Position());
    const int r = std::max(
        4,
        int(0.8f * (t.Screen(badge->GetTransform()->Position() + Vector3(0.12f, 0, 0)).x - c.x)));
    bool dark = false, light = false;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            Rgb p = t.At(int(c.x) + dx, int(c.y) + dy);
            if (Distance(p, body) < 0.3f) continue;
            dark = dark || Luma(p) < 0.2f;
            light = light || Luma(p) > 0.85f;
        }
    EXPECT_TRUE(dark) << "no symbol pixels";
    EXPECT_TRUE(light) << "no badge pixels";
}

TEST_F(MainPictureTest, EveryUnitShowsItsColourAndItsSymbol) {
    UseLevels({Level({"0123456", "789/012", "3456789"}, {"0123456789", "9876543210", "55", "77"})});
    Load(2, 10);  // past level 1, whose tutorial pointer covers a unit
    Snap();
    int units = 0;
    for (Food* f : Objects::FindAll<Food>()) {
        if (f->foodType < 0 || !f->MyGrid) continue;
        ++units;
        ExpectColourAndSymbol(*this, f);
    }
    EXPECT_EQ(units, 20);
}

TEST_F(MainPictureTest, TheUnitALiftFeedsShowsWholeAndTheLiftPointsAtIt) {
    // Lifts stand behind the cells they feed, between the camera and the fed unit; the second
    // unit out of the lift is checked once it has slid onto the cell.
    UseLevels({Level({"012", "-3-"}, {"000111222", "333444555666"}, {"45", "6"})});
    Load(2, 10);
    Snap();
    for (int column : {0, 2}) {
        SCOPED_TRACE("lift in column " + std::to_string(column));
        Food* fed = Board::UnitAt(0, column);
        ASSERT_TRUE(fed);
        ExpectColourAndSymbol(*this, fed);
        // The arrow on the lift's cap, between its count and the fed cell: light paint.
        IceCreamLift* lift = CellOf(0, column)->iceCreamLift.Get();
        ASSERT_TRUE(lift);
        Vector3 arrow = Screen(lift->tf()->Position() + Vector3(0, MainLooks::kLiftTop, 0.12f));
        EXPECT_GT(Luma(At(int(arrow.x), int(arrow.y))), 0.85f) << "no arrow on the lift";
    }
    Food* first = Board::UnitAt(0, 0);
    TapUnit(first);
    ASSERT_TRUE(RunUntil(
        [&] {
            return Board::UnitAt(0, 0) && Board::UnitAt(0, 0) != first &&
                   Board::UnitAt(0, 0)->MyGrid;
        },
        120));
    Frames(2);
    Snap();
    EXPECT_EQ(Board::UnitAt(0, 0)->foodType, 4);
    ExpectColourAndSymbol(*this, Board::UnitAt(0, 0));
}

TEST_F(MainPictureTest, LineHeadsShowTheSymbolOfWhatTheyWant) {
    UseLevels({Level({"012", "345"}, {"012345", "543210"})});
    Load(2, 10);
    Snap();
    int heads = 0;
    for (const Ref<BuyerManager>& line : AllShotManager::Instance()->AllBuyersManagers) {
        Buyer* head = line->Lastbuyer.Get();
        ASSERT_TRUE(head);
        ++heads;
        Vector3 c = Screen(head->fruit->GetTransform()->Position() + Vector3(0, 0.1f, 0));
        int dark = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) dark += Luma(At(int(c.x) + dx, int(c.y) + dy)) < 0.2f;
        EXPECT_GT(dark, 0) << "line head wanting type " << head->EatType;
    }
    EXPECT_EQ(heads, 2);
}

TEST_F(MainPictureTest, TableLightsInTheColourOfTheUnitOnIt) {
    // Nobody in the lines wants the unit's food, so it stays at its table.
    UseLevels({Level({"3"}, {"1", "1"})});
    Load(2, 10);
    Food* unit = Unit(0, 0);
    TapUnit(unit);
    ASSERT_TRUE(unit->targetTable);
    TableGrid* table = unit->targetTable.Get();
    // A corner of the table on the camera's side of the unit, clear of its figure.
    Vector3 corner = Screen(table->tf()->Position() + Vector3(0.17f, 0.07f, -0.17f));
    Snap();
    EXPECT_NE(NearestFood(At(int(corner.x), int(corner.y))), 3) << "lit before the unit came";
    ASSERT_TRUE(RunUntil([&] { return unit->IsPosition(); }, 60 * 10));
    Frames(10);
    Snap();
    EXPECT_EQ(NearestFood(At(int(corner.x), int(corner.y))), 3);
}

TEST_F(MainPictureTest, RefusedTapShakesTheUnitThenItStandsAgain) {
    // The unit behind the exit-row unit has no way out: its tap is refused.
    UseLevels({Level({"/0/", "/1/", "///"}, {"0", "1"})});
    Load(2, 10);
    Food* blocked = Unit(1, 1);
    Vector3 head = Screen(blocked->tf()->Position() + Vector3(0, 0.4f, 0));
    auto window = [&] {
        Snap();
        std::vector<Rgb> out;
        for (int dy = -14; dy <= 14; ++dy)
            for (int dx = -14; dx <= 14; ++dx)
                out.push_back(At(int(head.x) + dx, int(head.y) + dy));
        return out;
    };
    auto changed = [](const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            n += std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) +
                     std::fabs(a[i].b - b[i].b) >
                 0.1f;
        return n;
    };
    std::vector<Rgb> before = window();
    TapUnit(blocked);
    Frames(12);  // the search's 0.1 s, then into the shake
    EXPECT_FALSE(blocked->targetTable);
    EXPECT_GT(changed(before, window()), 20) << "the refusal is not visible";
    Frames(40);
    EXPECT_LT(changed(before, window()), 5) << "the unit does not come back to rest";
}

}  // namespace

namespace {

class HudPictureTest : public MainPictureTest, public ::testing::WithParamInterface<Vector2Int> {};

/// Rows of a screen rectangle holding near-white or near-black pixels (the HUD's letters: white
/// ones with a dark rim, or dark ones on a light badge).
int InkRows(const Rect& r, const std::function<Rgb(int, int)>& at) {
    int rows = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
        bool ink = false;
        for (int x = int(r.x); x < int(r.x + r.width) && !ink; ++x)
            ink = Luma(at(x, y)) > 0.9f || Luma(at(x, y)) < 0.2f;
        rows += ink;
    }
    return rows;
}

TEST_P(HudPictureTest, LevelCaptionNumberAndCoinsAreDrawnLargeEnoughToRead) {
    const Vector2Int size = GetParam();
    backend.Resize(size.x, size.y);
    UseLevels({Level({"012", "345"}, {"012345", "543210"})});
    Load(2, 10);
    Snap();
    ASSERT_EQ(picture.width, size.x);
    CanvasController* cc = A::CC();
    const std::vector<std::pair<const char*, UI::Text*>> texts = {
        {"level caption", cc->hudLevelBar->lvlTxt.Get()},
        {"level number", cc->hudLevelBar->curLvlTxt.Get()},
        {"coins", cc->hudCoin->txt.Get()},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        Rect r = UI::UiRect::Of(text->GetSceneObject())->ScreenRect();
        // The text sits in the middle of its box, which may reach past the edge: the middle
        // must be on screen, and the letters are looked for in the part that is.
        EXPECT_GT(r.x + r.width / 2, 0);
        EXPECT_LT(r.x + r.width / 2, float(size.x));
        EXPECT_LT(r.y + r.height / 2, float(size.y));
        r.width = std::min(r.x + r.width, float(size.x)) - std::max(r.x, 0.0f);
        r.x = std::max(r.x, 0.0f);
        // Letters of about 10 pixels or more are readable on a phone held at arm's length.
        EXPECT_GE(InkRows(r, [this](int x, int y) { return At(x, y); }), 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudPictureTest,
                         ::testing::Values(Vector2Int(540, 960), Vector2Int(360, 640)));

}  // namespace
