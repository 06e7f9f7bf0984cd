// Camera projections, screen/viewport conversions and the main-camera look-up.
#include <gtest/gtest.h>

#include <cmath>

#include "../EngineFixture.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace {

// Checks the camera against poses whose answers can be worked out by hand: world points to pixels
// and viewport fractions and back, rays through pixels, the matrices, the main-camera choice and
// the aspect. The perspective cases share the half-extents kHalfW and kHalfH at depth 10, so a
// point on the edge of that view must land on the edge of the screen. The expected pixels hold
// only for the 540x960 screen, so another default size would break them.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public EngineTest {
protected:
    // Default headless screen: 540x960, aspect 0.5625.
    Camera* MakeCamera(const Vector3& pos, const Quaternion& rot = Quaternion::Identity(),
                       const char* tag = "MainCamera") {
        // The default tag makes the camera a candidate for Camera::Main(); a test that needs one
        // Main() must ignore passes another tag.
        SceneObject* o = SceneObject::Create("camera");
        o->Tag(tag);
        o->GetTransform()->Position(pos);
        o->GetTransform()->Rotation(rot);
        return o->Add<Camera>();
    }
};

// At 10 units in front of a 60-degree camera the view is 2 * 10 * tan(30) high.
const float kHalfH = 10 * std::tan(30 * 3.14159265f / 180);
// The half-height is about 5.774 and the aspect 0.5625, so the half-width is about 3.248. Both
// grow in proportion to depth.
const float kHalfW = kHalfH * 540.0f / 960.0f;

TEST_F(CameraTest, WorldToScreenOfAKnownPose) {
    Camera* cam = MakeCamera(Vector3(0, 0, -10));
    struct Case {
        Vector3 world, screen;
    };
    // The third screen value is depth along the camera's forward axis, not a pixel: from z = -10,
    // a point at z = 0 has depth 10. In the fourth row x is halfway from the centre to the left
    // edge, so its viewport x is 0.25 and its pixel 0.25 * 540 = 135.
    const Case cases[] = {
        {{0, 0, 0}, {270, 480, 10}},            // centre pixel
        {{kHalfW, kHalfH, 0}, {540, 960, 10}},  // top-right corner
        {{-kHalfW, -kHalfH, 0}, {0, 0, 10}},    // bottom-left corner
        {{-kHalfW / 2, 0, 0}, {135, 480, 10}},  // a quarter across
        {{0, 2 * kHalfH, 10}, {270, 960, 20}},  // twice as far, twice as high
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        // The way back needs the depth in c.screen.z, because a pixel alone fixes only a ray and
        // not a point.
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        Vector3 vp = cam->WorldToViewportPoint(c.world);
        ExpectNear(vp, Vector3(c.screen.x / 540, c.screen.y / 960, c.screen.z), 1e-5f);
        ExpectNear(cam->ViewportToWorldPoint(vp), c.world);
    }
}

TEST_F(CameraTest, RaysStartAtTheCameraAndPassThroughThePixel) {
    Camera* cam = MakeCamera(Vector3(0, 0, -10));
    Ray centre = cam->RayFromScreen(Vector3(270, 480, 0));
    ExpectNear(centre.Origin(), Vector3(0, 0, -10));
    ExpectNear(centre.Direction(), Vector3(0, 0, 1), 1e-5f);
    Ray corner = cam->RayFromScreen(Vector3(540, 960, 0));
    ExpectNear(corner.Origin(), Vector3(0, 0, -10));
    // The unnormalized vector is about 12.0 long, so 7 units along the ray is a depth of only 7 *
    // 10 / 12.0, about 5.84. The round trip below expects that depth, not 7.
    ExpectNear(corner.Direction(), Vector3(kHalfW, kHalfH, 10).Normalized(), 1e-5f);
    // Round trip: the screen point of a point on the ray is the pixel again.
    ExpectNear(cam->WorldToScreenPoint(corner.GetPoint(7)),
               Vector3(540, 960, 7 * 10 / Vector3(kHalfW, kHalfH, 10).Magnitude()));
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsForward) {
    // Looking straight down with +z as screen up: right stays +x.
    Camera* cam = MakeCamera(Vector3(0, 10, 0),
                             Quaternion::LookRotation(Vector3(0, -1, 0), Vector3(0, 0, 1)));
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(270, 480, 10));
    ExpectNear(cam->WorldToScreenPoint(Vector3(kHalfW, 0, kHalfH)), Vector3(540, 960, 10));
    Ray r = cam->RayFromScreen(Vector3(0, 0, 0));
    // Pixel (0, 0) is the bottom-left corner: left is -x, forward is -y and down the screen is -z
    // in this pose.
    ExpectNear(r.Direction(), Vector3(-kHalfW, -10, -kHalfH).Normalized(), 1e-5f);
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToScreenPoint(Vector3(0, 20, 0)).z, 0);
}

