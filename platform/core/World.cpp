// World.cpp: object ownership, the lifecycle callbacks, deferred destruction and frame phases.
#include "platform/core/World.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeNames.h"

World& World::Get() {
    static World* w = new World;  // lives for the process; objects may outlive static teardown
    return *w;
}

// ---------------------------------------------------------------- errors

std::string Component::TypeName() const { return TypeNames::Readable(typeid(*this).name()); }

static std::string PathOf(const SceneObject* o) {
    std::string path = o->Name();
    for (Transform* p = o->GetTransform()->Parent(); p; p = p->Parent()) {
        std::string step = p->GetSceneObject()->Name();
        step += '/';
        step += path;
        path = std::move(step);
    }
    return path;
}

void World::Report(const Component* c, const char* callback) {
    std::string trace = "  at ";
    trace += c ? c->TypeName() : std::string("<engine>");
    trace += ".";
    trace += callback;
    if (c && c->GetSceneObject()) trace += " (object \"" + PathOf(c->GetSceneObject()) + "\")";
    try {
        throw;
    } catch (const EngineError& e) {
        Log::Exception(e.TypeName(), e.what(), trace);
    } catch (const std::exception& e) {
        Log::Exception("Exception", e.what(), trace);
    } catch (...) {
        Log::Exception("Exception", "unknown exception", trace);
    }
}

void World::Guard(const Component* c, const char* callback, const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        Report(c, callback);
    }
}

// ---------------------------------------------------------------- objects

SceneObject* World::NewObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject());
    SceneObject* o = owned.get();
    o->Name(std::move(name));
    o->asset_ = BuildingAsset();
    if (!o->asset_) o->scene_ = scene_;
    o->listIndex_ = static_cast<std::int32_t>(objects_.size());
    o->order_ = nextOrder_++;
    objects_.push_back(std::move(owned));
    StructureChanged();
    auto t = std::make_unique<Transform>();
    o->transform_ = t.get();
    // Room for the transform and the one or two components most objects get, in one go.
    o->components_.reserve(3);
    o->Attach(std::move(t), nullptr, TypeOf<Transform>());
    if (parent) {
        // What SetParent would do for an object without children or a placement of its own:
        // join the parent's children and its template membership.
        o->transform_->parent_ = parent;
        parent->children_.push_back(o->transform_);
        o->asset_ = parent->GetSceneObject()->asset_;
    }
    // Born with its parent's activity, so a child of an inactive holder never flips on and off.
    o->activeInHierarchy_ = !o->asset_ && (!parent || parent->GetSceneObject()->activeInHierarchy_);
    return o;
}

void World::ForEachObject(const std::function<void(SceneObject*)>& fn, bool includeAssets) const {
    // Index loop: fn may create objects, which are appended and visited too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* o = objects_[i].get();
        if (!o || o->transform_->teardownDone_) continue;
        if (o->asset_ && !includeAssets) continue;
        fn(o);
    }
}

void World::MarkSurvivor(SceneObject* o) {
    Transform* root = o->GetTransform()->Root();
    root->GetSceneObject()->survives_ = true;
    std::function<void(Transform*)> mark = [&](Transform* t) {
        t->GetSceneObject()->scene_ = InternedName();
        for (Transform* c : t->Children()) mark(c);
    };
    mark(root);
}

void World::Destroy(Object* o, float delay) {
    if (!o || !Object::Alive(o->Id())) return;
    if (delay > 0) {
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
    if (o->destroying_) return;
    o->destroying_ = true;
    destroyQueue_.push_back(Ref<Object>(o));
}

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
    StructureChanged();
    Unregister(c);
    if (c->receivesCallbacks_) {
        auto* b = static_cast<Behaviour*>(c);
        b->RefreshTicking();
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            Call(b, "OnDeactivate", [&] { b->OnDeactivate(); });
        }
        b->StopRoutines();
        if (b->awoken_) Call(b, "OnTeardown", [&] { b->OnTeardown(); });
        b->StopRoutines();  // OnTeardown may have started one
        LeaveRoutinePass(b);
        if (b->listIndex_ >= 0) {
            behaviours_[b->listIndex_] = nullptr;
            b->listIndex_ = -1;
            needsCompact_ = true;
        }
        for (int k = 0; k < 3; ++k)
            if (b->callbackSlots_[k] >= 0) {
                callbackLists_[k][static_cast<std::size_t>(b->callbackSlots_[k])] = nullptr;
                b->callbackSlots_[k] = -1;
            }
        if (b->startQueued_) {
            const auto slot = static_cast<std::size_t>(b->startSlot_);
            if (slot < pendingStart_.size() && pendingStart_[slot] == b)
                pendingStart_[slot] = nullptr;
        }
    }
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
    StructureChanged();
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
    Unregister(o->transform_);
    std::int32_t index = o->listIndex_;
    if (index >= 0 && index < static_cast<std::int32_t>(objects_.size()) &&
        objects_[index].get() == o) {
        std::unique_ptr<SceneObject> keep = std::move(objects_[index]);
        needsCompact_ = true;
        keep.reset();  // frees components, then the object; their Refs now read as absent
    }
}

