// World.cpp: deferred destruction, teardown, scene unloads and the reset; fixed steps and hooks.
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/RoutinePass.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

// Owns every scene object and drives its components from attachment to teardown. NewObject and
// OnAttached enter objects and components into index-linked lists, Activate and StartPending bring
// behaviours to life, and the frame passes walk the lists by index. Teardown nulls slots instead
// of erasing them, so a running walk keeps its positions, and Compact later closes the gaps and
// rewrites the stored indices. Destroy only queues; EndFrame ages the delayed requests, empties
// the queue and compacts. Each index kept in a component or object must match its slot, so any
// code that moves entries must update both.
World& World::Get() {
    static World* w = new World;  // lives for the process; objects may outlive static teardown
    return *w;
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* o, float delay) {
    if (!o || !Object::Alive(o->Id())) return;
    if (delay > 0) {
        // Held as a Ref, so a target that dies earlier simply drops out. The template and
        // Transform checks below run when the delay ends and EndFrame calls Destroy again with 0.
        delayed_.push_back({Ref<Object>(o), double(delay)});
        return;
    }
    if (auto* so = dynamic_cast<SceneObject*>(o); so && so->asset_) {
        Log::Error("Destroying templates is not permitted (\"" + so->Name() + "\")");
        return;
    }
    if (dynamic_cast<Transform*>(o)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its scene object");
        return;
    }
    // Repeated requests for the same object leave a single queue entry.
    if (o->destroying_) return;
    o->destroying_ = true;
    destroyQueue_.push_back(Ref<Object>(o));
}

// Skips the queue and tears down before returning, so the caller should treat its pointer as dead
// afterwards.
void World::DestroyImmediate(Object* o) {
    if (!o || !Object::Alive(o->Id())) return;
    if (auto* so = dynamic_cast<SceneObject*>(o))
        Teardown(so);
    else if (auto* c = dynamic_cast<Component*>(o))
        TeardownComponent(c, true);
    Compact();
}

void World::TeardownComponent(Component* c, bool detach) {
    if (c->teardownDone_) return;
    c->teardownDone_ = true;
    c->destroying_ = true;
    ObjectRegistry& registry = ObjectRegistry::Get();
    registry.StructureChanged();
    registry.Unregister(c);
    if (c->receivesCallbacks_) Lifecycle::Get().TearDown(static_cast<Behaviour*>(c));
    if (detach) {
        SceneObject* owner = c->owner_;
        auto& comps = owner->components_;
        for (std::size_t i = 0; i < comps.size(); ++i)
            if (comps[i].get() == c) {
                std::unique_ptr<Component> keep = std::move(comps[i]);
                comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
                keep.reset();
                break;
            }
    }
}

void World::Teardown(SceneObject* o) {
    if (!o || o->transform_->teardownDone_) return;
    o->destroying_ = true;
    ObjectRegistry& registry = ObjectRegistry::Get();
    registry.StructureChanged();
    // Children first, so a parent's OnTeardown sees its subtree already gone, as it will be. Each
    // child leaves the list as it goes; one a callback adds meanwhile goes too, instead of
    // being left under a parent that no longer exists.
    TransformList& kids = o->transform_->children_;
    while (!kids.empty()) {
        Transform* k = kids.front();
        Teardown(k->GetSceneObject());
        if (!kids.empty() && kids.front() == k) kids.erase(kids.begin());  // torn down, yet listed
    }
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c != o->transform_) TeardownComponent(c, false);
    }
    o->transform_->Unlink();
    o->transform_->teardownDone_ = true;
    registry.Unregister(o->transform_);
    registry.Remove(o);
}

void World::Compact(bool always) {
    ObjectRegistry::Get().Compact(always);
    Lifecycle::Get().Compact(always);
}

void World::UnloadScene() {
    std::vector<SceneObject*> doomed;
    for (auto& o : ObjectRegistry::Get().Objects())
        if (o && !o->asset_ && !o->GetTransform()->Parent() && !o->survives_)
            doomed.push_back(o.get());
    for (SceneObject* o : doomed) Teardown(o);
    Compact();
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](const Ref<Object>& r) { return !r; }),
                        destroyQueue_.end());
}

void World::Reset() {
    ObjectRegistry& registry = ObjectRegistry::Get();
    for (SceneObject* o : registry.Roots()) Teardown(o);
    Compact(true);
    destroyQueue_.clear();
    delayed_.clear();
    Lifecycle::Get().DropPending();
    RoutinePass::Get().Compact();
    fixedAccumulator_ = 0;
    frame_ = 0;
    registry.SetCurrentScene("");
    hooks_.clear();  // ids keep counting, so a stale id never removes a new session's hook
}

// ---------------------------------------------------------------- frame phases

void World::FixedSteps(void (*stepPhysics)()) {
    const double step = Time::FixedDeltaTime();
    fixedAccumulator_ += Time::DeltaTime();
    int steps = 0;
    // The small tolerance keeps 0.02 s steps from drifting a frame late through float sums.
    while (fixedAccumulator_ + 1e-9 >= step && steps < 10) {
        fixedAccumulator_ -= step;
        ++steps;
        stepPhysics();
        Lifecycle::Get().FixedStepAll();
    }
    if (steps == 10) fixedAccumulator_ = 0;
}

// Hooks of one phase run in the order they were added. The returned id is the handle for
// RemoveHook.
int World::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void World::RemoveHook(int id) {
    hooks_.erase(
        std::remove_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == id; }),
        hooks_.end());
}

void World::RunPhase(FramePhase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase) continue;
        auto fn = hooks_[i].fn;  // a hook may add or remove hooks
        try {
            fn();
        } catch (...) {
            ErrorReport::Caught(nullptr, "frame hook");
        }
    }
}

void World::EndFrame() {
    // Delayed destroys count scaled time.
    if (!delayed_.empty()) {
        float dt = Time::DeltaTime();
        std::vector<Delayed> later;
        std::vector<Object*> due;
        for (auto& d : delayed_) {
            Object* o = d.target.Get();
            if (!o) continue;
            // The frame in which the request was made counts too. A delay of 0.05 s with 0.02 s
            // frames leaves 0.03, 0.01 and then -0.01, so it is due at the third call.
            d.remaining -= dt;
            if (d.remaining <= 1e-9)
                due.push_back(o);
            else
                later.push_back(d);
        }
        delayed_.swap(later);
        // Only queues the object, after the list has been replaced; the loop below then tears it
        // down in this same call.
        for (Object* o : due) Destroy(o, 0);
    }
    // Teardown may run OnTeardown handlers that destroy more; loop until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        // Handlers append to destroyQueue_, so the batch is taken out before it is walked.
        batch.swap(destroyQueue_);
        for (auto& r : batch) {
            Object* o = r.Get();
            // An object that went down with its parent earlier in the batch reads as absent here.
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o))
                Teardown(so);
            else if (auto* c = dynamic_cast<Component*>(o))
                TeardownComponent(c, true);
        }
    }
    // Closes the gaps left by the teardowns above, as well as those left by earlier ones in the
    // frame.
    Compact();
}

void World::Quit() {
    Lifecycle::Get().QuitAll();
    RunPhase(FramePhase::Quit);
}
