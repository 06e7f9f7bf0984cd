// TransformWatch.cpp: parent records and their revisions.
#include "platform/physics/TransformWatch.h"

void TransformWatch::Take(const Transform* t, Snapshot& s) {
    Capture(t, s.local);
    s.parent = t->Parent();
    s.parentSlot = Slot(s.parent);
    s.parentRevision = s.parentSlot >= 0 ? Revision(s.parentSlot) : 0;
    s.taken = true;
}

void TransformWatch::Clear() {
    parents_.clear();
    slots_.clear();
}

std::int32_t TransformWatch::Slot(const Transform* t) {
    if (!t) return -1;
    auto it = slots_.find(t);
    // The address may belong to a newer transform than the record: the id tells them apart.
    if (it != slots_.end() && parents_[static_cast<std::size_t>(it->second)].id == t->Id()) return it->second;
    auto slot = static_cast<std::int32_t>(parents_.size());
    parents_.push_back({t, t->Id(), Snapshot{}, 1, 0});
    slots_[t] = slot;
    Snapshot s;
    Take(t, s);  // may add records for the parents above; parents_ may move
    parents_[static_cast<std::size_t>(slot)].snapshot = s;
    parents_[static_cast<std::size_t>(slot)].checkedPass = pass_;
    return slot;
}

std::uint32_t TransformWatch::Revision(std::int32_t slot) {
    auto i = static_cast<std::size_t>(slot);
    if (parents_[i].checkedPass == pass_) return parents_[i].revision;
    parents_[i].checkedPass = pass_;
    if (!Object::Alive(parents_[i].id)) {
        // Gone: whatever recorded it as a parent has moved on (or gone too); never equal again.
        return ++parents_[i].revision;
    }
    const Transform* t = parents_[i].transform;
    Snapshot s = parents_[i].snapshot;
    if (Unchanged(t, s)) return parents_[i].revision;
    Take(t, s);  // may add records; index again afterwards
    parents_[i].snapshot = s;
    return ++parents_[i].revision;
}
