// PhysicsWorld.cpp: collider and body registry, the fixed step and queries (trigger contacts:
// PhysicsContacts.cpp).
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "platform/core/ErrorReport.h"
#include "platform/core/FloatBits.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const Vector3 kNowhereLo(kInf, kInf, kInf);  // empty bounds: nothing is inside
const Vector3 kNowhereHi(-kInf, -kInf, -kInf);

bool InMask(const SceneObject* o, int layerMask) {
    return ((static_cast<std::uint32_t>(layerMask) >> static_cast<std::uint32_t>(o->Layer())) &
            1u) != 0;
}

// Conservative slab tests of four colliders' bounds against one ray at once, used only to skip
// exact tests. Branch-free, in the compiler's vector types (GCC and Clang), one SIMD register per
// row. `inv` holds 1 / direction with zero components replaced by a tiny positive value, so every
// product is finite or a signed infinity, never NaN; empty lanes (lo = +inf, hi = -inf) never
// pass.
typedef float F4 __attribute__((vector_size(16)));
typedef std::int32_t I4 __attribute__((vector_size(16)));

inline F4 Splat(float v) { return F4{v, v, v, v}; }
inline F4 Load(const float (&lanes)[4]) {
    F4 r;
    std::memcpy(&r, lanes, sizeof r);
    return r;
}
// Lane-wise; compile to one minps / maxps.
inline F4 Min4(F4 a, F4 b) { return a < b ? a : b; }
inline F4 Max4(F4 a, F4 b) { return a > b ? a : b; }

struct RayLanes {
    F4 o[3], inv[3];
};

// Lane k of the result is non-zero when the ray meets box k within [0, limit].
inline I4 RayHitsBlock(const RayLanes& r, const float (&lo)[3][4], const float (&hi)[3][4],
                       float limit) {
    F4 tMin = Splat(0), tMax = Splat(limit);
    for (int a = 0; a < 3; ++a) {
        F4 t1 = (Load(lo[a]) - r.o[a]) * r.inv[a];
        F4 t2 = (Load(hi[a]) - r.o[a]) * r.inv[a];
        tMin = Max4(tMin, Min4(t1, t2));
        tMax = Min4(tMax, Max4(t1, t2));
    }
    return tMin <= tMax;
}

// Bitwise: the cache is exact, and NaN placements simply never match (costing only a rebuild).
inline bool SameMatrix(const Matrix4& a, const Matrix4& b) {
    for (std::size_t i = 0; i < std::size(a.m); ++i)
        if (FloatBits(a.m[i]) != FloatBits(b.m[i])) return false;
    return true;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* w = new PhysicsWorld;  // outlives static teardown, like the world
    return *w;
}

// ---------------------------------------------------------------- registry

void PhysicsWorld::Register(Collider* c) {
    c->slot_ = static_cast<std::int32_t>(hot_.size());
    Hot h;
    h.collider = c;
    h.enabled = c->enabled_;
    hot_.push_back(h);
    ++listVersion_;
    matrices_.emplace_back();
    shapes_.emplace_back();
    if (blocks_.size() * 4 < hot_.size()) blocks_.emplace_back();
    SetBlockBounds(hot_.size() - 1);
    Touch(hot_.size() - 1);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (c->slot_ < 0 || static_cast<std::size_t>(c->slot_) >= hot_.size()) return;
    hot_[static_cast<std::size_t>(c->slot_)] = Hot{};
    hot_[static_cast<std::size_t>(c->slot_)].enabled = false;
    ++listVersion_;
    SetBlockBounds(static_cast<std::size_t>(c->slot_));
    c->slot_ = -1;
    entriesHoles_ = true;
}

void PhysicsWorld::EnabledChanged(Collider* c) {
    if (c->slot_ < 0 || static_cast<std::size_t>(c->slot_) >= hot_.size()) return;
    const auto i = static_cast<std::size_t>(c->slot_);
    hot_[i].enabled = c->enabled_;
    ++listVersion_;
    Touch(i);
}

void PhysicsWorld::ShapeChanged(Collider* c) {
    if (c->slot_ < 0 || static_cast<std::size_t>(c->slot_) >= hot_.size()) return;
    const auto i = static_cast<std::size_t>(c->slot_);
    hot_[i].cached = false;
    ++listVersion_;
    Touch(i);
}

void PhysicsWorld::Touch(std::size_t i) {
    if (fullRefresh_) return;  // the next query looks at everything anyway
    // Without queries in between the list would only grow; past one entry per collider, a
    // full look is cheaper than the list.
    if (touched_.size() >= hot_.size()) {
        fullRefresh_ = true;
        touched_.clear();
        return;
    }
    touched_.push_back(i);
}

void PhysicsWorld::Register(Rigidbody* b) {
    b->slot_ = static_cast<std::int32_t>(bodies_.size());
    bodies_.push_back(b);
}

void PhysicsWorld::Unregister(Rigidbody* b) {
    if (b->slot_ < 0 || static_cast<std::size_t>(b->slot_) >= bodies_.size()) return;
    bodies_[static_cast<std::size_t>(b->slot_)] = nullptr;
    b->slot_ = -1;
    bodiesHoles_ = true;
}

