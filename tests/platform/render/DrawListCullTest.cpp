// The render step leaves out meshes the camera cannot see, and nothing it can.
#include <gtest/gtest.h>

#include <cmath>

#include "../EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Outline.h"
#include "platform/render/Primitives.h"

namespace {

class DrawListCullTest : public EngineTest {};

// The camera sits at the origin looking along +z with a 60-degree view: at z = 10.5 the top
// edge is at y = 10.5 * tan(30) = 6.06. A unit cube centred on (0, 6.6, 10) reaches down to
// 6.1, a few pixels above the picture.
TEST_F(DrawListCullTest, MeshesOutsideTheViewAreLeftOutAndOutlinesWidenTheView) {
    auto* camera = SceneObject::Create("camera")->Add<Camera>();
    camera->FieldOfView(60);
    const float leftEdge = -10 * std::tan(30 * 3.14159265f / 180) * camera->Aspect();
    struct Case {
        const char* name;
        Vector3 position;
        float outline;
        bool drawn;
    };
    const Case cases[] = {
        {"in front", {0, 0, 10}, 0, true},
        {"straddling the left edge", {leftEdge, 0, 10}, 0, true},
        {"behind the camera", {0, 0, -10}, 0, false},
        {"far above", {0, 50, 10}, 0, false},
        {"just above", {0, 6.6f, 10}, 0, false},
        {"just above, outline reaching in", {0, 6.6f, 10}, 20, true},
        {"past the far plane", {0, 0, 5000}, 0, false},
    };
    for (const Case& c : cases) {
        SceneObject* cube = Primitives::Create(PrimitiveType::Cube);
        cube->GetTransform()->Position(c.position);
        if (c.outline > 0) cube->Add<Outline>()->OutlineWidth(c.outline);
        DrawList list;
        list.Build(Vector2Int(540, 960));
        ASSERT_TRUE(list.camera.present);
        EXPECT_EQ(list.meshes.size(), c.drawn ? 1u : 0u) << c.name;
        cube->SetActive(false);
    }
}

}  // namespace