TEST_F(CameraTest, OrthographicConversions) {
    Camera* cam = MakeCamera(Vector3(0, 0, 0));
    cam->Orthographic(true);
    // The size is half the view's height, so the half-width is 5 * 0.5625 = 2.8125. World x = 2
    // then lands at 270 + 270 * 2 / 2.8125 = 462, whatever the depth.
    cam->OrthographicSize(5);
    ExpectNear(cam->WorldToScreenPoint(Vector3(2, 5, 3)),
               Vector3(270 + 270 * 2 / (5 * 0.5625f), 960, 3));
    ExpectNear(cam->ScreenToWorldPoint(Vector3(540, 0, 4)), Vector3(5 * 0.5625f, -5, 4));
    Ray r = cam->RayFromScreen(Vector3(540, 960, 0));
    // Orthographic rays are parallel: the pixel moves the origin across the camera's plane and
    // leaves the direction alone, the reverse of the perspective case.
    ExpectNear(r.Origin(), Vector3(5 * 0.5625f, 5, 0));
    ExpectNear(r.Direction(), Vector3(0, 0, 1), 1e-6f);
}

TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera(Vector3(1, 2, -3), Quaternion::Euler(10, 20, 5));
        cam->Orthographic(ortho);
        // The world-to-camera matrix applies first, so it stands on the right. Dividing by w gives
        // -1..1, which the checks map to the viewport's 0..1; depth is not compared.
        Matrix4 vp = cam->ProjectionMatrix() * cam->WorldToCameraMatrix();
        for (Vector3 p : {Vector3(0, 0, 5), Vector3(2, 3, 8), Vector3(-1, 1, 20)}) {
            Vector4 clip = vp * Vector4(p.x, p.y, p.z, 1);
            Vector3 want = cam->WorldToViewportPoint(p);
            EXPECT_NEAR((clip.x / clip.w + 1) / 2, want.x, 1e-4f)
                << (ortho ? "ortho" : "perspective");
            EXPECT_NEAR((clip.y / clip.w + 1) / 2, want.y, 1e-4f)
                << (ortho ? "ortho" : "perspective");
        }
        Objects::Destroy(cam->GetSceneObject());
    }
}

TEST_F(CameraTest, MainIsFoundAgainOnceTheCachedCameraGoes) {
    MakeCamera(Vector3(0, 0, 0), Quaternion::Identity(), "Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera(Vector3(0, 0, 0));
    Camera* second = MakeCamera(Vector3(0, 0, 0));
    // With two tagged cameras the one made first is found.
    EXPECT_EQ(Camera::Main(), first);
    first->Enabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // Main() last returned the second camera, so destroying that one tests that a remembered
    // camera is dropped and the first is found again.
    first->Enabled(true);
    Objects::Destroy(second->GetSceneObject());
    Frames(1);
    EXPECT_EQ(Camera::Main(), first);
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->GetSceneObject()->SetActive(true);
    // Losing the tag is enough to drop a camera that is still enabled and active.
    first->GetSceneObject()->Tag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* cam = MakeCamera(Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(cam->Aspect(), 540.0f / 960.0f);
    cam->Aspect(2);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->Aspect(), 540.0f / 960.0f);
}

}  // namespace
