// Tween.h: timed moves and scalings of transforms, advanced by the engine every frame.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/anim/Ease.h"
#include "platform/math/Vector3.h"

class Transform;

/// A generation-checked handle to one tween. Copyable and cheap; once the tween has completed or
/// been killed the handle is inert: setters do nothing and IsActive() is false. The setters
/// return the handle so a tween can be configured in one expression:
///   Tween::Move(tf, target, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });
class TweenHandle {
public:
    TweenHandle() = default;

    /// Default Ease::OutQuad. May be changed while running; the next step uses it.
    TweenHandle& SetEase(Ease ease);
    /// Seconds of scaled time to wait before starting. Only effective before the tween starts.
    TweenHandle& SetDelay(float seconds);
    /// Called once, on the main thread during the tween phase of a frame, right after the target
    /// landed on its end value, under the engine's catch. Not called when the target is
    /// destroyed first or the tween is killed without completing. Replaces an earlier callback.
    TweenHandle& OnComplete(std::function<void()> callback);
    /// Stops the tween. With complete, the target jumps to the end value and OnComplete runs.
    void Kill(bool complete = false);
    /// Running or waiting for its delay, and its target still exists.
    bool IsActive() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class TweenHandleAccess;
    TweenHandle(std::uint32_t slot, std::uint32_t generation)
        : slot_(slot), generation_(generation) {}
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a tween
};

/// Tweens advance once per frame in the frame's tween step (after routines resume, before UI
/// dispatch and OnLateFrame) by the frame's scaled delta time, so a time scale of 0 holds them. A
/// tween reads its start value when it first advances (after its delay), so a tween started from
/// another's OnComplete starts where that one landed. At the end it sets exactly the target value.
/// Several tweens on one transform all run (the one created last wins each frame) unless killed. A
/// tween whose target is destroyed ends silently. Targets are held by generation-checked reference.
namespace Tween {

/// World position to `worldTarget` over `duration` seconds. A duration of 0 (or a negative or
/// NaN one, reported as a warning) lands on the next advance. A null target throws
/// MissingReferenceError.
TweenHandle Move(Transform* target, const Vector3& worldTarget, float duration);
/// Local position, relative to the parent.
TweenHandle LocalMove(Transform* target, const Vector3& localTarget, float duration);
/// Local scale.
TweenHandle Scale(Transform* target, const Vector3& targetLocalScale, float duration);

/// Kills every tween on the target (with complete: lands each and runs its OnComplete). Returns
/// how many were killed.
int Kill(const Transform* target, bool complete = false);
/// Tweens still running whose targets exist.
int ActiveCount();

/// Engine-internal: the frame's tween step, by the frame's scaled delta time.
void AdvanceAll(float dt);

}  // namespace Tween
