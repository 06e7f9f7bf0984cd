// ControllersTest.cpp: the bodies' movement controllers and the road's house spawner.
#include "../GameFixture.h"
#include "game/ui/Controllers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"

namespace {

// Puts the rigidbody on first, so that it is already there when the controller is added, and
// returns the controller.
template <class C>
C* Body(const char* name) {
    SceneObject* o = SceneObject::Create(name);
    o->Add<Rigidbody>();
    return o->Add<C>();
}

// An event is only queued here; the tests run a frame after each call so that it takes effect
// before the next one.
void Pointer(PointerEvent::Kind kind, float x, float y) { Input::Queue({kind, x, y}); }

}  // namespace

TEST_F(GameTest, ControllersFreezeTheirBodyAndHoldStillOutsidePlay) {
    auto* bot = Body<BotRandomMoveController>("Bot");
    Rigidbody* body = bot->Get<Rigidbody>();
    // A velocity set from outside must be cleared, which shows that the controller actively holds
    // the body still while the game is not playing.
    body->Velocity(Vector3(1, 0, 0));
    Frames(1);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(
        HasAll(body->Constraints(), FreezeAxes::FreezePositionY | FreezeAxes::FreezeRotation));
    EXPECT_EQ(body->Velocity(), Vector3::Zero()) << "not playing";
    GameController::State(GameState::Playing);
    Frames(2);
    // The bot's heading is random, so only its speed and the lack of vertical motion can be
    // checked.
    EXPECT_NEAR(body->Velocity().Magnitude(), bot->velocity, 1e-3);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-6);
}

TEST_F(GameTest, HoleStickHeadsThePointersWayAndSpeedGrowsWithTheStickLength) {
    auto* hole = Body<PlayerHoleIoController>("Hole");
    Rigidbody* body = hole->Get<Rigidbody>();
    GameController::State(GameState::Playing);
    Frames(1);
    // The stick reaches full speed at 100 pixels: 50 gives half, and 300 gives no more than 100
    // does. Screen up becomes world +z.
    const struct {
        float dx, dy;
        Vector3 dir;
        float share;
    } cases[] = {{50, 0, {1, 0, 0}, 0.5f}, {0, 300, {0, 0, 1}, 1}, {-100, 0, {-1, 0, 0}, 1}};
    for (const auto& c : cases) {
        // The press fixes the stick's origin, and the release at the end of each case zeroes the
        // velocity, so no case leans on the one before.
        Pointer(PointerEvent::Kind::Down, 200, 200);
        Frames(1);
        Pointer(PointerEvent::Kind::Move, 200 + c.dx, 200 + c.dy);
        Frames(1);
        Vector3 v = body->Velocity();
        EXPECT_NEAR(v.x, c.dir.x * hole->speed * c.share, 1e-3) << c.dx << "," << c.dy;
        EXPECT_NEAR(v.z, c.dir.z * hole->speed * c.share, 1e-3) << c.dx << "," << c.dy;
        Pointer(PointerEvent::Kind::Up, 200 + c.dx, 200 + c.dy);
        Frames(1);
        EXPECT_EQ(body->Velocity(), Vector3::Zero()) << "release stops";
    }
}

// Each pixel moves the body 0.02 units. The two moves add 100 and then 50 pixels of z, 150 in all;
// measuring both from the press would give 100 + 150 = 250.
TEST_F(GameTest, BlocksBusterMovesByEachFramesDrag) {
    auto* p = Body<PlayerBlocksBusterController>("Player");
    p->isPlaying = true;
    Pointer(PointerEvent::Kind::Down, 100, 100);
    Frames(1);
    Pointer(PointerEvent::Kind::Move, 150, 200);
    Frames(1);
    Pointer(PointerEvent::Kind::Move, 150, 250);
    Frames(1);
    EXPECT_NEAR(p->GetTransform()->Position().x, 50 * 0.02f, 1e-4);
    EXPECT_NEAR(p->GetTransform()->Position().z, 150 * 0.02f, 1e-4);
}

TEST_F(GameTest, HouseSpawnerLinesBothSidesUntilEachIsAHundredLong) {
    Resources::RegisterTemplate("Shop/House30", [] {
        SceneObject* o = SceneObject::Create("House30");
        o->Add<BoxCollider>()->Size(Vector3(8, 10, 30));
        return o;
    });
    SceneObject* road = SceneObject::Create("Road");
    road->Add<ForwardHouseSpawner>();
    Frames(1);
    int left = 0, right = 0;
    for (Transform* t : road->GetTransform()->Children()) {
        Vector3 p = t->LocalPosition();
        (p.x < 0 ? left : right) += 1;
        // The houses' inner faces stand 15 from the road's middle, and half the width of 8 puts
        // the centres at 19.
        EXPECT_NEAR(std::fabs(p.x), 15 + 4, 1e-4);
        EXPECT_NEAR(std::fmod(p.z - 15, 30), 0, 1e-3) << "back to back from z 0";
    }
    // Three houses fill only 90, short of the hundred, so a fourth follows. The centres lie at z
    // 15, 45, 75 and 105.
    EXPECT_EQ(left, 4) << "filled length 120";
    EXPECT_EQ(right, 4);
}
