// SpriteRenderer.cpp: the default sprite material and sprite bounds.
#include "platform/render/SpriteRenderer.h"

SpriteRenderer::SpriteRenderer() { SharedMaterial(DefaultMaterial()); }

const MaterialPtr& SpriteRenderer::DefaultMaterial() {
    static const MaterialPtr material = [] {
        auto m = Material::Create("Sprites/Default");
        m->Name("Sprites-Default");
        return m;
    }();
    return material;
}

::Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite_) return ::Bounds();
    ::Bounds b = sprite_->LocalBounds();
    // Flipping mirrors the quad about the pivot.
    if (flipX_) b.center.x = -b.center.x;
    if (flipY_) b.center.y = -b.center.y;
    return b;
}
