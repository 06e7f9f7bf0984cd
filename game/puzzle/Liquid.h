// Liquid.h: makes the liquid inside a container slosh when the container moves or turns.
#pragma once

#include <memory>

#include "game/main/MB.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class Mesh;
class Renderer;

/// Each frame it works out two wobble amounts from the container's motion and a fill vector
/// from its mesh, and writes them to the inputs "_WobbleX", "_WobbleZ" (floats) and
/// "_FillAmount" (a vector: x, y, z, 0) of its renderer's shared material, where the liquid
/// shader cuts and tilts the surface. Every renderer sharing that material shows the same
/// liquid. Nothing else calls it.
class Liquid : public MB {
public:
    /// Which frame duration drives the effect: scaled (held by a pause) or unscaled.
    enum class UpdateMode { Normal = 0, UnscaledTime = 1 };

    UpdateMode updateMode = UpdateMode::Normal;
    /// Gain of the motion, and bound of each frame's increase of a wobble envelope.
    float MaxWobble = 0.03f;
    /// Oscillations per second.
    float WobbleSpeedMove = 1;
    /// Fill level offset along world y.
    float fillAmount = 0.5f;
    /// Share of the wobble that dies down per second.
    float Recovery = 1;
    /// Lower bound of the motion measure that drives the oscillation.
    float Thickness = 1;
    /// How much the fill follows the container's lowest point (0: not at all).
    float CompensateShapeAmount = 0;
    /// The container mesh and the renderer receiving the inputs; found on the same object at
    /// start when not set.
    std::shared_ptr<Mesh> mesh;
    Ref<Renderer> rend;

    // ---- state, in the order it is worked out ----
    Vector3 pos{0, 0, 0};      ///< the fill vector last sent
    Vector3 lastPos{0, 0, 0};  ///< world position at the end of the previous frame
    /// (last position - current position) / time step, world units per second.
    Vector3 velocity{0, 0, 0};
    /// All zero until the first frame: the first turn rate then reads as none.
    Quaternion lastRot{0, 0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};  ///< radians per second about each axis
    float wobbleAmountX = 0, wobbleAmountZ = 0;
    float wobbleAmountToAddX = 0, wobbleAmountToAddZ = 0;  ///< the wobble envelopes
    float pulse = 0;                                       ///< 2 pi x WobbleSpeedMove
    float sinewave = 0;                                    ///< the smoothed oscillation
    float time = 0.5f;
    Vector3 comp{0, 0, 0};  ///< the smoothed compensation point

    void OnStart() override { GetMeshAndRend(); }
    void OnFrame() override;

    void GetMeshAndRend();
    /// Sends the fill vector; a deltaTime of 0 moves the compensation point without smoothing.
    void UpdatePos(float deltaTime);
    /// The turn from foreLastFrameRotation to lastFrameRotation as a rate over deltaTime seconds
    /// (radians per second about x, y, z); zero for a turn below about 3.6 degrees, a zero
    /// rotation or a deltaTime of 0 or less. Divides by the same time step as the velocity, so
    /// an unscaled liquid keeps finite values while the game is paused.
    Vector3 GetAngularVelocity(const Quaternion& foreLastFrameRotation,
                               const Quaternion& lastFrameRotation, float deltaTime) const;
    /// Lowest world y of the mesh's vertices; 0 for a mesh without vertices.
    float GetLowestPoint() const;
};
