// Physics.cpp: the public query functions over the physics world.
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace {

// Unit direction, or false for a ray that cannot hit anything.
bool Prepare(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit) {
    // Written as a negation so that NaN is refused along with negative distances; 0 and infinity
    // pass.
    if (!(maxDistance >= 0)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z))
        return false;
    float len = direction.Magnitude();
    // A zero, NaN or infinite length stops here, before the division. A direction of (0, 3, 4) has
    // length 5 and becomes (0, 0.6, 0.8), so distances along the ray are in world units.
    if (!(len > 0) || !std::isfinite(len)) return false;
    unit = direction / len;
    return true;
}

}  // namespace

namespace Physics {

Vector3 Gravity() { return PhysicsWorld::Get().Gravity(); }
void Gravity(const Vector3& g) { PhysicsWorld::Get().Gravity(g); }

bool Raycast(const Vector3& origin, const Vector3& direction, RayHit& hit, float maxDistance,
             int layerMask) {
    Vector3 d;
    // A refused ray returns false and leaves hit untouched.
    if (!Prepare(origin, direction, maxDistance, d)) return false;
    // The last two arguments choose the form of the answer: here a single hit and no list, in
    // RaycastAll a list and no single hit.
    return PhysicsWorld::Get().Raycast(origin, d, maxDistance, layerMask, &hit, nullptr);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RayHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

bool Raycast(const Ray& ray, RayHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.Origin(), ray.Direction(), hit, maxDistance, layerMask);
}

std::vector<RayHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                               int layerMask) {
    std::vector<RayHit> hits;
    Vector3 d;
    // A refused ray gives an empty list, the same as a ray that hits nothing.
    if (!Prepare(origin, direction, maxDistance, d)) return hits;
    // The return value is not needed, since the list itself shows whether anything was hit.
    PhysicsWorld::Get().Raycast(origin, d, maxDistance, layerMask, nullptr, &hits);
    // Hits come in creation order; a stable sort keeps it among equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask);
}

}  // namespace Physics
