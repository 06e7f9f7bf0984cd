// SceneObject.cpp: creation, activation and look-ups of scene objects.
#include "platform/core/SceneObject.h"

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Transform.h"

// Creates scene objects, attaches components to them, spreads activity changes down the hierarchy
// and answers look-ups by name and tag. An object's own flag and its parent's state combine into
// activeInHierarchy_, which the look-ups read instead of walking up the parents. The registry
// supplies the objects to search and is told of structural changes, while Lifecycle runs the
// component callbacks, so both are informed on each attach and activity change.
SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

const InternedName& SceneObject::Untagged() {
    static const InternedName untagged("Untagged");
    return untagged;
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return ObjectRegistry::Get().NewObject(std::move(name), parent);
}

// Owner, type and cloner are set and the component is stored before Lifecycle hears of it, because
// OnCreate may run inside that call and look up its siblings. The raw pointer stays valid after
// the move, as only ownership changes hands.
Component* SceneObject::Attach(std::unique_ptr<Component> c, Component* (*cloner)(const Component&),
                               const ComponentType* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    raw->cloner_ = cloner;
    components_.push_back(std::move(c));
    ObjectRegistry::Get().Attached(raw);
    Lifecycle::Get().Attached(raw);
    return raw;
}

void SceneObject::Layer(int layer) {
    if (layer < 0 || layer > 31)
        throw IndexOutOfRangeError(static_cast<long long>(layer), 32, "layer");
    layer_ = layer;
}

// Only the root's flag counts, so a child moved under another root takes on that root's answer.
bool SceneObject::SurvivesSceneLoad() const {
    return transform_->Root()->GetSceneObject()->survives_;
}

bool SceneObject::IsAsset() const { return asset_; }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->Parent();
    bool parentActive = p ? p->GetSceneObject()->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive, true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive, bool notify) {
    // An object with activeSelf_ true under an inactive parent yields false here, and keeps its
    // own flag for when the parent returns.
    bool now = parentActive && activeSelf_ && !asset_ && !transform_->teardownDone_;
    if (now == activeInHierarchy_) return;  // nothing below changes either
    activeInHierarchy_ = now;
    // Version, ticking and registry are updated before any callback, so code run from one already
    // sees this object's new state; its children follow only after its own components.
    ++activityVersion_;
    for (auto& c : components_)
        if (c->receivesCallbacks_) static_cast<Behaviour*>(c.get())->RefreshTicking();
    ObjectRegistry::Get().StructureChanged();
    Lifecycle& lifecycle = Lifecycle::Get();
    if (notify) {
        // Index loops: callbacks may add components or children, which then follow the new state.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->teardownDone_) continue;
            if (now)
                lifecycle.Activate(c);
            else
                lifecycle.Deactivate(c);
            if (activeInHierarchy_ != now)
                return;  // a callback flipped us back; it has handled the rest
        }
    }
    // Iterates over a copy, since callbacks may reparent or destroy children; hence also the
    // IsAlive check.
    TransformList kids = transform_->Children();
    for (Transform* k : kids)
        if (IsAlive(k)) k->GetSceneObject()->UpdateActiveInHierarchy(activeInHierarchy_, notify);
}

SceneObject* SceneObject::Find(const std::string& name) {
    SceneObject* found = nullptr;
    if (name.find('/') != std::string::npos) {
        // Splits at the first slash: "A/B/C" looks for a root "A", then the path "B/C" below it.
        // If one root "A" lacks an active match, later roots of that name are still tried.
        std::string first = name.substr(0, name.find('/'));
        std::string rest = name.substr(name.find('/') + 1);
        ObjectRegistry::Get().ForEachObject([&](SceneObject* o) {
            if (found || !o->activeInHierarchy_ || o->transform_->Parent() || o->Name() != first)
                return;
            if (Transform* t = o->transform_->Find(rest);
                t && t->GetSceneObject()->activeInHierarchy_)
                found = t->GetSceneObject();
        });
        return found;
    }
    ObjectRegistry::Get().ForEachObject([&](SceneObject* o) {
        if (!found && o->activeInHierarchy_ && o->Name() == name) found = o;
    });
    return found;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
    SceneObject* found = nullptr;
    ObjectRegistry::Get().ForEachObject([&](SceneObject* o) {
        if (!found && o->activeInHierarchy_ && o->tag_ == tag) found = o;
    });
    return found;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(const std::string& tag) {
    std::vector<SceneObject*> out;
    ObjectRegistry::Get().ForEachObject([&](SceneObject* o) {
        if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
    });
    return out;
}

CreationScope::CreationScope() { Lifecycle::Get().OpenScope(); }
CreationScope::~CreationScope() { Lifecycle::Get().CloseScope(); }
