// World bounds of renderers and the value checks of render components.
#include <gtest/gtest.h>

#include <functional>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineVisual.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"
#include "platform/render/Outline.h"
#include "platform/render/SkinnedMeshVisual.h"
#include "platform/render/SpriteVisual.h"
#include "platform/render/WorldText.h"

namespace {

// Checks three things about render components: the world bounds that renderers derive from their
// content and transform, the bone references of a skinned mesh after its object is cloned, and the
// refusal of out-of-range values. Bounds are compared with boxes worked out by hand, and setters
// are expected to throw ContentError.
class RenderComponentTest : public EngineTest {};

TEST_F(RenderComponentTest, WorldBoundsFollowTheTransform) {
    auto mesh = Mesh::Create();
    // Two opposite corners are enough, since the bounds come from the vertices and no triangles
    // are needed. They span a 2x2x2 box about the origin, so the world centre is simply the
    // object's position.
    mesh->Vertices({{-1, -1, -1}, {1, 1, 1}});
    SceneObject* o = SceneObject::Create("box");
    o->Add<MeshHolder>()->SharedMesh(mesh);
    auto* r = o->Add<MeshVisual>();
    o->GetTransform()->Position(Vector3(10, 0, 0));
    o->GetTransform()->LocalScale(Vector3(2, 1, 1));
    o->GetTransform()->Rotation(Quaternion::Euler(0, 45, 0));
    Bounds b = r->GetBounds();
    EXPECT_EQ(b.center, Vector3(10, 0, 0));
    // A 4x2x2 box turned 45 degrees about y covers (4 + 2) / sqrt(2) on x and z.
    EXPECT_NEAR(b.Size().x, 6 / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.Size().z, 6 / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.Size().y, 2, 1e-5f);

    auto* sprite = SceneObject::Create("marker")->Add<SpriteVisual>();
    // The 200x100 pixels become 2x1 units, 100 pixels to a unit, and the (0, 0) pivot puts the
    // lower-left corner at the object's position.
    sprite->SetSprite(
        Sprite::Create(PixelTexture::Create(200, 100), Rect(0, 0, 200, 100), Vector2(0, 0)));
    EXPECT_EQ(sprite->GetBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(sprite->GetBounds().Max(), Vector3(2, 1, 0));
    // The flip maps x from 0..2 to -2..0, so the sprite ends up on the other side of its pivot.
    sprite->FlipX(true);
    EXPECT_EQ(sprite->GetBounds().Min(), Vector3(-2, 0, 0)) << "flipping mirrors about the pivot";
}

TEST_F(RenderComponentTest, SkinnedBonesFollowACloneCopy) {
    SceneObject* body = SceneObject::Create("body");
    SceneObject* arm = SceneObject::Create("arm", body->GetTransform());
    SceneObject* outside = SceneObject::Create("outside");
    auto* skin = body->Add<SkinnedMeshVisual>();
    // One bone lies inside the cloned hierarchy and one outside it, since the copy must treat them
    // differently: the first is redirected to the copied arm, the second kept.
    skin->Bones({arm->GetTransform(), outside->GetTransform()});
    skin->RootBone(arm->GetTransform());
    SceneObject* copy = Objects::Clone(body);
    auto* copied = copy->Get<SkinnedMeshVisual>();
    Transform* copiedArm = copy->GetTransform()->GetChild(0);
    EXPECT_EQ(copied->Bones()[0].Get(), copiedArm);
    EXPECT_EQ(copied->Bones()[1].Get(), outside->GetTransform()) << "bones outside the copy stay";
    EXPECT_EQ(copied->RootBone(), copiedArm);
}

TEST_F(RenderComponentTest, OutOfRangeValuesAreRefused) {
    SceneObject* o = SceneObject::Create("o");
    auto* outline = o->Add<Outline>();
    auto* text = o->Add<WorldText>();
    auto* cam = o->Add<Camera>();
    auto* light = o->Add<Light>();
    auto* line = o->Add<LineVisual>();
    // The limits themselves are refused: 0 and 180 for the field of view, 0 for the near plane and
    // the character size. NaN has its own case because it compares false with everything, so a
    // bare "less than 0" check would let it through.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"negative outline width", [&] { outline->OutlineWidth(-0.1f); }},
        {"NaN outline width", [&] { outline->OutlineWidth(std::nanf("")); }},
        {"negative font size", [&] { text->FontSize(-1); }},
        {"zero character size", [&] { text->CharacterSize(0); }},
        {"field of view 0", [&] { cam->FieldOfView(0); }},
        {"field of view 180", [&] { cam->FieldOfView(180); }},
        {"near plane 0", [&] { cam->NearClipPlane(0); }},
        {"orthographic size -1", [&] { cam->OrthographicSize(-1); }},
        {"negative intensity", [&] { light->Intensity(-1); }},
        {"negative line width", [&] { line->StartWidth(-1); }},
    };
    for (auto& [what, call] : cases) EXPECT_THROW(call(), ContentError) << what;
    // A valid width is still accepted after the refused ones.
    outline->OutlineWidth(1.1f);
    EXPECT_FLOAT_EQ(outline->OutlineWidth(), 1.1f);
    // No positions were given to this line, so even index 0 is out of range.
    EXPECT_THROW(line->GetPosition(0), IndexOutOfRangeError);
}

}  // namespace
