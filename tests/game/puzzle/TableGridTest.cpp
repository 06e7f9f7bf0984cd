// TableGridTest.cpp: a table's highlight in its unit's colour, and its reset when the unit leaves.
#include "../scenes/MainFixture.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/TableGrid.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteVisual.h"

TEST_F(MainTest, TableHighlightGrowsInTheLightenedColourAndShrinksAway) {
    Load(2);
    TableGrid* t = GM()->TableGridsGrids.at(0).Get();
    // Read before the first ManOn, so both passes of the loop compare the reset against the
    // table's starting colour.
    Color basic = t->basicCol;
    struct Case {
        Color unit, shown;
    };
    // Each channel, alpha included, moves 30% of the way to 1: 0.5 becomes 0.5 + 0.3 * 0.5 = 0.65,
    // 0 becomes 0.3 and 1 stays 1.
    const Case cases[] = {{Color(0.5f, 0, 1, 1), Color(0.65f, 0.3f, 1, 1)},
                          {Color(0, 0, 0, 0), Color(0.3f, 0.3f, 0.3f, 0.3f)}};
    for (const Case& c : cases) {
        t->ManOn(c.unit);
        EXPECT_TRUE(t->Spr->ActiveSelf());
        EXPECT_TRUE(t->Sqr->ActiveSelf());
        Color spr = t->Spr->Get<SpriteVisual>()->GetColor();
        EXPECT_NEAR(spr.r, c.shown.r, 1e-5f);
        EXPECT_NEAR(spr.g, c.shown.g, 1e-5f);
        EXPECT_NEAR(spr.b, c.shown.b, 1e-5f);
        EXPECT_NEAR(spr.a, c.shown.a, 1e-5f);
        for (Transform* edge : t->Sqr->GetTransform()->Children())
            EXPECT_NEAR(edge->GetSceneObject()->Get<SpriteVisual>()->GetColor().a, c.shown.a,
                        1e-5f);
        // About 1/14 s to full size, which is reached exactly.
        EXPECT_LT(t->Sqr->GetTransform()->LocalScale().x, 1.0f);
        // At 60 frames a second, four frames (0.067 s) fall just short of 1/14 s (0.071 s); the
        // fifth passes it.
        Frames(5);
        EXPECT_EQ(t->Sqr->GetTransform()->LocalScale(), Vector3::One());

        // Green is set by hand so that the colour check below depends on BackToBasicCol writing
        // the material.
        t->ren->Material()->SetColor(Color(0, 1, 0, 1));
        t->BackToBasicCol();
        EXPECT_FALSE(t->Spr->ActiveSelf());
        EXPECT_EQ(t->ren->Material()->GetColor(), basic);
        // Spr goes off at once, but Sqr needs frames to shrink before it is inactive; the second
        // case then starts from that hidden, zero-scale state.
        Frames(7);
        EXPECT_FALSE(t->Sqr->ActiveSelf());
        EXPECT_EQ(t->Sqr->GetTransform()->LocalScale(), Vector3::Zero());
    }
}
