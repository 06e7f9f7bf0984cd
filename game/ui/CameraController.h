// CameraController.h: the camera rig that follows an object while playing, shakes and glides.
#pragma once

#include "game/main/Singleton.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

/// Sits on the rig object; the main camera is expected as a child, since the shake moves the
/// camera's local position while the follow moves the rig. Distances in world units, times in
/// seconds of scaled time.
class CameraController : public Singleton<CameraController> {
public:
    static constexpr const char* kName = "CameraController";

    /// A Zoom glide is running (shared by all rigs; only one glide at a time).
    static inline bool IsZoom = false;

    Ref<Transform> followTf;
    bool isSmooth = false;
    /// Eased follow rate, per second.
    float smoothSpeed = 5;
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.1f;
    /// Seconds per zoomMagnitude units of glide distance.
    float zoomDuration = 1;
    float zoomMagnitude = 10;

    void OnStart() override;
    void OnLateFrame() override;
    void OnCloned(const CloneMap& map) override { map.Remap(followTf); }

    void Shake();
    Routine Shake(float duration, float magnitude);
    void Zoom(Vector3 pos);
    /// Glides the rig to pos; dropped when another glide runs.
    Routine Zoom(Vector3 pos, float duration);
    void OffsetZoom(Vector3 pos);
    Routine OffsetZoom(Vector3 pos, float duration);

    /// Rig position minus followed position, measured before the first frame.
    const Vector3& Offset() const { return offset; }

private:
    float GlideTime(const Vector3& pos) const;

    Vector3 offset{};
    Vector3 deltaOffset{};
};

/// Turns its object to the main camera's world rotation every frame.
class CamRot : public MB {
public:
    void OnLateFrame() override;
};
