// RoutinePass.cpp: who has routines to step, in which order, and the pass itself.
#include "platform/core/RoutinePass.h"

#include <algorithm>

#include "platform/core/Component.h"

RoutinePass& RoutinePass::Get() {
    static auto* p = new RoutinePass;  // lives for the process, like the behaviours it lists
    return *p;
}

void RoutinePass::Join(Behaviour* b) {
    b->inRoutineList_ = true;
    if (stepping_) {
        joiners_.push_back(b);
        return;
    }
    if (holes_) Compact();
    auto later = [](const Behaviour* x, const Behaviour* y) { return x->order_ < y->order_; };
    if (owners_.empty() || owners_.back()->order_ < b->order_)
        owners_.push_back(b);
    else
        owners_.insert(std::upper_bound(owners_.begin(), owners_.end(), b, later), b);
}

void RoutinePass::Leave(Behaviour* b) {
    if (!b->inRoutineList_) return;
    b->inRoutineList_ = false;
    for (Behaviour*& r : owners_)
        if (r == b) {
            r = nullptr;
            holes_ = true;
        }
    joiners_.erase(std::remove(joiners_.begin(), joiners_.end(), b), joiners_.end());
}

void RoutinePass::Compact() {
    if (holes_) {
        holes_ = false;
        owners_.erase(std::remove(owners_.begin(), owners_.end(), nullptr), owners_.end());
    }
    std::vector<Behaviour*> joiners;
    joiners.swap(joiners_);
    for (Behaviour* b : joiners) {
        b->inRoutineList_ = false;
        Join(b);
    }
}

void RoutinePass::Step() {
    stepping_ = true;
    const std::size_t n = owners_.size();
    for (std::size_t i = 0; i < n && i < owners_.size(); ++i) {
        Behaviour* b = owners_[i];
        if (!b) continue;
        if (!b->routines_.empty() && !b->teardownDone_) b->StepRoutines();
        // Re-read: a routine may have torn its owner down (the slot is then null).
        if (owners_[i] == b && b->routines_.empty()) {
            owners_[i] = nullptr;
            b->inRoutineList_ = false;
            holes_ = true;
        }
    }
    stepping_ = false;
    Compact();
}
