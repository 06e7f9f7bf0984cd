// Rigid bodies over fixed steps: gravity, velocity, kinematic bodies and axis freezes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Counts the engine's fixed steps, so expectations follow the steps actually taken.
struct StepCounter : Behaviour {
    int steps = 0;
    void OnFixedStep() override { ++steps; }
};

using PhysicsBodyTest = EngineTest;

TEST_F(PhysicsBodyTest, GravityVelocityAndFreezesOverOneSecond) {
    using RC = FreezeAxes;
    // Each row sets up one body; freeAxes then masks the predicted movement axis by axis.
    struct Case {
        std::string name;
        RC constraints;
        bool gravity;
        bool kinematic;
        Vector3 freeAxes;  // 1 where the body may move
    };
    // clang-format off
    const Case cases[] = {
        {"free fall with velocity", RC::None, true, false, {1, 1, 1}},
        {"no gravity keeps velocity", RC::None, false, false, {1, 1, 1}},
        {"kinematic does not move", RC::None, true, true, {0, 0, 0}},
        {"vertical freeze", RC::FreezePositionY, true, false, {1, 0, 1}},
        {"x and z frozen", RC::FreezePositionX | RC::FreezePositionZ, true, false, {0, 1, 0}},
        {"all positions frozen", RC::FreezePosition, true, false, {0, 0, 0}},
        {"rotation freezes leave position alone", RC::FreezeRotation, true, false, {1, 1, 1}},
        {"everything frozen", RC::FreezeAll, true, false, {0, 0, 0}},
    };
    // clang-format on
    const Vector3 v0(1, 2, -3);
    const Vector3 g(0.5f, -9.81f, 0.25f);  // a sideways pull too, so every axis is exercised
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's body. Gravity is set after the reset so that the reset cannot
        // undo it.
        Engine::Reset();
        Physics::Gravity(g);
        SceneObject* o = SceneObject::Create("body");
        o->GetTransform()->Position({10, 20, 30});
        auto* counter = o->Add<StepCounter>();
        auto* rb = o->Add<Rigidbody>();
        rb->Constraints(c.constraints);
        rb->UseGravity(c.gravity);
        rb->IsKinematic(c.kinematic);
        rb->Velocity(v0);
        Frames(60);  // 60 frames of 1/60 s: one second, fifty 0.02 s steps
        // The formula below is written for exactly 50 steps, so a different count ends the test
        // here.
        ASSERT_EQ(counter->steps, 50);
        // Velocity first, then position, each step: x_k = x0 + k h v0 + g h^2 k (k + 1) / 2.
        const float h = 0.02f, k = 50;
        // The factor is 0.0004 * 50 * 51 / 2 = 0.51, so y falls 9.81 * 0.51 = 5.003. The
        // continuous 0.5 g t^2 would give 4.905, well outside the tolerance.
        Vector3 fall = c.gravity ? g * (h * h * k * (k + 1) / 2) : Vector3();
        // For the free row y is 20 + 2 - 5.003 = 16.997; with a vertical freeze the mask is 0 and
        // y stays 20.
        Vector3 expected = Vector3(10, 20, 30) + (v0 * (k * h) + fall) * c.freeAxes;
        Vector3 p = o->GetTransform()->Position();
        EXPECT_NEAR(p.x, expected.x, 1e-3f);
        EXPECT_NEAR(p.y, expected.y, 1e-3f);
        EXPECT_NEAR(p.z, expected.z, 1e-3f);
        // True for the vertical, all-positions and everything rows. Their y velocity was set to 2
        // above, yet must read 0.
        if (HasAll(c.constraints, RC::FreezePositionY)) {
            EXPECT_EQ(rb->Velocity().y, 0) << "frozen axes read still";
        }
    }
}

TEST_F(PhysicsBodyTest, AngularVelocityTurnsUnlessFrozen) {
    SceneObject* o = SceneObject::Create("spinner");
    auto* rb = o->Add<Rigidbody>();
    rb->UseGravity(false);
    rb->AngularVelocity({0, 3.14159265f, 0});  // half a turn per second about y
    Frames(60);
    // After one second the half turn has taken forward from z = 1 to z = -1.
    EXPECT_NEAR(o->GetTransform()->Forward().z, -1, 1e-3f);
    rb->Constraints(FreezeAxes::FreezeRotationY);
    // Taken after the freeze while the body still had its spin, so any further turn would show up
    // below.
    Quaternion before = o->GetTransform()->Rotation();
    Frames(30);
    // Quaternion == is a dot product test with a tolerance, not an exact comparison.
    EXPECT_TRUE(o->GetTransform()->Rotation() == before);
    EXPECT_EQ(rb->AngularVelocity().y, 0);
}

TEST_F(PhysicsBodyTest, NoStepsWhilePausedOrInactive) {
    SceneObject* paused = SceneObject::Create("paused");
    paused->Add<Rigidbody>();
    SceneObject* asleep = SceneObject::Create("asleep");
    asleep->Add<Rigidbody>();
    asleep->SetActive(false);
    // With time scaled to 0 the frames still run, but gravity must not move the body at all.
    Time::TimeScale(0);
    Frames(30);
    EXPECT_EQ(paused->GetTransform()->Position().y, 0);
    Time::TimeScale(1);
    Frames(30);
    // Shows that the body can fall, so the zero above came from the pause; the inactive one stays
    // put throughout.
    EXPECT_LT(paused->GetTransform()->Position().y, 0);
    EXPECT_EQ(asleep->GetTransform()->Position().y, 0);
}

TEST_F(PhysicsBodyTest, ConstraintFlagsCombine) {
    using RC = FreezeAxes;
    EXPECT_EQ(RC::FreezePositionX | RC::FreezePositionY | RC::FreezePositionZ, RC::FreezePosition);
    EXPECT_EQ(RC::FreezePosition | RC::FreezeRotation, RC::FreezeAll);
    // The complement must stay within the defined flags; stray higher bits would make this
    // comparison fail.
    EXPECT_EQ(~RC::FreezePosition, RC::FreezeRotation);
    EXPECT_TRUE(HasAll(RC::FreezeAll, RC::FreezeRotationZ));
    // HasAll wants every bit of the second argument, and X alone lacks Y and Z.
    EXPECT_FALSE(HasAll(RC::FreezePositionX, RC::FreezePosition));
    // The table test sets a different gravity, so this also checks that a new test starts from the
    // default.
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
