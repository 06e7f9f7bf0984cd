// Objects.cpp: destruction requests and copies of scene objects.
#include "platform/core/Objects.h"

#include "platform/core/CloneMap.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace Objects {

// Passes destruction requests to World, marks objects that outlive scene unloads, and copies a
// scene object with everything below it. A copy takes two passes inside a CreationScope: Copier
// walks the hierarchy depth first, creating objects and components and recording each original
// with its copy in a CloneMap, then World::Clone hands the finished map to OnCloned of the copied
// components. The placed Clone sets position and rotation on the result while a scope of its own
// is still open.
void Destroy(Object* object, float delay) { World::Get().Destroy(object, delay); }

void KeepAcrossLoads(SceneObject* object) {
    if (!object) throw MissingReferenceError("KeepAcrossLoads needs an object");
    ObjectRegistry::MarkSurvivor(object);
}

SceneObject* Clone(const SceneObject* original, Transform* parent) {
    // An object whose destruction was only requested still counts as alive here, so it can be
    // copied until it is torn down.
    if (!original || !IsAlive(original))
        throw MissingReferenceError("the object to copy is absent");
    return World::Get().Clone(original, parent, false);
}

SceneObject* Clone(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                   Transform* parent) {
    if (!original || !IsAlive(original))
        throw MissingReferenceError("the object to copy is absent");
    CreationScope scope;  // OnCreate sees the requested placement
    SceneObject* copy = World::Get().Clone(original, parent, false);
    copy->GetTransform()->Position(position);
    copy->GetTransform()->Rotation(rotation);
    return copy;
}

}  // namespace Objects

namespace {

struct Copier {
    World& world;
    CloneMap map;
    std::vector<Component*> copies;

    SceneObject* Copy(const SceneObject* src, Transform* parent) {
        SceneObject* dst = ObjectRegistry::Get().NewObject(src->Name(), nullptr);
        map.Add(src, dst);
        map.Add(src->GetTransform(), dst->GetTransform());
        dst->Tag(src->Tag());
        dst->Layer(src->Layer());
        Transform* t = dst->GetTransform();
        const Transform* st = src->GetTransform();
        t->LocalPosition(st->LocalPosition());
        t->LocalRotation(st->LocalRotation());
        t->LocalScale(st->LocalScale());
        if (parent) t->SetParent(parent, false);
        // Inactive copies stay inactive; their components wake when they are activated.
        if (!src->ActiveSelf()) dst->SetActive(false);
        const auto& comps = src->Components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            const Component* c = comps[i].get();
            // NewObject already gave the copy a transform, mapped above. Transforms are attached
            // with a null cloner, so passing one to CopyComponent would throw.
            if (c == st) continue;
            Component* copy = CopyComponent(src, i, dst);
            map.Add(c, copy);
            copies.push_back(copy);
        }
        // Parents come before their children in `copies`, and so in the later OnCloned calls.
        for (Transform* child : st->Children()) Copy(child->GetSceneObject(), t);
        return dst;
    }

    Component* CopyComponent(const SceneObject* src, std::size_t i, SceneObject* dst);
};

}  // namespace

// Needs SceneObject's private cloner table, hence a World member.
SceneObject* World::Clone(const SceneObject* original, Transform* parent, bool keepWorld) {
    (void)keepWorld;
    CreationScope scope;
    Copier c{*this, {}, {}};
    SceneObject* root = nullptr;
    {
        // Copies of templates are ordinary scene objects.
        ObjectRegistry& registry = ObjectRegistry::Get();
        // NewObject marks what it creates as a template while the depth is above zero. With a
        // depth of 1, this returns 1 and leaves 0 for the copying; both the normal and the
        // throwing path must put the 1 back.
        const int savedAsset = registry.TakeAssetDepth();
        try {
            root = c.Copy(original, parent);
        } catch (...) {
            registry.RestoreAssetDepth(savedAsset);
            throw;
        }
        registry.RestoreAssetDepth(savedAsset);
    }
    // Runs only once the whole hierarchy is mapped, so a component can look up copies made after
    // its own. A throw is reported and the remaining components still get their call.
    for (Component* copy : c.copies) {
        try {
            copy->OnCloned(c.map);
        } catch (...) {
            ErrorReport::Caught(copy, "OnCloned");
        }
    }
    return root;
}

World::Cloner World::ClonerOf(const SceneObject* o, std::size_t index) const {
    return o->components_.at(index)->cloner_;
}

Component* World::AttachCopy(SceneObject* o, std::unique_ptr<Component> c, Cloner cloner,
                             const ComponentType* type) {
    return o->Attach(std::move(c), cloner, type);
}

Component* Copier::CopyComponent(const SceneObject* src, std::size_t i, SceneObject* dst) {
    auto cloner = world.ClonerOf(src, i);
    if (!cloner)
        throw EngineError("component " + src->Components()[i]->TypeName() + " on \"" + src->Name() +
                          "\" cannot be copied");
    const Component& original = *src->Components()[i];
    std::unique_ptr<Component> copy(cloner(original));
    // The cloner goes along with the new component, so the copy can itself be copied later.
    return world.AttachCopy(dst, std::move(copy), cloner, original.Type());
}
