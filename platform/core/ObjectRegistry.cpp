// ObjectRegistry.cpp: object creation and ownership, and the per-type component lists.
#include "platform/core/ObjectRegistry.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

ObjectRegistry& ObjectRegistry::Get() {
    static auto* r = new ObjectRegistry;  // lives for the process; objects may outlive statics
    return *r;
}

SceneObject* ObjectRegistry::NewObject(std::string name, Transform* parent) {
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

void ObjectRegistry::ForEachObject(const std::function<void(SceneObject*)>& fn,
                                   bool includeAssets) const {
    // Index loop: fn may create objects, which are appended and visited too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* o = objects_[i].get();
        if (!o || o->transform_->teardownDone_) continue;
        if (o->asset_ && !includeAssets) continue;
        fn(o);
    }
}

std::vector<SceneObject*> ObjectRegistry::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_)
        if (o && !o->GetTransform()->Parent()) roots.push_back(o.get());
    return roots;
}

void ObjectRegistry::Remove(SceneObject* o) {
    const std::int32_t index = o->listIndex_;
    if (index < 0 || index >= static_cast<std::int32_t>(objects_.size()) ||
        objects_[index].get() != o)
        return;
    std::unique_ptr<SceneObject> keep = std::move(objects_[index]);
    holes_ = true;
    keep.reset();  // frees components, then the object; their Refs now read as absent
}

void ObjectRegistry::MarkSurvivor(SceneObject* o) {
    Transform* root = o->GetTransform()->Root();
    root->GetSceneObject()->survives_ = true;
    std::function<void(Transform*)> mark = [&](Transform* t) {
        t->GetSceneObject()->scene_ = InternedName();
        for (Transform* c : t->Children()) mark(c);
    };
    mark(root);
}

bool ObjectRegistry::InSceneOrder(const Component* a, const Component* b) {
    std::uint64_t oa = a->GetSceneObject()->order_, ob = b->GetSceneObject()->order_;
    return oa < ob || (oa == ob && a->order_ < b->order_);
}

void ObjectRegistry::Attached(Component* c) {
    StructureChanged();
    c->order_ = nextOrder_++;
    Register(c);
}

void ObjectRegistry::Register(Component* c) {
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

void ObjectRegistry::Unregister(Component* c) {
    if (c->typeSlot_ < 0) return;
    TypeList& list = byType_[c->type_->index];
    list.items[static_cast<std::size_t>(c->typeSlot_)] = nullptr;
    c->typeSlot_ = -1;
    --list.live;
    list.holes = true;
    typeHoles_ = true;
}

void ObjectRegistry::CompactTypeList(TypeList& list) {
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

void ObjectRegistry::Compact(bool always) {
    if (holes_ || always) {
        holes_ = false;
        std::size_t w = 0;
        for (std::size_t r = 0; r < objects_.size(); ++r)
            if (objects_[r]) {
                objects_[r]->listIndex_ = static_cast<std::int32_t>(w);
                if (w != r) objects_[w] = std::move(objects_[r]);
                ++w;
            }
        objects_.resize(w);
    }
    if (!typeHoles_) return;
    typeHoles_ = false;
    for (TypeList& list : byType_) CompactTypeList(list);
}

std::vector<Component*> ObjectRegistry::ComponentsWhere(bool (*matches)(Component*),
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
