// Lifecycle.cpp: OnCreate to OnTeardown, creation scopes, and the per-frame callback passes.
#include "platform/core/Lifecycle.h"

#include "platform/core/Component.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/RoutinePass.h"
#include "platform/core/SceneObject.h"

using ErrorReport::Call;

Lifecycle& Lifecycle::Get() {
    static auto* l = new Lifecycle;  // lives for the process, like the objects it calls
    return *l;
}

// Enters a behaviour in the full list and in the list of each per-frame callback its type uses,
// and stores every position in the behaviour so that TearDown can clear the entries without a
// search.
void Lifecycle::Attached(Component* c) {
    if (c->receivesCallbacks_) {
        auto* b = static_cast<Behaviour*>(c);
        b->listIndex_ = static_cast<std::int32_t>(behaviours_.size());
        behaviours_.push_back(b);
        // Bit k selects list k: 0 is OnFixedStep, 1 OnFrame, 2 OnLateFrame. Bits of 5 (binary 101)
        // enter lists 0 and 2. A component without type data takes kAllCallbackBits.
        const std::uint8_t bits =
            c->type_ ? c->type_->callbacks : static_cast<std::uint8_t>(kAllCallbackBits);
        for (int k = 0; k < 3; ++k)
            if (bits & (1u << k)) {
                b->callbackSlots_[k] = static_cast<std::int32_t>(callbackLists_[k].size());
                callbackLists_[k].push_back(b);
                callbackTicking_[k].push_back(b->ticking_ ? 1 : 0);
            }
    }
    // On an inactive object the component stays listed but not awake, and OnCreate waits for a
    // later Activate.
    if (c->owner_->ActiveInHierarchy()) Activate(c);
}

// Runs OnCreate once in a behaviour's life and OnActivate once per activation, with the flags
// deciding which is still due. Calling it again on an active behaviour does nothing.
void Lifecycle::Activate(Component* c) {
    if (!c->receivesCallbacks_) {
        c->awoken_ = true;
        return;
    }
    auto* b = static_cast<Behaviour*>(c);
    if (scopeDepth_ > 0) {
        // While a creation scope is open no callback runs; CloseScope comes back to these entries.
        pendingCreate_.push_back(Ref<Component>(c));
        return;
    }
    if (!b->awoken_) {
        // Set before the call, so an Activate reached from inside OnCreate cannot run OnCreate a
        // second time.
        b->awoken_ = true;
        Call(b, "OnCreate", [&] { b->OnCreate(); });
    }
    // OnCreate may have deactivated the object or disabled the behaviour.
    if (Object::Alive(b->Id()) && b->enabled_ && !b->enableCalled_ &&
        b->owner_->ActiveInHierarchy() && !b->teardownDone_) {
        b->enableCalled_ = true;
        // Only a behaviour that is awake, enabled and active can start, so it waits for OnStart
        // from here; an inactive placeholder costs nothing per frame until then.
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            b->startSlot_ = static_cast<std::int32_t>(pendingStart_.size());
            pendingStart_.push_back(b);
        }
        Call(b, "OnActivate", [&] { b->OnActivate(); });
    }
}

// OnDeactivate runs only to match an earlier OnActivate. Routines stop after it, so one started by
// the callback ends as well. A queued start stays in the list, and StartPending decides whether it
// still applies.
void Lifecycle::Deactivate(Component* c) {
    if (!c->receivesCallbacks_) return;
    auto* b = static_cast<Behaviour*>(c);
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call(b, "OnDeactivate", [&] { b->OnDeactivate(); });
    }
    b->StopRoutines();
}

// Gives the closing callbacks that are still owed, then takes the behaviour out of every list.
// OnTeardown is skipped for one that never woke.
void Lifecycle::TearDown(Behaviour* b) {
    b->RefreshTicking();
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call(b, "OnDeactivate", [&] { b->OnDeactivate(); });
    }
    b->StopRoutines();
    if (b->awoken_) Call(b, "OnTeardown", [&] { b->OnTeardown(); });
    b->StopRoutines();  // OnTeardown may have started one
    RoutinePass::Get().Leave(b);
    if (b->listIndex_ >= 0) {
        // Entries are nulled, not erased: erasing would shift the others, making their stored
        // positions wrong and a running pass skip one. Compact closes the gaps later.
        behaviours_[b->listIndex_] = nullptr;
        b->listIndex_ = -1;
        holes_ = true;
    }
    for (int k = 0; k < 3; ++k)
        if (b->callbackSlots_[k] >= 0) {
            callbackLists_[k][static_cast<std::size_t>(b->callbackSlots_[k])] = nullptr;
            callbackTicking_[k][static_cast<std::size_t>(b->callbackSlots_[k])] = 0;
            b->callbackSlots_[k] = -1;
        }
    if (b->startQueued_) {
        const auto slot = static_cast<std::size_t>(b->startSlot_);
        // StartPending swaps the list out, so the stored slot may lie past the end or belong to
        // another behaviour by now; both are checked before clearing.
        if (slot < pendingStart_.size() && pendingStart_[slot] == b) pendingStart_[slot] = nullptr;
    }
}

