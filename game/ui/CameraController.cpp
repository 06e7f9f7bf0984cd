// CameraController.cpp: follow, shake, glide and offset glide of the camera rig.
#include "game/ui/CameraController.h"

#include <algorithm>

#include "game/main/GameController.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"

// Moves the rig by a per-frame follow and by routines that advance one step a frame. OnStart
// measures the offset that OnLateFrame then adds, with deltaOffset, to the followed position. Zoom
// writes the rig's position itself, while a shake touches only the main camera's local position,
// so it adds to whatever the rig does.
void CameraController::OnStart() {
    // The flag is static and outlives a rig, so one left set would block every later Zoom.
    IsZoom = false;
    offset = tf()->Position() - followTf->Position();
    deltaOffset = Vector3::Zero();
}

void CameraController::OnLateFrame() {
    if (!IsPlaying()) return;
    Transform* follow = followTf.Get();
    if (!follow) return;
    Vector3 target = offset + deltaOffset + follow->Position();
    if (!isSmooth || GameController::IsReducedMotion) {
        tf()->Position(target);
        return;
    }
    // At rate 5, a 0.02 s frame closes a tenth of the gap; the clamp stops frames over 0.2 s from
    // overshooting.
    float f = std::clamp(DT() * smoothSpeed, 0.0f, 1.0f);
    tf()->Position(Vector3::LerpUnclamped(tf()->Position(), target, f));
}

// Under reduced motion the camera cuts: no shake, and glides take no time.
void CameraController::Shake() {
    if (!GameController::IsReducedMotion) StartRoutine(Shake(shakeDuration, shakeMagnitude));
}

Routine CameraController::Shake(float duration, float magnitude) {
    float t = 0;
    while (t < duration) {
        Vector3 jitter(Random::Range(-1.0f, 1.0f) * magnitude,
                       Random::Range(-1.0f, 1.0f) * magnitude, 0);
        if (Camera* cam = Camera::Main())
            cam->GetTransform()->LocalPosition(tf()->Rotation() * jitter);
        co_await NextFrame{};
        t += DT();
    }
    if (Camera* cam = Camera::Main()) cam->GetTransform()->LocalPosition(Vector3::Zero());
}

float CameraController::GlideTime(const Vector3& pos) const {
    if (GameController::IsReducedMotion) return 0;
    // Constant speed: with the defaults, 25 units take 25 / 10 * 1 = 2.5 s.
    return Vector3::Distance(tf()->Position(), pos) / zoomMagnitude * zoomDuration;
}

void CameraController::Zoom(Vector3 pos) { StartRoutine(Zoom(pos, GlideTime(pos))); }

Routine CameraController::Zoom(Vector3 pos, float duration) {
    if (IsZoom) co_return;
    IsZoom = true;
    const Vector3 start = tf()->Position();
    float t = 0;
    // A zero duration skips the loop, so nothing divides by zero and the rig lands on pos at once.
    while (t < duration) {
        tf()->Position(start + (pos - start) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await NextFrame{};
        t += DT();
    }
    tf()->Position(pos);
    IsZoom = false;
}

void CameraController::OffsetZoom(Vector3 pos) { StartRoutine(OffsetZoom(pos, GlideTime(pos))); }

Routine CameraController::OffsetZoom(Vector3 pos, float duration) {
    const Vector3 goal = tf()->Position() - (offset + followTf->Position());
    float t = 0;
    while (t < duration) {
        deltaOffset =
            Vector3::LerpUnclamped(deltaOffset, goal, std::clamp(t / duration, 0.0f, 1.0f));
        co_await NextFrame{};
        t += DT();
    }
    tf()->Position(pos);
}

void CamRot::OnLateFrame() {
    // Copying the rotation keeps the object parallel to the picture, not aimed at the camera's
    // position.
    if (Camera* cam = Camera::Main()) tf()->Rotation(cam->GetTransform()->Rotation());
}