void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::size_t w = 0;
    for (std::size_t r = 0; r < objects_.size(); ++r)
        if (objects_[r]) {
            objects_[r]->listIndex_ = static_cast<std::int32_t>(w);
            if (w != r) objects_[w] = std::move(objects_[r]);
            ++w;
        }
    objects_.resize(w);
    w = 0;
    for (std::size_t r = 0; r < behaviours_.size(); ++r)
        if (behaviours_[r]) {
            behaviours_[r]->listIndex_ = static_cast<std::int32_t>(w);
            behaviours_[w++] = behaviours_[r];
        }
    behaviours_.resize(w);
    for (int k = 0; k < 3; ++k) {
        std::vector<Behaviour*>& list = callbackLists_[k];
        w = 0;
        for (std::size_t r = 0; r < list.size(); ++r)
            if (list[r]) {
                list[r]->callbackSlots_[k] = static_cast<std::int32_t>(w);
                list[w++] = list[r];
            }
        list.resize(w);
    }
    for (TypeList& list : byType_) CompactTypeList(list);
    w = 0;
    for (std::size_t r = 0; r < pendingStart_.size(); ++r)
        if (Behaviour* b = pendingStart_[r]) {
            b->startSlot_ = static_cast<std::int32_t>(w);
            pendingStart_[w++] = b;
        }
    pendingStart_.resize(w);
}

void World::UnloadScene() {
    std::vector<SceneObject*> doomed;
    for (auto& o : objects_)
        if (o && !o->asset_ && !o->GetTransform()->Parent() && !o->survives_)
            doomed.push_back(o.get());
    for (SceneObject* o : doomed) Teardown(o);
    Compact();
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](const Ref<Object>& r) { return !r; }),
                        destroyQueue_.end());
}

void World::Reset() {
    std::vector<SceneObject*> roots;
    for (auto& o : objects_)
        if (o && !o->GetTransform()->Parent()) roots.push_back(o.get());
    for (SceneObject* o : roots) Teardown(o);
    needsCompact_ = true;
    Compact();
    destroyQueue_.clear();
    delayed_.clear();
    pendingCreate_.clear();
    pendingStart_.clear();
    CompactRoutineOwners();
    fixedAccumulator_ = 0;
    frame_ = 0;
    scene_ = InternedName();
    hooks_.clear();  // ids keep counting, so a stale id never removes a new session's hook
}

// ---------------------------------------------------------------- lifecycle

// Scene order of two components: their objects' creation order, then attach order.
bool World::InSceneOrder(const Component* a, const Component* b) {
    std::uint64_t oa = a->GetSceneObject()->order_, ob = b->GetSceneObject()->order_;
    return oa < ob || (oa == ob && a->order_ < b->order_);
}

void World::Register(Component* c) {
    if (!c->type_) return;
    std::size_t index = c->type_->index;
    if (byType_.size() <= index) byType_.resize(index + 1);
    TypeList& list = byType_[index];
    ++list.live;
    // Almost always appended: a new component on a new object comes last in scene order.
    const std::uint64_t object = c->owner_->order_;
    if (object > list.lastObject || (object == list.lastObject && c->order_ > list.lastAttach)) {
        c->typeSlot_ = static_cast<std::int32_t>(list.items.size());
        list.items.push_back(c);
        list.lastObject = object;
        list.lastAttach = c->order_;
        return;
    }
    CompactTypeList(list);
    auto at = std::upper_bound(list.items.begin(), list.items.end(), c, InSceneOrder);
    at = list.items.insert(at, c);
    for (auto it = at; it != list.items.end(); ++it)
        (*it)->typeSlot_ = static_cast<std::int32_t>(it - list.items.begin());
}