void Lifecycle::CloseScope() {
    // Only the outermost scope flushes: closing at depth 2 leaves 1 and returns. At depth 0,
    // Activate calls the callbacks instead of queueing again.
    if (--scopeDepth_ > 0) return;
    // Flushing may create further components; they are appended and handled in this loop.
    for (std::size_t i = 0; i < pendingCreate_.size(); ++i) {
        Component* c = pendingCreate_[i].Get();
        // Checked again here because an earlier callback in this loop may have torn down or
        // deactivated this one.
        if (c && !c->teardownDone_ && c->owner_->ActiveInHierarchy()) Activate(c);
    }
    pendingCreate_.clear();
}

// Calls one callback on each ticking behaviour of a list. With 3 entries at the start, a fourth
// added during the pass is left for the next one. Each call has its own catch, so a throwing
// behaviour does not stop those after it.
template <class F>
void Lifecycle::RunCallback(int list, const char* callback, F&& f) {
    std::vector<Behaviour*>& items = callbackLists_[list];
    const std::vector<std::uint8_t>& ticking = callbackTicking_[list];
    // Behaviours added during the pass wait for their OnStart, so the count at the start is all.
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n && i < items.size(); ++i) {
        // The flags beside the list follow every change of a behaviour's own (TickingChanged).
        if (!ticking[i]) continue;
        // Null where TearDown removed a behaviour and Compact has not run yet.
        if (Behaviour* b = items[i]) Call(b, callback, [&] { f(b); });
    }
}

void Lifecycle::FixedStepAll() {
    RunCallback(0, "OnFixedStep", [](Behaviour* b) { b->OnFixedStep(); });
}

void Lifecycle::StartPending() {
    if (pendingStart_.empty()) return;
    std::vector<Behaviour*> batch;
    // Working on a swapped-out batch means a behaviour activated by some OnStart lands in the
    // fresh list and starts at the next call, not in this loop.
    batch.swap(pendingStart_);
    for (Behaviour* b : batch) {
        if (!b) continue;
        // Cleared before the checks, or a behaviour skipped below could not be queued again by
        // Activate.
        b->startQueued_ = false;
        // One that was disabled or deactivated meanwhile is queued again when it comes back.
        if (b->teardownDone_ || b->started_ || !b->awoken_ || !b->enabled_ ||
            !b->owner_->ActiveInHierarchy())
            continue;
        // Set before OnStart, so a reactivation from inside it queues no second start. An OnStart
        // that throws is logged and still counts as done.
        b->started_ = true;
        b->RefreshTicking();
        Call(b, "OnStart", [&] { b->OnStart(); });
    }
}

void Lifecycle::FrameAll() {
    RunCallback(1, "OnFrame", [](Behaviour* b) { b->OnFrame(); });
}

void Lifecycle::LateFrameAll() {
    RunCallback(2, "OnLateFrame", [](Behaviour* b) { b->OnLateFrame(); });
}

// Inactive objects are passed over, but a disabled behaviour on an active object still gets
// OnQuit, since enabled_ is not tested. Behaviours added meanwhile are not visited.
void Lifecycle::QuitAll() {
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->awoken_ && !b->teardownDone_ && b->owner_->ActiveInHierarchy())
            Call(b, "OnQuit", [&] { b->OnQuit(); });
    }
}

// Slides live entries down over the nulls and rewrites their stored positions: [A, null, C]
// becomes [A, C], and C's index goes from 2 to 1. It must run between passes, because moving
// entries under a running RunCallback would make it miss some.
void Lifecycle::Compact(bool always) {
    if (!holes_ && !always) return;
    holes_ = false;
    std::size_t w = 0;
    for (std::size_t r = 0; r < behaviours_.size(); ++r)
        if (behaviours_[r]) {
            behaviours_[r]->listIndex_ = static_cast<std::int32_t>(w);
            behaviours_[w++] = behaviours_[r];
        }
    behaviours_.resize(w);
    for (int k = 0; k < 3; ++k) {
        std::vector<Behaviour*>& list = callbackLists_[k];
        std::vector<std::uint8_t>& ticking = callbackTicking_[k];
        w = 0;
        for (std::size_t r = 0; r < list.size(); ++r)
            if (list[r]) {
                list[r]->callbackSlots_[k] = static_cast<std::int32_t>(w);
                // The flag moves with its behaviour, as RunCallback reads both lists by the same
                // index.
                ticking[w] = ticking[r];
                list[w++] = list[r];
            }
        list.resize(w);
        ticking.resize(w);
    }
    w = 0;
    for (std::size_t r = 0; r < pendingStart_.size(); ++r)
        if (Behaviour* b = pendingStart_[r]) {
            b->startSlot_ = static_cast<std::int32_t>(w);
            pendingStart_[w++] = b;
        }
    pendingStart_.resize(w);
}

// RunCallback looks at these copies and not at ticking_ itself, so a change takes effect only once
// it is written here. Lists the behaviour is not in have slot -1.
void Lifecycle::TickingChanged(const Behaviour* b) {
    for (int k = 0; k < 3; ++k)
        if (b->callbackSlots_[k] >= 0)
            callbackTicking_[k][static_cast<std::size_t>(b->callbackSlots_[k])] =
                b->ticking_ ? 1 : 0;
}

// Forgets queued activations and starts without calling anything. The startQueued_ flags are left
// as they are, so Activate would not queue a dropped behaviour again.
void Lifecycle::DropPending() {
    pendingCreate_.clear();
    pendingStart_.clear();
}
