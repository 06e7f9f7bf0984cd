// Camera.cpp: camera projection, screen/viewport/world conversions and the main camera cache.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/MathUtil.h"

namespace {

// Picks the main camera, and turns a camera's settings and transform into matrices, viewport and
// screen points, and rays. The screen conversions only scale by the pixel size around the viewport
// ones, which go through ToViewport and FromViewport in a camera space whose z points forward.
// WorldToCameraMatrix negates z instead, so depths from the two routes have opposite signs. The
// setters refuse values that would make the later divisions meaningless, so the conversions do not
// check them again.
const char* const kMainTag = "MainCamera";

// Null is accepted, so Main can pass the result of its cached reference straight in. Main runs
// these tests on each call, which is how a changed tag or enabled state drops the cached camera.
bool QualifiesAsMain(const Camera* c) {
    return c && c->IsActiveAndEnabled() && !c->GetSceneObject()->IsAsset() &&
           c->CompareTag(kMainTag);
}

// Keeps a perspective divide finite for points on the camera plane.
float SafeDepth(float z) {
    // The sign of z survives the clamp: -1e-9 becomes -1e-7, while 0 becomes +1e-7.
    constexpr float kMin = 1e-7f;
    return std::fabs(z) < kMin ? (z < 0 ? -kMin : kMin) : z;
}

/// v itself when it is a positive finite number, else ContentError naming what.
float Positive(float v, const char* what) {
    // Written as !(v > 0) so that NaN, which fails every ordering test, is refused too; infinity
    // needs the second test.
    if (!(v > 0) || !std::isfinite(v))
        throw ContentError(std::string("camera ") + what + " must be positive");
    return v;
}

}  // namespace

Camera* Camera::Main() {
    static Ref<Camera> cached;
    if (Camera* c = cached.Get(); QualifiesAsMain(c)) return c;
    cached.Reset();
    for (SceneObject* o : SceneObject::FindObjectsWithTag(kMainTag))
        for (Camera* c : o->GetAll<Camera>())
            if (QualifiesAsMain(c)) {
                cached = c;
                return c;
            }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Objects::FindAll<Camera>())
        if (c->Enabled()) out.push_back(c);
    // The sort must be stable: cameras of equal depth keep the order in which FindAll gave them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

void Camera::FieldOfView(float degrees) {
    // At 0 the half-height used as a divisor in ToViewport would be zero, and towards 180 its
    // tangent grows without bound. NaN fails the test as well.
    if (!(degrees > 0 && degrees < 180))
        throw ContentError("camera field of view must be inside (0, 180) degrees");
    fov_ = degrees;
}
void Camera::OrthographicSize(float size) { orthoSize_ = Positive(size, "orthographic size"); }
void Camera::NearClipPlane(float distance) { near_ = Positive(distance, "near clip plane"); }
void Camera::FarClipPlane(float distance) { far_ = Positive(distance, "far clip plane"); }
void Camera::Aspect(float aspect) { aspect_ = Positive(aspect, "aspect ratio"); }

// The conversions and rays need a real placement, so they throw here, whereas WorldToCameraMatrix
// falls back to identity.
const Transform* Camera::Place() const {
    const Transform* t = GetTransform();
    if (!t) throw MissingReferenceError("camera is not attached to a scene object");
    return t;
}

int Camera::PixelWidth() const { return Engine::ScreenWidth(); }
int Camera::PixelHeight() const { return Engine::ScreenHeight(); }

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    int w = PixelWidth(), h = PixelHeight();
    // A screen without area gives a square aspect rather than a division by zero.
    return h > 0 && w > 0 ? float(w) / float(h) : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    Matrix4 place =
        t ? Matrix4::TRS(t->Position(), t->Rotation(), Vector3::One()) : Matrix4::Identity();
    // The flip is applied after the inverse placement: a point 5 units in front has z = 5 in the
    // transform's frame and -5 in the result.
    return Matrix4::Scale(Vector3(1, 1, -1)) * place.Inverse();
}

Matrix4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    // With size 5 and aspect 2 the view spans -10 to 10 across and -5 to 5 up.
    if (Orthographic())
        return Matrix4::Ortho(-orthoSize_ * aspect, orthoSize_ * aspect, -orthoSize_, orthoSize_,
                              near_, far_);
    return Matrix4::Perspective(fov_, aspect, near_, far_);
}

Vector3 Camera::ToViewport(const Vector3& p) const {
    // For perspective this is the half-height at distance 1, about 0.577 for 60 degrees;
    // multiplying by depth gives it at any other distance.
    float halfH = Orthographic() ? orthoSize_ : std::tan(fov_ * MathUtil::Deg2Rad * 0.5f);
    float halfW = halfH * Aspect();
    float div = Orthographic() ? 1.0f : SafeDepth(p.z);
    return Vector3(0.5f + 0.5f * p.x / (div * halfW), 0.5f + 0.5f * p.y / (div * halfH), p.z);
}

Vector3 Camera::FromViewport(const Vector3& v) const {
    float halfH = Orthographic() ? orthoSize_ : std::tan(fov_ * MathUtil::Deg2Rad * 0.5f);
    float halfW = halfH * Aspect();
    float mul = Orthographic() ? 1.0f : v.z;
    // Inverse of ToViewport. In perspective a viewport z of 0 brings every x and y back to the
    // camera's position.
    return Vector3((v.x * 2 - 1) * halfW * mul, (v.y * 2 - 1) * halfH * mul, v.z);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = Place();
    Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    return ToViewport(local);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* t = Place();
    return t->Position() + t->Rotation() * FromViewport(viewport);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return Vector3(v.x * float(PixelWidth()), v.y * float(PixelHeight()), v.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(Vector3(screen.x / float(std::max(1, PixelWidth())),
                                        screen.y / float(std::max(1, PixelHeight())), screen.z));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform* t = Place();
    if (Orthographic())
        return Ray(ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 0)), t->Forward());
    // Any positive depth would give the same line; 1 keeps the point clear of the camera's
    // position, so the direction is not zero.
    Vector3 through = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 1));
    return Ray(t->Position(), through - t->Position());
}

Ray Camera::RayFromScreen(const Vector3& screen) const {
    return ViewportPointToRay(Vector3(screen.x / float(std::max(1, PixelWidth())),
                                      screen.y / float(std::max(1, PixelHeight())), 0));
}
