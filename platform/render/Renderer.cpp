// Renderer.cpp: material slots (shared and per-renderer copies) and world bounds.
#include "platform/render/Renderer.h"

#include <iterator>

#include "platform/base/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

// Keeps two parallel lists: the material slots, and a flag per slot telling whether its material
// already counts as this renderer's own. The shared setters clear flags, the own setters set them,
// and the own getters go through OwnSlot, which copies a material only while its flag is clear.
// Code that changes the number of slots must resize both lists together.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      enabled_(other.enabled_),
      sortingOrder_(other.sortingOrder_),
      materials_(other.materials_),
      owned_(other.materials_.size(), false) {}

bool Renderer::IsVisible() const {
    return enabled_ && GetSceneObject() && GetSceneObject()->ActiveInHierarchy() && IsAlive(this);
}

void Renderer::SharedMaterial(MaterialPtr material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::SharedMaterials(std::vector<MaterialPtr> materials) {
    owned_.assign(materials.size(), false);
    // The parameter and the member use different allocators, so the vector cannot be moved whole;
    // its pointers are moved one by one.
    materials_.assign(std::make_move_iterator(materials.begin()),
                      std::make_move_iterator(materials.end()));
}

// The index must be below the slot count. An empty slot returns before its flag changes; otherwise
// the first call swaps in the copy and sets the flag, and later calls return that same copy.
MaterialPtr Renderer::OwnSlot(std::size_t i) {
    if (!materials_[i]) return nullptr;
    if (!owned_[i]) {
        materials_[i] = materials_[i]->Instance();
        owned_[i] = true;
    }
    return materials_[i];
}

MaterialPtr Renderer::Material() {
    if (materials_.empty() || !materials_[0])
        throw MissingReferenceError("renderer on \"" +
                                    (GetSceneObject() ? GetSceneObject()->Name() : Name()) +
                                    "\" has no material");
    return OwnSlot(0);
}

void Renderer::Material(MaterialPtr material) {
    // Goes first because it creates slot 0 when the list is empty and clears the flag, which the
    // next line then sets.
    SharedMaterial(std::move(material));
    owned_[0] = true;
}

std::vector<MaterialPtr> Renderer::Materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnSlot(i);
    return std::vector<MaterialPtr>(materials_.begin(), materials_.end());
}

void Renderer::Materials(std::vector<MaterialPtr> materials) {
    owned_.assign(materials.size(), true);
    materials_.assign(std::make_move_iterator(materials.begin()),
                      std::make_move_iterator(materials.end()));
}

::Bounds Renderer::GetBounds() const {
    ::Bounds local = LocalBounds();
    const Transform* t = GetTransform();
    if (!t) return local;
    const Matrix4& m = t->LocalToWorldMatrix();
    Vector3 lo = local.Min(), hi = local.Max();
    ::Bounds world(m.MultiplyPoint3x4(lo), Vector3::Zero());
    // The bits of i choose the corner: bit 0 picks x, bit 1 y, bit 2 z, so i = 5 gives (hi.x,
    // lo.y, hi.z). Corner 0 already seeded the box. Rotation can make any corner the outermost
    // one, so two opposite corners would not be enough.
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(m.MultiplyPoint3x4(
            Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
    return world;
}
