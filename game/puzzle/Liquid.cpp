// Liquid.cpp: wobble envelopes, the smoothed oscillation and the fill vector of a liquid.
#include "game/puzzle/Liquid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/Renderer.h"

namespace {

// Makes a liquid lag behind its container by feeding measured motion into two decaying envelopes,
// which scale one shared smoothed sine. OnFrame first sends the wobble built from the previous
// frame's motion, then measures the new motion, so a push shows one frame later. UpdatePos then
// works out the fill vector from the mesh bounds. The position and rotation saved at the end of
// OnFrame are the base of the next measurement.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Material& SharedOf(const Ref<Renderer>& rend) {
    Renderer* r = rend.Checked();
    if (!r->SharedMaterial())
        throw MissingReferenceError("liquid: the renderer of \"" + r->GetSceneObject()->Name() +
                                    "\" has no material");
    return *r->SharedMaterial();
}

}  // namespace

void Liquid::GetMeshAndRend() {
    // An object without a MeshHolder leaves mesh empty without an error here; UpdatePos throws
    // when it needs the bounds.
    if (!mesh)
        if (auto* filter = Get<MeshHolder>()) mesh = filter->SharedMesh();
    if (!rend) rend = Get<Renderer>();
}

void Liquid::OnFrame() {
    float dt = 0;
    switch (updateMode) {
        case UpdateMode::Normal:
            dt = Time::DeltaTime();
            break;
        case UpdateMode::UnscaledTime:
            dt = Time::UnscaledDeltaTime();
            break;
    }
    time += dt;
    if (dt != 0) {
        pulse = 2 * MathUtil::PI * WobbleSpeedMove;
        // Clamped to 1 so that a long frame at most empties the envelope instead of flipping its
        // sign. With dt 0.02 and Recovery 1, an envelope of 0.03 falls to 0.0294.
        float r = Clamp01(dt * Recovery);
        wobbleAmountToAddX += (0 - wobbleAmountToAddX) * r;
        wobbleAmountToAddZ += (0 - wobbleAmountToAddZ) * r;
        // Still the previous frame's speeds, as both are recomputed below. std::clamp needs
        // Thickness to be at most 10.
        float motion =
            std::clamp(velocity.Magnitude() + angularVelocity.Magnitude(), Thickness, 10.0f);
        // Faster motion makes the sine follow more closely: at dt 0.02 it closes 2% of the gap for
        // a motion of 1 and 20% for 10.
        sinewave += (std::sin(pulse * time) - sinewave) * Clamp01(dt * motion);
        wobbleAmountX = wobbleAmountToAddX * sinewave;
        wobbleAmountZ = wobbleAmountToAddZ * sinewave;

        velocity = (lastPos - tf()->Position()) / dt;
        angularVelocity = GetAngularVelocity(lastRot, tf()->Rotation(), dt);
        const Vector3& v = velocity;
        const Vector3& w = angularVelocity;
        // The clamp bounds one frame's push, not the envelope, which can build up over several
        // frames. With MaxWobble 0.03, v.x 0.5 and nothing else moving, the push is 0.015.
        wobbleAmountToAddX +=
            std::clamp(MaxWobble * (v.x + 0.2f * v.y + w.z + w.y), -MaxWobble, MaxWobble);
        wobbleAmountToAddZ +=
            std::clamp(MaxWobble * (v.z + 0.2f * v.y + w.x + w.y), -MaxWobble, MaxWobble);
    }
    Material& m = SharedOf(rend);
    m.SetFloat("_WobbleX", wobbleAmountX);
    m.SetFloat("_WobbleZ", wobbleAmountZ);
    UpdatePos(dt);
    // Saved even when dt is 0, so a move made during a pause does not turn into a burst of speed
    // afterwards.
    lastPos = tf()->Position();
    lastRot = tf()->Rotation();
}

void Liquid::UpdatePos(float deltaTime) {
    if (!mesh)
        throw MissingReferenceError("liquid on \"" + go()->Name() + "\" has no container mesh");
    Vector3 c = tf()->TransformPoint(mesh->GetBounds().center);
    Vector3 p = tf()->Position();
    if (CompensateShapeAmount > 0) {
        // Only y matters to the fill: the height of the bounds centre above the lowest vertex,
        // which changes as the container tilts.
        Vector3 target(c.x, c.y - GetLowestPoint(), c.z);
        if (deltaTime == 0)
            comp = target;
        else
            comp = comp + (target - comp) * Clamp01(deltaTime * 10);
        // Compensation lowers the fill level. With the centre 0.2 above the object, fillAmount
        // 0.5, comp.y 0.5 and full compensation, y is 0.2 - (0.5 - 0.5) = 0.2; without
        // compensation it would be -0.3.
        pos = Vector3(c.x - p.x, (c.y - p.y) - (fillAmount - comp.y * CompensateShapeAmount),
                      c.z - p.z);
    } else {
        pos = Vector3(c.x - p.x, c.y - p.y - fillAmount, c.z - p.z);
    }
    SharedOf(rend).SetVector("_FillAmount", Vector4(pos.x, pos.y, pos.z, 0));
}

Vector3 Liquid::GetAngularVelocity(const Quaternion& foreLastFrameRotation,
                                   const Quaternion& lastFrameRotation, float deltaTime) const {
    if (deltaTime <= 0) return Vector3::Zero();
    Quaternion q = lastFrameRotation * Quaternion::Inverse(foreLastFrameRotation);
    if (std::fabs(q.w) > 1 - 1.0f / 2048) return Vector3::Zero();
    float theta = std::acos(std::fabs(q.w));
    float sinTheta = std::sin(theta);
    if (sinTheta == 0) return Vector3::Zero();
    // A quaternion and its negative are the same turn, so a negative w flips the axis to take the
    // short way round. A quarter turn about y in 0.5 s has q.y 0.707 and g 4.44, giving 3.14
    // radians per second.
    float g = theta * (q.w < 0 ? -2.0f : 2.0f) / (sinTheta * deltaTime);
    Vector3 out(q.x * g, q.y * g, q.z * g);
    // A NaN in q.w fails the comparisons above and reaches g, which scales all three components,
    // so testing one is enough.
    if (std::isnan(out.z)) return Vector3::Zero();
    return out;
}

float Liquid::GetLowestPoint() const {
    if (!mesh || mesh->Vertices().empty()) return 0;
    float lowest = INFINITY;
    // Each vertex is taken to world space because a tilt changes which one is lowest; the cost
    // grows with the vertex count on every call.
    for (const Vector3& v : mesh->Vertices()) lowest = std::min(lowest, tf()->TransformPoint(v).y);
    return lowest;
}