void World::Unregister(Component* c) {
    if (c->typeSlot_ < 0) return;
    TypeList& list = byType_[c->type_->index];
    list.items[static_cast<std::size_t>(c->typeSlot_)] = nullptr;
    c->typeSlot_ = -1;
    --list.live;
    list.holes = true;
    needsCompact_ = true;
}

void World::CompactTypeList(TypeList& list) {
    if (!list.holes) return;
    list.holes = false;
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.items.size(); ++r)
        if (Component* c = list.items[r]) {
            c->typeSlot_ = static_cast<std::int32_t>(w);
            list.items[w++] = c;
        }
    list.items.resize(w);
}

std::vector<Component*> World::ComponentsWhere(bool (*matches)(Component*),
                                               bool includeInactive) const {
    std::vector<Component*> out;
    int lists = 0;
    for (const TypeList& list : byType_) {
        if (list.live == 0) continue;
        Component* first = nullptr;
        for (Component* c : list.items)
            if ((first = c)) break;
        if (!matches(first)) continue;
        ++lists;
        for (Component* c : list.items) {
            if (!c) continue;
            const SceneObject* o = c->owner_;
            if (c->teardownDone_ || o->transform_->teardownDone_) continue;
            // Templates are never active, so this also leaves them out.
            if (!includeInactive && !o->activeInHierarchy_) continue;
            out.push_back(c);
        }
    }
    if (lists > 1) std::sort(out.begin(), out.end(), InSceneOrder);
    return out;
}

void World::OnAttached(Component* c) {
    StructureChanged();
    c->order_ = nextOrder_++;
    Register(c);
    if (c->receivesCallbacks_) {
        auto* b = static_cast<Behaviour*>(c);
        b->listIndex_ = static_cast<std::int32_t>(behaviours_.size());
        behaviours_.push_back(b);
        const std::uint8_t bits =
            c->type_ ? c->type_->callbacks : static_cast<std::uint8_t>(kAllCallbackBits);
        for (int k = 0; k < 3; ++k)
            if (bits & (1u << k)) {
                b->callbackSlots_[k] = static_cast<std::int32_t>(callbackLists_[k].size());
                callbackLists_[k].push_back(b);
            }
    }
    if (c->owner_->activeInHierarchy_) Activate(c);
}

void World::Activate(Component* c) {
    if (!c->receivesCallbacks_) {
        c->awoken_ = true;
        return;
    }
    auto* b = static_cast<Behaviour*>(c);
    if (scopeDepth_ > 0) {
        pendingCreate_.push_back(Ref<Component>(c));
        return;
    }
    if (!b->awoken_) {
        b->awoken_ = true;
        Call(b, "OnCreate", [&] { b->OnCreate(); });
    }
    // OnCreate may have deactivated the object or disabled the behaviour.
    if (Object::Alive(b->Id()) && b->enabled_ && !b->enableCalled_ &&
        b->owner_->activeInHierarchy_ && !b->teardownDone_) {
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

void World::Deactivate(Component* c) {
    if (!c->receivesCallbacks_) return;
    auto* b = static_cast<Behaviour*>(c);
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call(b, "OnDeactivate", [&] { b->OnDeactivate(); });
    }
    b->StopRoutines();
}

void World::CloseScope() {
    if (--scopeDepth_ > 0) return;
    // Flushing may create further components; they are appended and handled in this loop.
    for (std::size_t i = 0; i < pendingCreate_.size(); ++i) {
        Component* c = pendingCreate_[i].Get();
        if (c && !c->teardownDone_ && c->owner_->activeInHierarchy_) Activate(c);
    }
    pendingCreate_.clear();
}

// ---------------------------------------------------------------- routine pass

void World::RoutinesStarted(Behaviour* b) {
    b->inRoutineList_ = true;
    if (steppingRoutines_) {
        routineJoiners_.push_back(b);
        return;
    }
    if (routineHoles_) CompactRoutineOwners();
    auto later = [](const Behaviour* x, const Behaviour* y) { return x->order_ < y->order_; };
    if (routineOwners_.empty() || routineOwners_.back()->order_ < b->order_)
        routineOwners_.push_back(b);
    else
        routineOwners_.insert(
            std::upper_bound(routineOwners_.begin(), routineOwners_.end(), b, later), b);
}

void World::LeaveRoutinePass(Behaviour* b) {
    if (!b->inRoutineList_) return;
    b->inRoutineList_ = false;
    for (Behaviour*& r : routineOwners_)
        if (r == b) {
            r = nullptr;
            routineHoles_ = true;
        }
    routineJoiners_.erase(std::remove(routineJoiners_.begin(), routineJoiners_.end(), b),
                          routineJoiners_.end());
}

void World::CompactRoutineOwners() {
    if (routineHoles_) {
        routineHoles_ = false;
        routineOwners_.erase(std::remove(routineOwners_.begin(), routineOwners_.end(), nullptr),
                             routineOwners_.end());
    }
    std::vector<Behaviour*> joiners;
    joiners.swap(routineJoiners_);
    for (Behaviour* b : joiners) {
        b->inRoutineList_ = false;
        RoutinesStarted(b);
    }
}

// ---------------------------------------------------------------- frame phases

template <class F>
void World::RunCallback(int list, const char* callback, F&& f) {
    std::vector<Behaviour*>& items = callbackLists_[list];
    // Behaviours added during the pass wait for their OnStart, so the count at the start is all.
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n && i < items.size(); ++i) {
        Behaviour* b = items[i];
        if (b && b->ticking_) Call(b, callback, [&] { f(b); });
    }
}

