// MotionTest.cpp: the hop, the table glow, the win burst and the reduce-motion switch, which
// changes how play looks and never how it runs.
#include "MainFixture.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/TableGrid.h"
#include "game/ui/Burst.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LevelCompleted.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteVisual.h"

namespace {

struct Looked {
    std::vector<std::uint64_t> hashes;
    float highestHop = 0;
    bool glowed = false;
    int burstPieces = 0;
};

}  // namespace

class Motion : public MainTest {
protected:
    // One unit serves a line of two and wins level 1.
    Looked Play(bool reduced) {
        ResetStatics();
        UseLevels({Level({"0"}, {"00"}), Level({"0"}, {"00"})});
        ExtensionData::Set(Data::IsReducedMotion, reduced);
        Load(1);
        Food* unit = Unit(0, 0);
        Transform* models = unit->ModelsParent->GetTransform();
        Looked run;
        std::optional<Color> rest;
        TapUnit(unit);
        for (int i = 0; i < 60 * 30 && A::IsPlaying(); ++i) {
            Frames(1);
            run.hashes.push_back(StateHash(false));  // the flights are looks
            run.highestHop = std::max(run.highestHop, models->LocalPosition().y);
            if (TableGrid* t = unit->targetTable.Get(); t && t->Spr->ActiveSelf()) {
                const Color c = t->Spr->Get<SpriteVisual>()->GetColor();
                if (!rest) rest = c;  // the marker as the unit arrives
                run.glowed |= t->serving && c != *rest;
            }
        }
        EXPECT_TRUE(A::IsLevelCompleted());
        RunUntil([] { return A::CC()->levelCompleted->GetSceneObject()->ActiveSelf(); }, 10);
        Frames(2);
        if (Burst* b = A::CC()->levelCompleted->FindInChildren<Burst>())
            run.burstPieces = b->Live();
        return run;
    }
};

TEST_F(Motion, ReducedMotionCutsTheEffectsAndLeavesPlayFrameForFrame) {
    const Looked full = Play(false);
    const Looked reduced = Play(true);
    EXPECT_GT(full.highestHop, 0.15f) << "the unit hops as it sets off";
    EXPECT_GT(full.burstPieces, 0) << "the win bursts";
    EXPECT_EQ(reduced.highestHop, 0.0f);
    EXPECT_EQ(reduced.burstPieces, 0);
    // The table still shows that it serves, without the beat.
    EXPECT_TRUE(full.glowed);
    EXPECT_TRUE(reduced.glowed);
    EXPECT_EQ(full.hashes, reduced.hashes) << "motion changed the game's run";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Motion, TheSavedSwitchReadsOnlyOneAsOn) {
    const std::pair<std::optional<int>, bool> cases[] = {
        {std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [stored, on] : cases) {
        ResetStatics();
        Prefs::DeleteAll();
        if (stored) Prefs::SetInt("IsReducedMotion", *stored);
        Load(1);
        EXPECT_EQ(GameController::IsReducedMotion, on) << (stored ? *stored : 99);
    }
}
