// Renderer.h: base of the components that draw something, with their material slots.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SlabPool.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"

/// Something drawn with materials: one slot per sub-mesh. A plain data component (no per-frame
/// callbacks) with its own enabled flag; the renderer draws enabled renderers on objects active
/// in the hierarchy.
///
/// Shared vs own materials: SharedMaterial()/SharedMaterials() read and write the slots as they
/// are, so edits through them show on every renderer sharing the material. Material()/Materials()
/// first replace each shared slot by a private copy (Material::Instance, made once per slot) and
/// return it, so edits show on this renderer only. A Clone copy shares the original's
/// materials again until it asks for its own.
///
/// `Material()` is named like the type on purpose (it is the engine's familiar spelling); inside
/// this class the type is written `::Material`, and callers use the alias MaterialPtr.
class Renderer : public Component {
public:
    /// The material slots, one per sub-mesh.
    using MaterialList = std::vector<MaterialPtr, SlabAllocator<MaterialPtr>>;

    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override = default;

    bool Enabled() const { return enabled_; }
    void Enabled(bool value) { enabled_ = value; }
    /// Enabled, attached and its object active in the hierarchy: what the renderer draws.
    bool IsVisible() const;

    /// Slot 0, or nullptr when there are no slots.
    MaterialPtr SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    /// Sets slot 0 (adding it when there are none); the other slots stay.
    void SharedMaterial(MaterialPtr material);
    const MaterialList& SharedMaterials() const { return materials_; }
    void SharedMaterials(std::vector<MaterialPtr> materials);

    /// This renderer's own copy of slot 0, made on first access. Throws MissingReferenceError
    /// when slot 0 is empty (there is nothing to copy).
    MaterialPtr Material();
    /// Makes `material` this renderer's own slot 0: later Material() calls return it uncopied.
    void Material(MaterialPtr material);
    /// Own copies of every slot (empty slots stay nullptr). Cost: one copy per shared slot, once.
    std::vector<MaterialPtr> Materials();
    /// Sets all slots, each treated as this renderer's own.
    void Materials(std::vector<MaterialPtr> materials);

    /// Draw order among 2D renderers of the same queue: higher draws later (on top).
    int SortingOrder() const { return sortingOrder_; }
    void SortingOrder(int order) { sortingOrder_ = order; }

    /// The box around what this renderer draws, in local units of its transform.
    virtual ::Bounds LocalBounds() const = 0;
    /// LocalBounds carried into world space (the box around its eight transformed corners).
    /// Cost: eight point transforms.
    ::Bounds GetBounds() const;

private:
    MaterialPtr OwnSlot(std::size_t i);

    bool enabled_ = true;
    int sortingOrder_ = 0;
    MaterialList materials_;
    std::vector<bool, SlabAllocator<bool>> owned_;  // per slot: already this renderer's own copy
};