void World::FixedSteps(void (*stepPhysics)()) {
    const double step = Time::FixedDeltaTime();
    fixedAccumulator_ += Time::DeltaTime();
    int steps = 0;
    // The small tolerance keeps 0.02 s steps from drifting a frame late through float sums.
    while (fixedAccumulator_ + 1e-9 >= step && steps < 10) {
        fixedAccumulator_ -= step;
        ++steps;
        stepPhysics();
        RunCallback(0, "OnFixedStep", [](Behaviour* b) { b->OnFixedStep(); });
    }
    if (steps == 10) fixedAccumulator_ = 0;
}

void World::StartPending() {
    if (pendingStart_.empty()) return;
    std::vector<Behaviour*> batch;
    batch.swap(pendingStart_);
    for (Behaviour* b : batch) {
        if (!b) continue;
        b->startQueued_ = false;
        // One that was disabled or deactivated meanwhile is queued again when it comes back.
        if (b->teardownDone_ || b->started_ || !b->awoken_ || !b->enabled_ ||
            !b->owner_->activeInHierarchy_)
            continue;
        b->started_ = true;
        b->RefreshTicking();
        Call(b, "OnStart", [&] { b->OnStart(); });
    }
}

void World::UpdateAll() {
    RunCallback(1, "OnFrame", [](Behaviour* b) { b->OnFrame(); });
}

void World::StepRoutines() {
    steppingRoutines_ = true;
    const std::size_t n = routineOwners_.size();
    for (std::size_t i = 0; i < n && i < routineOwners_.size(); ++i) {
        Behaviour* b = routineOwners_[i];
        if (!b) continue;
        if (!b->routines_.empty() && !b->teardownDone_) b->StepRoutines();
        // Re-read: a routine may have torn its owner down (the slot is then null).
        if (routineOwners_[i] == b && b->routines_.empty()) {
            routineOwners_[i] = nullptr;
            b->inRoutineList_ = false;
            routineHoles_ = true;
        }
    }
    steppingRoutines_ = false;
    CompactRoutineOwners();
}

void World::LateFrameAll() {
    RunCallback(2, "OnLateFrame", [](Behaviour* b) { b->OnLateFrame(); });
}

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
            Report(nullptr, "frame hook");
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
            d.remaining -= dt;
            if (d.remaining <= 1e-9)
                due.push_back(o);
            else
                later.push_back(d);
        }
        delayed_.swap(later);
        for (Object* o : due) Destroy(o, 0);
    }
    // Teardown may run OnTeardown handlers that destroy more; loop until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& r : batch) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o))
                Teardown(so);
            else if (auto* c = dynamic_cast<Component*>(o))
                TeardownComponent(c, true);
        }
    }
    Compact();
}

void World::Quit() {
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->awoken_ && !b->teardownDone_ && b->owner_->activeInHierarchy_)
            Call(b, "OnQuit", [&] { b->OnQuit(); });
    }
    RunPhase(FramePhase::Quit);
}
