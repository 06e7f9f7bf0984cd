// The fill and water effects: the values they write into their materials.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/meshes/Msh.h"
#include "game/puzzle/Liquid.h"
#include "game/puzzle/Water.h"
#include "platform/backend/headless/HeadlessDevice.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"
#include "tests/platform/EngineFixture.h"

namespace {

class LiquidTest : public EngineTest {
protected:
    /// A glass: a 1 x 2 x 1 box standing on its object's origin, with its own material.
    Liquid* Glass(const Vector3& at) {
        SceneObject* go = SceneObject::Create("Glass");
        go->GetTransform()->Position(at);
        auto mesh = Mesh::Create();
        Msh::Box(*mesh, Vector3(1, 2, 1));
        Msh::UpdTf(*mesh, Tf(Vector3(0, 1, 0)));
        go->Add<MeshHolder>()->SharedMesh(mesh);
        material = Material::Create();
        go->Add<MeshVisual>()->SharedMaterial(material);
        return go->Add<Liquid>();
    }
    MaterialPtr material;
};

TEST_F(LiquidTest, FirstFrameKickFromTheOriginDiesDown) {
    Liquid* liquid = Glass(Vector3(3, 0, 0));
    Frames(1);
    // Measured from lastPos (0, 0, 0): a jump of 3 along x gives one clamped kick.
    EXPECT_FLOAT_EQ(liquid->wobbleAmountToAddX, -liquid->MaxWobble);
    EXPECT_FLOAT_EQ(liquid->wobbleAmountToAddZ, 0);
    EXPECT_FLOAT_EQ(material->GetFloat("_WobbleX"), liquid->wobbleAmountX);
    // Fill vector: mesh centre 1 above the object, minus the fill level.
    EXPECT_EQ(material->GetVector("_FillAmount"), Vector4(0, 1 - 0.5f, 0, 0));

    float before = liquid->wobbleAmountToAddX;
    Frames(1);
    EXPECT_FLOAT_EQ(liquid->wobbleAmountToAddX, before * (1 - Time::DeltaTime()));
    EXPECT_FLOAT_EQ(material->GetFloat("_WobbleX"), liquid->wobbleAmountX);
    Frames(600);
    EXPECT_LT(std::fabs(liquid->wobbleAmountToAddX), 1e-4f);
    EXPECT_LT(std::fabs(material->GetFloat("_WobbleX")), 1e-4f);
}

TEST_F(LiquidTest, PauseHoldsANormalLiquidAndNotAnUnscaledOne) {
    Liquid* held = Glass(Vector3(0, 0, 2));
    Liquid* loose = Glass(Vector3(0, 0, 2));
    MaterialPtr looseMaterial = material;
    loose->updateMode = Liquid::UpdateMode::UnscaledTime;
    held->CompensateShapeAmount = 0.5f;
    Frames(10);
    Time::TimeScale(0);
    float heldWobble = held->wobbleAmountX, heldTime = held->time,
          looseWobble = loose->wobbleAmountX;
    // Turning and moving while paused: the held liquid ignores it but follows the container's
    // lowest point at once; the loose one keeps sloshing with finite values.
    for (int i = 0; i < 10; ++i) {
        for (Liquid* l : {held, loose}) {
            l->tf()->Rotation(Quaternion::Euler(0, 10.0f * float(i + 1), 20.0f * float(i + 1)));
            l->tf()->Position(Vector3(0, 0.1f * float(i + 1), 2));
        }
        Frames(1);
    }
    EXPECT_EQ(held->wobbleAmountX, heldWobble);
    EXPECT_EQ(held->time, heldTime);
    EXPECT_FLOAT_EQ(held->comp.y,
                    held->tf()->TransformPoint(Vector3(0, 1, 0)).y - held->GetLowestPoint());
    EXPECT_NE(loose->wobbleAmountX, looseWobble);
    EXPECT_TRUE(std::isfinite(loose->wobbleAmountX) && std::isfinite(loose->wobbleAmountZ));
    EXPECT_TRUE(std::isfinite(looseMaterial->GetFloat("_WobbleZ")));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LiquidTest, TurnRateIsAngleOverTimeAndSmallTurnsCountAsNone) {
    Liquid* liquid = Glass(Vector3::Zero());
    const float dt = 1.0f / 60;
    struct Case {
        Quaternion from, to;
        Vector3 rate;
    } cases[] = {
        {Quaternion::Identity(), Quaternion::Euler(0, 6, 0), {0, 6 * MathUtil::Deg2Rad / dt, 0}},
        {Quaternion::Euler(0, 0, 30),
         Quaternion::Euler(0, 0, 40),
         {0, 0, 10 * MathUtil::Deg2Rad / dt}},
        {Quaternion::Identity(), Quaternion::Euler(3, 0, 0), {0, 0, 0}},   // below the threshold
        {Quaternion(0, 0, 0, 0), Quaternion::Euler(0, 45, 0), {0, 0, 0}},  // the unset rotation
    };
    for (const Case& c : cases) {
        Vector3 w = liquid->GetAngularVelocity(c.from, c.to, dt);
        EXPECT_NEAR(w.x, c.rate.x, 1e-2f);
        EXPECT_NEAR(w.y, c.rate.y, 1e-2f);
        EXPECT_NEAR(w.z, c.rate.z, 1e-2f);
    }
    EXPECT_EQ(liquid->GetAngularVelocity(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0),
              Vector3::Zero());
}

TEST_F(LiquidTest, WaterScrollsItsOwnMaterialByPhysicsTime) {
    SceneObject* go = SceneObject::Create("Pool");
    auto shared = Material::Create();
    shared->MainTextureOffset(Vector2(0.5f, 0.5f));
    auto* r = go->Add<MeshVisual>();
    r->SharedMaterial(shared);
    auto* water = go->Add<Water>();
    Frames(61);  // the first frame starts it; one second of fixed steps follows
    Vector2 offset = r->SharedMaterial()->GetTextureOffset("_MainTex");
    float seconds = float(std::lround((offset.x - 0.5f) / 0.015f / Time::FixedDeltaTime())) *
                    Time::FixedDeltaTime();
    EXPECT_NEAR(seconds, 1, 0.05f);
    EXPECT_NEAR(offset.x, 0.5f + 0.015f * seconds, 1e-5f);
    EXPECT_NEAR(offset.y, 0.5f - 0.01f * seconds, 1e-5f);
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0.5f, 0.5f));  // the shared one is left alone
    EXPECT_FLOAT_EQ(water->CurrX, offset.x);
    Time::TimeScale(0);
    Frames(30);
    EXPECT_EQ(r->SharedMaterial()->GetTextureOffset("_MainTex"), offset);
}

}  // namespace
