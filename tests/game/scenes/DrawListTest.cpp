// DrawListTest.cpp: the render step's list holds what a Main frame shows.
#include "MainFixture.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/LevelBar.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

// Compares the list of draws the headless backend keeps for a frame with the scene objects that
// should have produced them. DrawAt finds a renderer's entry by its shared material and world
// matrix, and gives null when nothing matches. The first test turns list keeping on, loads a
// level, looks up the meshes of the units, then switches one unit off and looks again after
// another frame. The second test never turns keeping on and expects an empty list although frames
// were presented.
const MeshDraw* DrawAt(const DrawList& list, const Renderer* r) {
    const Matrix4& world = r->GetTransform()->LocalToWorldMatrix();
    // The matrices are compared byte for byte, 16 floats of 4 bytes, so a renderer that moved
    // after the frame was drawn is not found.
    for (const MeshDraw& d : list.meshes)
        if (d.material == r->SharedMaterial() && std::memcmp(d.world.m, world.m, 64) == 0)
            return &d;
    return nullptr;
}

}  // namespace

TEST_F(MainTest, MainFrameDrawListHoldsEveryUnitInItsColourAndTheHudTexts) {
    // This has to come before Load, which runs the frames whose list is read below.
    backend.KeepDrawLists(true);
    Load(1);
    const DrawList& list = backend.LastDrawList();
    ASSERT_TRUE(list.camera.present);
    EXPECT_GT(list.light.intensity, 0);

    std::vector<Food*> units = BoardUnits();
    ASSERT_FALSE(units.empty());
    for (Food* f : units) {
        const Color want = A::LS()->GetColor(f->foodType);
        for (const Ref<Renderer>& r : f->AllSkinnedMeshes) {
            const MeshDraw* d = DrawAt(list, r.Get());
            ASSERT_NE(d, nullptr) << f->GetSceneObject()->Name();
            EXPECT_EQ(d->material->GetColor(), want) << f->GetSceneObject()->Name();
        }
    }
    // A unit that left the board (switched off) is no longer drawn.
    Food* gone = units.front();
    // The object is only deactivated, not destroyed, so its material and matrix still serve as the
    // search key afterwards.
    const Renderer* body = gone->AllSkinnedMeshes.at(0).Get();
    gone->GetSceneObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(DrawAt(list, body), nullptr);

    // The HUD's level text is in the interface pass at its element's screen rectangle.
    LevelBar* bar = Objects::FindFirst<LevelBar>();
    ASSERT_NE(bar, nullptr);
    const UI::Text* level = bar->lvlTxt.Get();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->GetText().empty());
    // The loop does not stop at the first match: every text run with the same string is held to
    // this rectangle.
    bool found = false;
    for (const UiDraw& u : list.ui)
        if (u.kind == UiDraw::Kind::Text && u.text == level->GetText()) {
            found = true;
            const Rect want = level->GetUiRect()->ScreenRect();
            EXPECT_FLOAT_EQ(u.rect.x, want.x);
            EXPECT_FLOAT_EQ(u.rect.y, want.y);
            EXPECT_GT(u.pixelSize, 0);
        }
    EXPECT_TRUE(found) << "no text run \"" << level->GetText() << "\"";
}

TEST_F(MainTest, HeadlessRunsWithoutPicturesSkipTheRenderStep) {
    Load(1);
    EXPECT_TRUE(backend.LastDrawList().meshes.empty());
    EXPECT_GT(backend.FramesPresented(), 0);
}