void PhysicsWorld::Compact() {
    // Order is kept: contacts are reported in collider creation order.
    if (entriesHoles_) {
        entriesHoles_ = false;
        std::size_t w = 0;
        for (std::size_t r = 0; r < hot_.size(); ++r) {
            if (!hot_[r].collider) continue;
            if (w != r) {
                hot_[w] = hot_[r];
                matrices_[w] = matrices_[r];
                shapes_[w] = shapes_[r];
            }
            hot_[w].collider->slot_ = static_cast<std::int32_t>(w);
            ++w;
        }
        hot_.resize(w);
        ++listVersion_;
        fullRefresh_ = true;  // the indices held for the next query no longer fit
        touched_.clear();
        matrices_.resize(w);
        shapes_.resize(w);
        blocks_.resize((w + 3) / 4);
        for (std::size_t i = 0; i < blocks_.size() * 4; ++i) SetBlockBounds(i);
    }
    if (bodiesHoles_) {
        bodiesHoles_ = false;
        std::size_t w = 0;
        for (std::size_t r = 0; r < bodies_.size(); ++r) {
            if (!bodies_[r]) continue;
            bodies_[w] = bodies_[r];
            bodies_[w]->slot_ = static_cast<std::int32_t>(w);
            ++w;
        }
        bodies_.resize(w);
    }
}

// ---------------------------------------------------------------- cached shapes

bool PhysicsWorld::Attach(std::size_t i) {
    // Components are constructed before they are attached; the owner never changes after.
    Hot& h = hot_[i];
    h.object = h.collider->GetSceneObject();
    if (!h.object) return false;
    ++listVersion_;
    h.transform = h.object->GetTransform();
    h.transform->WatchMoves();
    return true;
}

// A collider's world shape is a function of its world matrix and its own fields (whose setters
// drop the cache). The one exception, a sphere's radius following the lossy scale, could only
// differ under a bit-identical matrix through a re-parenting that happens to cancel exactly.
void PhysicsWorld::Rebuild(std::size_t i, const Matrix4& m) {
    Hot& h = hot_[i];
    matrices_[i] = m;
    h.cached = true;
    WorldShape& shape = shapes_[i];
    shape = h.collider->ComputeWorldShape();
    h.valid = shape.valid;
    if (!shape.valid) {
        h.lo = kNowhereLo;
        h.hi = kNowhereHi;
        SetBlockBounds(i);
        return;
    }
    Bounds b = shape.AxisAlignedBounds();
    // A hair of margin so rounding in the bounds never rejects a ray the exact test would take.
    Vector3 pad = b.extents * 1e-5f + Vector3(1e-6f, 1e-6f, 1e-6f);
    h.lo = b.Min() - pad;
    h.hi = b.Max() + pad;
    SetBlockBounds(i);
}

void PhysicsWorld::SetBlockBounds(std::size_t i) {
    Block& b = blocks_[i / 4];
    std::size_t lane = i % 4;
    Vector3 lo = kNowhereLo, hi = kNowhereHi;  // lanes past the last collider
    if (i < hot_.size()) lo = hot_[i].lo, hi = hot_[i].hi;
    for (int a = 0; a < 3; ++a) {
        b.lo[a][lane] = lo[a];
        b.hi[a][lane] = hi[a];
    }
}

inline bool PhysicsWorld::Refresh(std::size_t i) {
    Hot& h = hot_[i];
    if (!h.object && !Attach(i)) return false;
    // Not moved since the last check: the cached shape still holds.
    if (h.cached && h.transform->WorldVersion() == h.seen) return true;
    const Matrix4& m = h.transform->LocalToWorldMatrix();
    if (!h.cached || !SameMatrix(m, matrices_[i])) Rebuild(i, m);
    h.seen = h.transform->WorldVersion();
    return true;
}

bool PhysicsWorld::Live(std::size_t i, int layerMask) {
    const Hot& h = hot_[i];
    if (!h.enabled || !h.collider || !Refresh(i) || !h.valid) return false;
    return h.object->ActiveInHierarchy() && InMask(h.object, layerMask);
}

// ---------------------------------------------------------------- fixed step

void PhysicsWorld::Step(float dt) {
    Compact();
    Integrate(dt);
    Contacts();
}

void PhysicsWorld::Integrate(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        if (!b || b->isKinematic_) continue;
        const SceneObject* o = b->GetSceneObject();
        if (!o || !o->ActiveInHierarchy()) continue;
        b->Integrate(dt, gravity_);
    }
}

bool PhysicsWorld::Active(std::size_t i) {
    Hot& h = hot_[i];
    if (!h.enabled || !h.collider || (!h.object && !Attach(i))) return false;
    return h.object->ActiveInHierarchy();
}

