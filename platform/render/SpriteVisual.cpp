// SpriteVisual.cpp: the default sprite material and sprite bounds.
#include "platform/render/SpriteVisual.h"

SpriteVisual::SpriteVisual() { SharedMaterial(DefaultMaterial()); }

const MaterialPtr& SpriteVisual::DefaultMaterial() {
    static const MaterialPtr material = Material::Create("Sprite", "Sprites-Default");
    return material;
}

::Bounds SpriteVisual::LocalBounds() const {
    if (!sprite_) return ::Bounds();
    ::Bounds b = sprite_->LocalBounds();
    // Flipping mirrors the quad about the pivot.
    if (FlipX()) b.center.x = -b.center.x;
    if (FlipY()) b.center.y = -b.center.y;
    return b;
}
