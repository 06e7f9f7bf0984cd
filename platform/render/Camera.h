// Camera.h: the view into the world: projection, screen conversions and the main-camera look-up.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Setting.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

/// What a camera clears before drawing. No sky is drawn: Skybox clears to the background colour.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A camera at its transform, looking along the transform's +z with +y up (world space is
/// left-handed and y-up). It covers the whole screen; the aspect ratio follows the screen size
/// (Engine::ScreenWidth/ScreenHeight) unless set. Screen points are pixels from the
/// bottom-left with z = distance in front of the camera along its forward axis; viewport
/// points are the same with x and y in 0..1. Conversions ignore the transform's scale.
/// Each conversion costs a few dozen flops; nothing is cached.
class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    /// The first enabled camera on an active object tagged "MainCamera", in creation order, or
    /// nullptr. The answer is cached through a reference and looked up again once that camera
    /// is destroyed, disabled, deactivated or untagged. Cost: a check, or a tag search.
    static Camera* Main();
    /// Every enabled camera on an active object, in drawing order (lower Depth first, then
    /// creation order).
    static std::vector<Camera*> AllCameras();

    Setting<bool> Orthographic{false};
    /// Vertical field of view in degrees, inside (0, 180) (ContentError otherwise).
    float FieldOfView() const { return fov_; }
    void FieldOfView(float degrees);
    /// Half the view height in world units (orthographic); must be positive (ContentError).
    float OrthographicSize() const { return orthoSize_; }
    void OrthographicSize(float size);
    /// Clip plane distances in world units; each must be positive (ContentError). The
    /// projection needs near != far (ProjectionMatrix throws ContentError otherwise).
    float NearClipPlane() const { return near_; }
    void NearClipPlane(float distance);
    float FarClipPlane() const { return far_; }
    void FarClipPlane(float distance);
    /// Width / height: the screen's unless set.
    float Aspect() const;
    /// Must be positive (ContentError).
    void Aspect(float aspect);
    void ResetAspect() { aspect_ = 0; }
    /// Screen size in pixels (the whole backend surface).
    int PixelWidth() const;
    int PixelHeight() const;

    Setting<::Color> BackgroundColor{{0.192f, 0.302f, 0.475f, 0}};
    Setting<CameraClearFlags> ClearFlags{CameraClearFlags::Skybox};
    /// Drawing order among cameras: lower first.
    Setting<float> Depth{0};
    /// One bit per layer (SceneObject::Layer) of what this camera draws; -1 is everything.
    Setting<int> CullingMask{-1};

    /// World to camera space in the OpenGL convention (camera looks down -z), ignoring scale.
    Matrix4 WorldToCameraMatrix() const;
    /// OpenGL-style projection (clip z in [-w, w]).
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// `screen.z` is the distance in front of the camera at which the point lies.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// Perspective: from the camera position through the pixel. Orthographic: from the pixel's
    /// point on the camera plane along the camera's forward.
    Ray RayFromScreen(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    const Transform* Place() const;  // throws for a detached camera
    // Camera-space (x right, y up, z forward) point <-> viewport.
    Vector3 ToViewport(const Vector3& camSpace) const;
    Vector3 FromViewport(const Vector3& viewport) const;

    float fov_ = 60;
    float orthoSize_ = 5;
    float near_ = 0.3f;
    float far_ = 1000;
    float aspect_ = 0;  // 0: follow the screen
};
