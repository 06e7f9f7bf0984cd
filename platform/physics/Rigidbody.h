// Rigidbody.h: a body that the fixed step moves by its velocity and gravity, with axis freezes.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

/// Axes the simulation must not move or turn, as combinable flags (world axes).
enum class FreezeAxes : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = (1u << 0) | (1u << 1) | (1u << 2),
    FreezeRotation = (1u << 3) | (1u << 4) | (1u << 5),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr FreezeAxes operator|(FreezeAxes a, FreezeAxes b) {
    return static_cast<FreezeAxes>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr FreezeAxes operator&(FreezeAxes a, FreezeAxes b) {
    return static_cast<FreezeAxes>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr FreezeAxes operator~(FreezeAxes a) {
    return static_cast<FreezeAxes>(~static_cast<std::uint32_t>(a) &
                                   static_cast<std::uint32_t>(FreezeAxes::FreezeAll));
}
constexpr FreezeAxes& operator|=(FreezeAxes& a, FreezeAxes b) { return a = a | b; }
constexpr FreezeAxes& operator&=(FreezeAxes& a, FreezeAxes b) { return a = a & b; }
/// True when every flag of `flags` is set in `set`.
constexpr bool HasAll(FreezeAxes set, FreezeAxes flags) { return (set & flags) == flags; }

/// Each fixed step (0.02 s of scaled time) a non-kinematic body of an active object adds
/// gravity × step to its velocity (when UseGravity), then moves its transform's world position
/// by velocity × step and turns it by angular velocity × step. Frozen axes are held: their
/// velocity components are zeroed and their coordinates left as they are. There is no collision
/// response: solid colliders do not push bodies. Plain data, owned by its scene object.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// World units per second.
    const Vector3& Velocity() const { return velocity_; }
    void Velocity(const Vector3& v) { velocity_ = v; }
    /// Radians per second about world axes (direction = axis, length = rate).
    const Vector3& AngularVelocity() const { return angularVelocity_; }
    void AngularVelocity(const Vector3& w) { angularVelocity_ = w; }
    /// Default true.
    bool UseGravity() const { return useGravity_; }
    void UseGravity(bool value) { useGravity_ = value; }
    /// A kinematic body is not moved by the simulation (only by code). Default false.
    bool IsKinematic() const { return isKinematic_; }
    void IsKinematic(bool value) { isKinematic_ = value; }
    /// Default None.
    FreezeAxes Constraints() const { return constraints_; }
    void Constraints(FreezeAxes c) { constraints_ = c & FreezeAxes::FreezeAll; }

    /// One step of dt seconds with the given gravity. Engine-internal: the fixed step calls it.
    void Integrate(float dt, const Vector3& gravity);

private:
    friend class PhysicsWorld;
    std::int32_t slot_ = -1;
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    bool useGravity_ = true;
    bool isKinematic_ = false;
    FreezeAxes constraints_ = FreezeAxes::None;
};
