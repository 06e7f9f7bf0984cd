// PhysicsContacts.cpp: the fixed step's trigger contacts: which colliders overlap, and telling
// the behaviours of both sides when an overlap begins.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

int PhysicsWorld::WidestAxis(const std::vector<Candidate>& cands) const {
    Vector3 mean, spread;
    for (const Candidate& c : cands) mean += (hot_[c.entry].lo + hot_[c.entry].hi) * 0.5f;
    mean /= static_cast<float>(cands.size());
    for (const Candidate& c : cands) {
        Vector3 d = (hot_[c.entry].lo + hot_[c.entry].hi) * 0.5f - mean;
        spread += d * d;
    }
    return spread.x >= spread.y ? (spread.x >= spread.z ? 0 : 2) : (spread.y >= spread.z ? 1 : 2);
}

std::vector<PhysicsWorld::Found> PhysicsWorld::Overlapping(
    const std::vector<Candidate>& cands) const {
    // Sweep and prune along the axis where the bounds spread widest: sorted by their low end,
    // each box is paired only with the boxes that start before it ends on that axis.
    const int axis = WidestAxis(cands);
    const int ax1 = (axis + 1) % 3, ax2 = (axis + 2) % 3;
    struct Box {
        float lo[3], hi[3];
        std::uint32_t cand;
        bool trigger;
    };
    std::vector<Box> boxes;
    boxes.reserve(cands.size());
    for (std::size_t k = 0; k < cands.size(); ++k) {
        const Hot& h = hot_[cands[k].entry];
        boxes.push_back({{h.lo.x, h.lo.y, h.lo.z},
                         {h.hi.x, h.hi.y, h.hi.z},
                         static_cast<std::uint32_t>(k),
                         cands[k].trigger});
    }
    std::sort(boxes.begin(), boxes.end(), [axis](const Box& x, const Box& y) {
        return x.lo[axis] < y.lo[axis] || (x.lo[axis] == y.lo[axis] && x.cand < y.cand);
    });
    std::vector<Found> found;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const Box& bk = boxes[k];
        for (std::size_t j = k + 1; j < boxes.size() && boxes[j].lo[axis] <= bk.hi[axis]; ++j) {
            const Box& bj = boxes[j];
            if (!(bk.trigger || bj.trigger)) continue;
            if (bj.lo[ax1] > bk.hi[ax1] || bj.hi[ax1] < bk.lo[ax1] || bj.lo[ax2] > bk.hi[ax2] ||
                bj.hi[ax2] < bk.lo[ax2])
                continue;
            const Candidate &cj = cands[bj.cand], &ck = cands[bk.cand];
            if (cj.object == ck.object) continue;
            if (!WorldShape::Overlap(shapes_[cj.entry], shapes_[ck.entry])) continue;
            std::size_t lo = std::min<std::size_t>(bj.cand, bk.cand),
                        hi = std::max<std::size_t>(bj.cand, bk.cand);
            found.push_back({lo, hi, {std::min(cj.id, ck.id), std::max(cj.id, ck.id)}});
        }
    }
    return found;
}

void PhysicsWorld::Contacts() {
    std::vector<Candidate> cands = ContactCandidates();
    if (cands.empty()) {
        touching_.clear();
        return;
    }
    std::vector<Found> found = Overlapping(cands);

    // Pairs not overlapping at the last step began now; the rest were reported before.
    std::vector<PairKey> now;
    now.reserve(found.size());
    std::vector<Found> began;
    for (const Found& f : found) {
        now.push_back(f.key);
        if (!std::binary_search(touching_.begin(), touching_.end(), f.key)) began.push_back(f);
    }
    std::sort(now.begin(), now.end());
    touching_.swap(now);
    std::sort(began.begin(), began.end(), [](const Found& x, const Found& y) {
        return x.a < y.a || (x.a == y.a && x.b < y.b);
    });
    for (const Found& f : began) Report(cands[f.a], cands[f.b]);
}

namespace {

// A collider still takes part: alive, enabled, object active. Earlier callbacks of the same
// step may have changed any of these.
bool StillIn(Collider* c, ObjectId id) {
    if (!Object::Alive(id) || !c->Enabled()) return false;
    const SceneObject* o = c->GetSceneObject();
    return o && o->ActiveInHierarchy();
}

}  // namespace

void PhysicsWorld::Report(const Candidate& a, const Candidate& b) {
    Collider* ca = a.collider;
    Collider* cb = b.collider;
    ObjectId ida = ca->Id(), idb = cb->Id();
    auto tell = [&](Collider* listener, ObjectId listenerId, Collider* other, ObjectId otherId) {
        if (!StillIn(listener, listenerId) || !StillIn(other, otherId)) return;
        std::vector<Ref<Behaviour>> targets;
        for (Behaviour* beh : listener->GetSceneObject()->GetAll<Behaviour>())
            targets.emplace_back(beh);
        for (const Ref<Behaviour>& r : targets) {
            Behaviour* beh = r.Get();
            if (!beh || !Object::Alive(otherId)) continue;
            ErrorReport::Guard(beh, "OnContact", [&] { beh->OnContact(other); });
        }
    };
    // The trigger's side hears first; with two triggers, the one created first.
    if (a.trigger) {
        tell(ca, ida, cb, idb);
        tell(cb, idb, ca, ida);
    } else {
        tell(cb, idb, ca, ida);
        tell(ca, ida, cb, idb);
    }
}
