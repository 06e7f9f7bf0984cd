// TransformWatch.h: exact, cheap detection of a transform's world placement having changed.
// Engine-internal: the physics world uses it to keep world shapes cached between queries.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

/// A transform's world matrix is a pure function of the local position, rotation and scale of
/// the transform and of each of its parents. So instead of rebuilding (or even fetching) world
/// matrices, a watch keeps a snapshot of a transform's own local values and parent, plus a
/// revision of the parent chain. Shared parents are checked once per pass, so a pass over n
/// transforms costs about n comparisons of 44 bytes plus one per distinct parent. Comparisons
/// are bitwise: any write that changes a value, however slightly, is seen.
class TransformWatch {
public:
    struct Snapshot {
        float local[10] = {};  // position, rotation, scale
        const Transform* parent = nullptr;
        std::int32_t parentSlot = -1;
        std::uint32_t parentRevision = 0;
        bool taken = false;
    };

    /// Starts a pass: parent chains are re-checked once from here on. Call before a batch of
    /// Unchanged calls during which no transform is modified.
    void BeginPass() { ++pass_; }
    /// Records t's current placement into s.
    void Take(const Transform* t, Snapshot& s);
    /// True when t's world placement is the one recorded in s (within the current pass).
    bool Unchanged(const Transform* t, const Snapshot& s) {
        if (!s.taken || !SameLocal(t, s.local) || t->Parent() != s.parent) return false;
        return s.parentSlot < 0 || Revision(s.parentSlot) == s.parentRevision;
    }
    /// Forgets every parent record; snapshots taken before then must be taken again.
    void Clear();
    /// Parent records held (to decide when to Clear).
    std::size_t Size() const { return parents_.size(); }

private:
    struct Parent {
        const Transform* transform;
        ObjectId id;
        Snapshot snapshot;
        std::uint32_t revision;
        std::uint64_t checkedPass;
    };

    static void Capture(const Transform* t, float out[10]) {
        std::memcpy(out, &t->LocalPosition(), 12);
        std::memcpy(out + 3, &t->LocalRotation(), 16);
        std::memcpy(out + 7, &t->LocalScale(), 12);
    }
    static bool SameLocal(const Transform* t, const float s[10]) {
        // Straight from the fields, value by value: staging them through a buffer costs store
        // forwarding stalls that dominate a pass.
        const Vector3& p = t->LocalPosition();
        const Quaternion& r = t->LocalRotation();
        const Vector3& k = t->LocalScale();
        std::uint32_t d = Diff(p.x, s[0]) | Diff(p.y, s[1]) | Diff(p.z, s[2]) | Diff(r.x, s[3]) | Diff(r.y, s[4]) |
                          Diff(r.z, s[5]) | Diff(r.w, s[6]) | Diff(k.x, s[7]) | Diff(k.y, s[8]) | Diff(k.z, s[9]);
        return d == 0;
    }
    static std::uint32_t Diff(float a, float b) { return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b); }
    std::int32_t Slot(const Transform* t);
    std::uint32_t Revision(std::int32_t slot);

    std::vector<Parent> parents_;
    std::unordered_map<const Transform*, std::int32_t> slots_;
    std::uint64_t pass_ = 1;
};
