// PhysicsWorld.h: the registry of colliders and bodies, the fixed step and the query engine.
// Engine-internal: game code uses Physics, the collider components and Rigidbody.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/math/Matrix4.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WorldShape.h"

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

class PhysicsWorld {
public:
    /// Created on first use; lives for the process. The frame loop calls Step once per fixed
    /// step; with no colliders or bodies a step costs nothing.
    static PhysicsWorld& Get();

    void Register(Collider* c);
    void Unregister(Collider* c);
    /// Mirrors the collider's enabled flag into the registry, so scans skip it without a look.
    void EnabledChanged(Collider* c);
    /// Drops the collider's cached world shape after a change to its local shape.
    void ShapeChanged(Collider* c);
    void Register(Rigidbody* b);
    void Unregister(Rigidbody* b);

    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};
    Vector3 Gravity() const { return gravity_; }
    void Gravity(const Vector3& g) { gravity_ = g; }

    /// One fixed step: bodies move, then trigger contacts that began are reported.
    void Step(float dt);

    /// Ray query with a unit direction. Fills `nearest` with the closest hit, or `all` with
    /// every hit (unsorted), whichever is given. Returns whether anything was hit.
    bool Raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance,
                 int layerMask, RayHit* nearest, std::vector<RayHit>* all);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask);

private:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld() = default;

    // Per collider, in parallel arrays so a ray's scan touches little memory: the hot record
    // (identity, flags, world bounds), the transform matrix the cached shape was built from (an
    // unmoved collider costs one comparison), the exact world shape (read only for colliders
    // whose bounds the ray crosses) and the bounds again, four colliders to a block, laid out
    // for testing four at once.
    struct Hot {
        Collider* collider = nullptr;
        const SceneObject* object = nullptr;  // filled once the collider is attached
        const Transform* transform = nullptr;
        // World-axis-aligned bounds, slightly padded; empty (lo above hi) until built.
        Vector3 lo{kInfinity, kInfinity, kInfinity};
        Vector3 hi{-kInfinity, -kInfinity, -kInfinity};
        bool enabled = true;  // the collider's flag, mirrored
        bool cached = false;
        std::uint32_t seen = 0;  // the transform's WorldVersion when the shape was last checked
        bool valid = false;      // the cached shape is finite
    };
    struct Block {
        float lo[3][4];  // [axis][lane]
        float hi[3][4];
    };
    struct Candidate {
        std::size_t entry;
        Collider* collider;
        std::uint64_t id;
        const void* object;
        bool trigger;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Found {
        std::size_t a, b;  // candidates, a created first
        PairKey key;
    };

    /// Whether collider `index` takes part now (enabled, object active, layer in the mask, a
    /// finite shape); refreshes its cached shape first when its transform or shape changed.
    bool Live(std::size_t index, int layerMask);
    /// Enabled and on an object active in the hierarchy (no shape refresh).
    bool Active(std::size_t index);
    /// Brings the cached shape of an enabled collider up to date; false when it has no object.
    /// The check is inline; the rebuild and the first look-up of the owner are not.
    bool Refresh(std::size_t index);
    bool Attach(std::size_t index);
    /// Before a query: brings the cached shapes of the active colliders up to date. Looks at
    /// every collider only when some object's activity changed or the registry was compacted
    /// since the last query; otherwise only at colliders that are new, switched or reshaped
    /// since then, and at those whose transforms moved.
    void RefreshForQuery();
    /// Collider `index` needs a look at the next query.
    void Touch(std::size_t index);
    void Rebuild(std::size_t index, const Matrix4& m);
    void SetBlockBounds(std::size_t index);
    void Compact();
    void Integrate(float dt);
    /// Finds the trigger contacts that began this step and reports them, in creation order.
    void Contacts();
    /// The active colliders with a valid shape, in creation order; none when no trigger is
    /// among the active ones, since then nothing can begin to touch.
    std::vector<Candidate> ContactCandidates();
    /// The axis (0 x, 1 y, 2 z) along which the candidates' centres spread widest.
    int WidestAxis(const std::vector<Candidate>& cands) const;
    /// The overlapping candidate pairs that involve a trigger and two different objects.
    std::vector<Found> Overlapping(const std::vector<Candidate>& cands) const;
    void Report(const Candidate& a, const Candidate& b);

    // Parallel, in collider creation order; a null collider marks an unregistered slot.
    std::vector<Hot> hot_;
    std::vector<Matrix4> matrices_;
    std::vector<WorldShape> shapes_;
    std::vector<Block> blocks_;  // ceil(colliders / 4); unused lanes are empty
    std::vector<Rigidbody*> bodies_;
    std::vector<PairKey> touching_;    // sorted; pairs overlapping at the last step
    std::vector<std::size_t> active_;  // the active colliders, as of the two versions below
    bool anyTrigger_ = false;          // one of active_ is a trigger
    // When active_ was listed: SceneObject::ActivityVersion and listVersion_ then (every active
    // flag a collider depends on moves one of them).
    std::uint64_t activeActivity_ = ~std::uint64_t{0};
    std::uint64_t activeList_ = ~std::uint64_t{0};
    // Moves when a collider is registered, removed, attached, switched or reshaped.
    std::uint64_t listVersion_ = 0;
    std::vector<const Transform*> moved_;  // taken from Transform::TakeMoved, kept for capacity
    std::vector<std::size_t> touched_;     // colliders to look at in the next query, by index
    std::vector<std::size_t> untouched_;   // scratch for the ones still without an object
    bool fullRefresh_ = true;              // the next query looks at every collider
    std::uint64_t queriedActivity_ = 0;    // SceneObject::ActivityVersion at the last query
    bool entriesHoles_ = false;
    bool bodiesHoles_ = false;
    Vector3 gravity_ = kDefaultGravity;
};
