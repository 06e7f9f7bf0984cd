// FoodLook.h: how each food type is told apart: its colour and its symbol.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// Ten food types, each with a colour chosen to differ from the others in hue or lightness and
/// a symbol of its own (circle, triangle, square, diamond, plus, ring, star, cross, half disc,
/// bars), so a player who cannot tell two colours apart still can by the symbol. Symbols are
/// built from procedural meshes; no image assets. Meshes are built once and shared.
namespace FoodLook {

inline constexpr int kTypes = 10;

/// The colour table of the food types, index = type.
const std::vector<Color>& Colors();

/// Sub-meshes of Badge and the parts of Item that take the badge materials.
inline constexpr int kBadgeDisc = 0;
inline constexpr int kBadgeSymbol = 1;

/// A round badge of diameter 1 lying in the xz plane (facing +y, 0.05 thick, centred on the
/// origin): sub-mesh 0 the disc, sub-mesh 1 the symbol of `type` standing on it. ContentError
/// for a type outside 0..kTypes-1.
const std::shared_ptr<Mesh>& Badge(int type);
/// The materials a badge is drawn with: a light disc and a dark symbol, unlit so the contrast
/// does not depend on the light.
const std::vector<MaterialPtr>& BadgeMaterials();

/// A served dish of `type`: sub-mesh 0 the dish (drawn in the food colour), 1 and 2 the badge's
/// disc and symbol on its top. About 0.16 across, standing on the origin.
const std::shared_ptr<Mesh>& Item(int type);

}  // namespace FoodLook