std::vector<PhysicsWorld::Candidate> PhysicsWorld::ContactCandidates() {
    // The active colliders, read from the flags alone: only they get their shapes refreshed, and
    // with no active trigger among them there is no sweep at all. Listed again only when an
    // object's activity or a collider changed since.
    const std::uint64_t activity = SceneObject::ActivityVersion();
    if (activity != activeActivity_ || listVersion_ != activeList_) {
        active_.clear();
        anyTrigger_ = false;
        bool unattached = false;
        for (std::size_t i = 0; i < hot_.size(); ++i) {
            if (Active(i)) {
                active_.push_back(i);
                anyTrigger_ |= hot_[i].collider->isTrigger_;
            }
            unattached |= hot_[i].collider && !hot_[i].object;
        }
        // A collider not yet on an object is looked at again next time.
        activeActivity_ = unattached ? ~std::uint64_t{0} : activity;
        activeList_ = listVersion_;
    }
    std::vector<Candidate> cands;
    if (!anyTrigger_) return cands;
    cands.reserve(active_.size());
    for (std::size_t i : active_) {
        if (!Refresh(i) || !hot_[i].valid) continue;
        Collider* c = hot_[i].collider;
        cands.push_back({i, c, c->InstanceId(), c->GetSceneObject(), c->isTrigger_});
    }
    return cands;
}

// ---------------------------------------------------------------- queries

void PhysicsWorld::RefreshForQuery() {
    // Taken in both cases, so the list only ever holds moves since this query.
    Transform::TakeMoved(moved_);
    const std::uint64_t activity = SceneObject::ActivityVersion();
    untouched_.clear();
    // A collider still without an object has no transform to watch yet: it stays listed.
    auto look = [&](std::size_t i) {
        if (hot_[i].collider && !hot_[i].object && !Attach(i)) untouched_.push_back(i);
        if (Active(i)) Refresh(i);
    };
    if (fullRefresh_ || activity != queriedActivity_) {
        for (std::size_t i = 0; i < hot_.size(); ++i) look(i);
    } else {
        // Every other collider was up to date at the last query, and its transform is watched.
        for (std::size_t i : touched_)
            if (i < hot_.size()) look(i);
        for (const Transform* t : moved_)
            for (const auto& c : t->GetSceneObject()->Components()) {
                const Collider* col = ComponentCast<Collider>(c.get());
                if (!col || col->slot_ < 0) continue;
                const auto i = static_cast<std::size_t>(col->slot_);
                if (i < hot_.size() && Active(i)) Refresh(i);
            }
    }
    touched_.swap(untouched_);
    fullRefresh_ = false;
    queriedActivity_ = activity;
}

bool PhysicsWorld::Raycast(const Vector3& o, const Vector3& d, float maxDistance, int layerMask,
                           RayHit* nearest, std::vector<RayHit>* all) {
    Compact();
    RayLanes lanes;
    for (int a = 0; a < 3; ++a) {
        lanes.o[a] = Splat(o[a]);
        lanes.inv[a] = Splat(1 / (d[a] != 0 ? d[a] : 1e-30f));
    }
    float limit = maxDistance;
    bool any = false;
    // First bring the cached shapes of the active colliders up to date (an inactive one's stale
    // bounds are harmless: it is skipped after the bounds test), then scan the bounds four at a
    // time; the layer is read only for the few colliders a ray's bounds test passes. No query
    // adds or removes colliders, so the counts hold throughout.
    RefreshForQuery();
    const std::size_t count = hot_.size();
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        I4 pass = RayHitsBlock(lanes, blocks_[block].lo, blocks_[block].hi, limit);
        if (!(pass[0] | pass[1] | pass[2] | pass[3])) continue;
        for (std::size_t lane = 0; lane < 4; ++lane) {
            std::size_t i = block * 4 + lane;
            if (!pass[lane] || i >= count) continue;
            const Hot& e = hot_[i];
            if (!e.enabled || !e.collider || !e.valid || !e.object) continue;
            if (!e.object->ActiveInHierarchy() || !InMask(e.object, layerMask)) continue;
            float t;
            Vector3 n;
            if (!shapes_[i].Raycast(o, d, limit, t, n)) continue;
            if (nearest && any && !(t < limit)) continue;  // ties keep the earlier collider
            RayHit h;
            h.point = o + d * t;
            h.normal = n;
            h.distance = t;
            h.collider = e.collider;
            h.transform = e.collider->GetTransform();
            any = true;
            if (all) {
                all->push_back(h);
            } else if (nearest) {
                *nearest = h;
                limit = t;
            }
        }
    }
    return any;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   int layerMask) {
    std::vector<Collider*> out;
    if (!(radius >= 0)) return out;
    Compact();
    WorldShape probe = WorldShape::Sphere(center, radius);
    if (!probe.valid) return out;
    Vector3 lo = center - Vector3(radius, radius, radius),
            hi = center + Vector3(radius, radius, radius);
    for (std::size_t i = 0; i < hot_.size(); ++i) {
        if (!Live(i, layerMask)) continue;
        const Hot& e = hot_[i];
        if (e.lo.x > hi.x || e.hi.x < lo.x || e.lo.y > hi.y || e.hi.y < lo.y || e.lo.z > hi.z ||
            e.hi.z < lo.z)
            continue;
        if (WorldShape::Overlap(probe, shapes_[i])) out.push_back(e.collider);
    }
    return out;
}
