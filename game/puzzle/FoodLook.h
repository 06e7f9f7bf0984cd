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

/// A round badge of diameter 1 lying in the xz plane (facing +y, 0.05 thick, centred on the
/// origin): a light disc with the dark symbol of `type` standing on it, painted in vertex
/// colours so the whole badge is one draw. ContentError for a type outside 0..kTypes-1.
const std::shared_ptr<Mesh>& Badge(int type);
inline constexpr Color kDiscColor{0.97f, 0.97f, 0.95f, 1};
inline constexpr Color kSymbolColor{0.08f, 0.08f, 0.1f, 1};
/// The material a badge is drawn with: white and unlit, so the vertex colours show as they are
/// whatever the light.
const MaterialPtr& BadgeMaterial();

/// A served dish of `type`: a bowl painted in the food colour with the badge as its lid, all in
/// vertex colours (draw it with BadgeMaterial). About 0.17 across, standing on the origin.
const std::shared_ptr<Mesh>& Item(int type);

}  // namespace FoodLook
