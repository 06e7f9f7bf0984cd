// CameraControllerTest.cpp: the rig's locked and eased follow, its glide and its shake.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/scenes/CameraRig.h"
#include "platform/render/Camera.h"

namespace {
// Checks the camera rig against a movable target: follow locked and eased, a timed glide to a
// point, and a shake of the camera under the rig. The fixture places target and rig and runs one
// frame, in which the offset between them is measured, so each test starts from a known offset.
// The follow tests set the shared game state to Playing, while the glide and the shake run without
// it. Positions are compared axis by axis within a tolerance, since they come from float steps per
// frame.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

class CameraRigTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        target = SceneObject::Create("Target")->GetTransform();
        // Must come before the first frame: the offset is rig minus target, (1, 10, -6) - (1, 0,
        // 2) = (0, 10, -8).
        target->Position(Vector3(1, 0, 2));
        rig = BuildCameraRig(Vector3(1, 10, -6), Vector3(50, 0, 0), target);
        Frames(1);  // the offset is measured before the first frame
    }
    Transform* target = nullptr;
    Ref<CameraController> rig;
};

TEST_F(CameraRigTest, RigCarriesTheMainCameraAndIsFoundAsTheSingleton) {
    EXPECT_EQ(A::CM(), rig.Get());
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main()->GetTransform()->Parent(), rig->tf());
    ExpectNear(rig->Offset(), Vector3(0, 10, -8));
}

TEST_F(CameraRigTest, LockedFollowKeepsTheOffsetOnlyWhilePlaying) {
    target->Position(Vector3(5, 0, 7));
    Frames(1);
    ExpectNear(rig->tf()->Position(), Vector3(1, 10, -6));  // not playing: the rig stays
    GameController::State(GameState::Playing);
    for (int i = 0; i < 5; ++i) {
        target->Position(target->Position() + Vector3(0.5f, 0, 1));
        Frames(1);
        ExpectNear(rig->tf()->Position() - target->Position(), Vector3(0, 10, -8));
    }
}

TEST_F(CameraRigTest, EasedFollowCoversTheFrameShareOfTheRemainingDistance) {
    rig->isSmooth = true;
    GameController::State(GameState::Playing);
    struct Case {
        float timeScale;  // headless frames are 1/60 s: 6 gives 0.1 s, 12 gives 0.2 s
        float share;
    };
    // The share is 5 times the scaled frame time, held at 1: 0.1 s gives 0.5, 0.2 s gives 1, and
    // 0.5 s still gives 1, so a long frame does not overshoot.
    for (Case c : {Case{6, 0.5f}, Case{12, 1.0f}, Case{30, 1.0f}}) {
        target->Position(target->Position() + Vector3(0, 0, 4));
        const Vector3 before = rig->tf()->Position();
        const Vector3 goal = target->Position() + rig->Offset();
        Time::TimeScale(c.timeScale);
        Frames(1);
        ExpectNear(rig->tf()->Position(), before + (goal - before) * c.share, 1e-3f);
        Time::TimeScale(1);
        Frames(200);  // settle
    }
}

TEST_F(CameraRigTest, ZoomGlidesOnceAtATimeAndTakesItsDistanceTime) {
    const Vector3 start = rig->tf()->Position();
    const Vector3 point = start + Vector3(0, 0, 20);  // 20 units: 2 s with the defaults
    rig->Zoom(point);
    // The flag is set by the call itself, before a frame has run.
    EXPECT_TRUE(CameraController::IsZoom);
    Frames(60);
    ExpectNear(rig->tf()->Position(), start + Vector3(0, 0, 10), 0.2f);
    // A second call during a glide must not redirect it; the end position checked below is still
    // the first point.
    rig->Zoom(start - Vector3(0, 0, 50));  // dropped
    // 60 + 59 = 119 frames, one short of the 2 s; three more carry the glide past its end.
    Frames(59);
    EXPECT_TRUE(CameraController::IsZoom);
    Frames(3);
    EXPECT_FALSE(CameraController::IsZoom);
    ExpectNear(rig->tf()->Position(), point);

    rig->Zoom(point);  // already there: ends at once
    Frames(1);
    EXPECT_FALSE(CameraController::IsZoom);
    ExpectNear(rig->tf()->Position(), point);
}

TEST_F(CameraRigTest, ShakeJittersTheCameraWithinItsMagnitudeAndEndsAtZero) {
    Transform* cam = Camera::Main()->GetTransform();
    rig->Shake();
    float largest = 0;
    int frames = 0;
    // Shake has to displace the camera at once, or this loop would not be entered. The limit of
    // 100 frames keeps a shake that does not end from hanging the test.
    while (cam->LocalPosition() != Vector3::Zero() && frames < 100) {
        // The jitter lies in the rig's own x-y plane, up to the magnitude on each axis.
        const Vector3 local = rig->tf()->InverseTransformDirection(cam->LocalPosition());
        EXPECT_LE(std::abs(local.x), 0.1f + 1e-5f);
        EXPECT_LE(std::abs(local.y), 0.1f + 1e-5f);
        EXPECT_NEAR(local.z, 0, 1e-5f);
        largest = std::max(largest, cam->LocalPosition().Magnitude());
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 0.5f, 0.05f);
    EXPECT_GT(largest, 0.0f);
    EXPECT_EQ(cam->LocalPosition(), Vector3::Zero());
}
