// MainLookTest.cpp: the look of the board: food colours and symbols that can be told apart, each
// unit wearing its own type's badge, and the lift gauges following their queues.
#include <set>

#include "MainFixture.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/FoodBadge.h"
#include "game/puzzle/FoodLook.h"
#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/puzzle/Liquid.h"
#include "game/scenes/LiftGauge.h"
#include "game/scenes/MainLooks.h"
#include "platform/render/Renderer.h"

namespace {

// The symbol's shape seen from above, on a 24 x 24 grid over the badge: the cells whose centre
// lies under a dark, upward-facing triangle.
std::vector<bool> Silhouette(const Mesh& badge) {
    // The 576 cells are stored row by row, with z choosing the row and x the column.
    constexpr int kGrid = 24;
    std::vector<bool> cells(kGrid * kGrid, false);
    const auto& v = badge.Vertices();
    const auto& t = badge.Triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector3 a = v[std::size_t(t[i])], b = v[std::size_t(t[i + 1])],
                c = v[std::size_t(t[i + 2])];
        // The first corner's colour stands for the whole triangle.
        if (badge.Colors()[std::size_t(t[i])] != FoodLook::kSymbolColor) continue;
        // The cross product's y is positive for a face turned up; zero, an upright wall seen
        // edge-on, is dropped as well.
        if (Vector3::Cross(b - a, c - a).y <= 0) continue;  // only faces turned up
        for (int gy = 0; gy < kGrid; ++gy)
            for (int gx = 0; gx < kGrid; ++gx) {
                // Cell centres run from about -0.479 to 0.479 on both axes, so the badge is
                // sampled as a unit square centred on its origin.
                float x = (float(gx) + 0.5f) / kGrid - 0.5f, z = (float(gy) + 0.5f) / kGrid - 0.5f;
                // The sign tells on which side of the line from p to q the cell centre lies, and
                // zero means on it.
                auto side = [&](const Vector3& p, const Vector3& q) {
                    return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
                };
                float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
                // A centre is inside when all three signs agree. Accepting both signs makes the
                // winding irrelevant, and counting zero keeps centres on an edge shared by two
                // triangles from falling between them.
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
                    cells[std::size_t(gy * kGrid + gx)] = true;
            }
    }
    return cells;
}

TEST(FoodLookTest, TenFoodsDifferInColourAndInSymbolShape) {
    ASSERT_EQ(FoodLook::Colors().size(), std::size_t(FoodLook::kTypes));
    std::vector<std::vector<bool>> shapes;
    for (int type = 0; type < FoodLook::kTypes; ++type)
        shapes.push_back(Silhouette(*FoodLook::Badge(type)));
    for (int a = 0; a < FoodLook::kTypes; ++a) {
        int inked = 0;
        for (bool c : shapes[std::size_t(a)]) inked += c;
        EXPECT_GT(inked, 24) << "symbol " << a << " is hardly there";
        // Starting at a + 1 compares each pair once and never a type with itself.
        for (int b = a + 1; b < FoodLook::kTypes; ++b) {
            const Color& ca = FoodLook::Colors()[std::size_t(a)];
            const Color& cb = FoodLook::Colors()[std::size_t(b)];
            // Straight-line distance in RGB, without alpha. Two colours that differ only by 0.2 in
            // green have d = 0.2 and fail the 0.25 limit.
            float d = std::sqrt((ca.r - cb.r) * (ca.r - cb.r) + (ca.g - cb.g) * (ca.g - cb.g) +
                                (ca.b - cb.b) * (ca.b - cb.b));
            EXPECT_GT(d, 0.25f) << "colours " << a << " and " << b;
            // Counts the cells inked in just one of the two shapes; more than 30 of the 576 must
            // differ.
            int differ = 0;
            for (std::size_t k = 0; k < shapes[std::size_t(a)].size(); ++k)
                differ += shapes[std::size_t(a)][k] != shapes[std::size_t(b)][k];
            EXPECT_GT(differ, 30) << "symbols " << a << " and " << b << " look alike";
        }
    }
    // Valid types run from 0 to kTypes - 1, so the values just outside either end must throw.
    EXPECT_THROW(FoodLook::Badge(FoodLook::kTypes), ContentError);
    EXPECT_THROW(FoodLook::Item(-1), ContentError);
}

TEST_F(MainTest, UnitsWearTheirOwnBadgeAndLiftGaugesDrainWithTheQueue) {
    // The '-' cell is a lift whose queue is "012", three units, and it stands right behind the
    // unit at row 0, column 0.
    UseLevels({Level({"01", "-2"}, {"000000", "111222", "111"}, {"012"})});
    Load(2);
    for (Food* f : Objects::FindAll<Food>()) {
        // Units without a food type and those switched off have no badge to compare.
        if (f->foodType < 0 || !f->go()->ActiveInHierarchy()) continue;
        FoodBadge* badge = f->FindInChildren<FoodBadge>(true);
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->Shown(), f->foodType) << f->go()->Name();
    }

    IceCreamLift* lift = A::LS()->listOfLifts[0]->GetSceneObject()->Get<IceCreamLift>();
    Liquid* liquid = lift->FindInChildren<Liquid>();
    ASSERT_TRUE(liquid);
    const float h = MainLooks::kGaugeHeight;
    EXPECT_FLOAT_EQ(liquid->fillAmount, -h / 2);  // a full queue: the surface at the top
    Food* standing = Board::UnitAt(0, 0);
    ASSERT_TRUE(standing);
    // Tapping this unit clears the cell in front of the lift, which lets the first of the queue
    // out.
    TapUnit(standing);
    Frames(2);
    // Two of three units remain, so the value is h * (0.5 - 2/3) = -h/6; the full queue above is
    // the same formula with 3/3.
    EXPECT_NEAR(liquid->fillAmount, h * (0.5f - 2.0f / 3), 1e-5f);
    // The liquid writes the gauge's own material: the surface height over the column's centre.
    MaterialPtr m = liquid->rend->SharedMaterial();
    EXPECT_EQ(m->ShaderName(), "Liquid");
    // The sign flips here: a lower fillAmount means a higher surface, and -h/2 puts it h/2 above
    // the centre.
    EXPECT_NEAR(m->GetVector("_FillAmount").y, MainLooks::kGaugeCentre - liquid->fillAmount, 1e-4f);
    Liquid* other = A::LS()->listOfLifts[1]->FindInChildren<Liquid>(true);
    // With a shared material, writing one lift's level would move the other gauge too.
    EXPECT_NE(m, other->Get<Renderer>()->SharedMaterial());
}

}  // namespace
