// Physics.h: gravity and the scene queries: ray casts and sphere overlaps against colliders.
#pragma once

#include <limits>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

class Collider;
class Transform;

/// One ray hit. The pointers stay valid until the end of the frame (objects are torn down
/// then); keep a Ref to hold on longer.
struct RayHit {
    Vector3 point;
    /// Unit surface normal at the point, facing the ray.
    Vector3 normal;
    /// World units from the ray's origin.
    float distance = 0;
    Collider* collider = nullptr;
    Transform* transform = nullptr;
};

/// Queries see enabled colliders of objects active in the hierarchy, triggers included, at their
/// transforms' current placement. A collider that contains a ray's origin is never hit by that
/// ray. Directions need not be normalised; a zero or non-finite direction, or a negative or NaN
/// maximum distance, hits nothing. Layer masks select objects by layer bit (1 << layer).
/// Cost: a ray cast checks every collider's transform for changes (rebuilding the cached world
/// shape of those that moved) and tests the cached bounds four at a time: about 8 µs among 1,000
/// colliders (bench/PhysicsBench.cpp). Allocation-free except RaycastAll and OverlapSphere.
namespace Physics {

inline constexpr int AllLayers = -1;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// World acceleration applied to bodies with UseGravity, units per second². Default
/// (0, -9.81, 0). Kept for the process (scene loads do not reset it).
Vector3 Gravity();
void Gravity(const Vector3& g);

/// The nearest hit along the ray within maxDistance.
bool Raycast(const Vector3& origin, const Vector3& direction, RayHit& hit,
             float maxDistance = Infinity, int layerMask = AllLayers);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
             int layerMask = AllLayers);
bool Raycast(const Ray& ray, RayHit& hit, float maxDistance = Infinity, int layerMask = AllLayers);
/// Every hit along the ray within maxDistance, nearest first (ties in collider creation order).
std::vector<RayHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                               float maxDistance = Infinity, int layerMask = AllLayers);
/// Colliders that share a point with the sphere (touching counts), in collider creation order.
std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                     int layerMask = AllLayers);

}  // namespace Physics
