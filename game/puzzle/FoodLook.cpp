// FoodLook.cpp: the food colour table and the symbol meshes.
#include "game/puzzle/FoodLook.h"

#include <array>
#include <string>

#include "framework/meshes/MeshParts.h"
#include "framework/meshes/Msh.h"
#include "platform/base/Errors.h"

namespace {

constexpr float kThick = 0.05f;  // badge disc thickness
constexpr float kRise = 0.03f;   // how far a symbol stands above the disc's top

Mesh Slab(float x, float z) {
    Mesh m;
    Msh::Box(m, Vector3(x, kRise, z));
    return m;
}

Mesh Prism(int sides, float radius) {
    Mesh m;
    Msh::Cone(m, sides, radius, radius, kRise, true);
    return m;
}

// The symbol of a type on a badge of radius 0.5, painted dark. Coarse symbols (for the small
// lids of the dishes, of which a board shows a hundred or more) have fewer sides.
void AddSymbol(MeshParts& parts, int type, bool coarse) {
    const float y = kThick / 2 + kRise / 2;
    const int s = 0;
    const Color ink = FoodLook::kSymbolColor;
    auto at = [&](float x, float z, float yaw = 0) {
        return Tf(Vector3(x, y, z), Vector3(0, yaw, 0));
    };
    switch (type) {
        case 0:  // circle
            parts.Add(Prism(coarse ? 6 : 10, 0.3f), at(0, 0), s, ink);
            break;
        case 1:  // triangle, a corner towards +z
            parts.Add(Prism(3, 0.36f), at(0, -0.04f, -90), s, ink);
            break;
        case 2:  // square
            parts.Add(Slab(0.48f, 0.48f), at(0, 0), s, ink);
            break;
        case 3:  // diamond
            parts.Add(Slab(0.4f, 0.4f), at(0, 0, 45), s, ink);
            break;
        case 4:  // plus
            parts.Add(Slab(0.62f, 0.18f), at(0, 0), s, ink)
                .Add(Slab(0.18f, 0.62f), at(0, 0), s, ink);
            break;
        case 5: {  // ring
            Mesh ring;
            Msh::Torus(ring, coarse ? 8 : 16, coarse ? 3 : 4, 0.24f, 0.07f, true);
            parts.Add(ring, Tf(Vector3(0, y, 0), Vector3::Zero(), Vector3(1, kRise / 0.14f, 1)), s,
                      ink);
            break;
        }
        case 6:  // six-pointed star
            parts.Add(Prism(3, 0.38f), at(0, 0, -90), s, ink)
                .Add(Prism(3, 0.38f), at(0, 0, 90), s, ink);
            break;
        case 7:  // cross
            parts.Add(Slab(0.62f, 0.16f), at(0, 0, 45), s, ink)
                .Add(Slab(0.62f, 0.16f), at(0, 0, -45), s, ink);
            break;
        case 8: {  // half disc, flat side towards -z
            Mesh half;
            Msh::SectorSegment(half, 0.34f, kRise, 0, 90, 180, coarse ? 4 : 8, false);
            parts.Add(half, at(0, -0.14f), s, ink);
            break;
        }
        case 9:  // two bars
            parts.Add(Slab(0.56f, 0.15f), at(0, 0.13f), s, ink)
                .Add(Slab(0.56f, 0.15f), at(0, -0.13f), s, ink);
            break;
        default:
            break;  // types are checked by the caller
    }
}

Mesh Disc(float radius, float height, int sides = 16) {
    Mesh m;
    Msh::Cone(m, sides, radius, radius, height, true);
    return m;
}

MeshParts BadgeParts(int type, bool coarse) {
    MeshParts parts;
    parts.Add(Disc(0.5f, kThick, coarse ? 8 : 16), Tf(), 0, FoodLook::kDiscColor);
    AddSymbol(parts, type, coarse);
    return parts;
}

std::shared_ptr<Mesh> BuildBadge(int type) {
    return BadgeParts(type, false).Build("Badge " + std::to_string(type));
}

std::shared_ptr<Mesh> BuildItem(int type) {
    // A bowl in the food's colour with the badge as its lid, all painted: one draw per type.
    Mesh dish;
    Msh::Cone(dish, 6, 0.05f, 0.085f, 0.09f, true);
    Msh::UpdTf(dish, Tf(Vector3(0, 0.045f, 0)));
    MeshParts parts;
    parts.Add(dish, Tf(), 0, FoodLook::Colors()[std::size_t(type)]);
    parts.Add(*BadgeParts(type, true).Build("Lid"),
              Tf(Vector3(0, 0.1f, 0), Vector3::Zero(), Vector3(0.13f, 0.3f, 0.13f)));
    return parts.Build("Item " + std::to_string(type));
}

template <class F>
const std::shared_ptr<Mesh>& Cached(std::array<std::shared_ptr<Mesh>, FoodLook::kTypes>& cache,
                                    int type, F build) {
    if (type < 0 || type >= FoodLook::kTypes)
        throw ContentError("food type " + std::to_string(type) + " has no symbol (0.." +
                           std::to_string(FoodLook::kTypes - 1) + ")");
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) slot = build(type);
    return slot;
}

}  // namespace

namespace FoodLook {

const std::vector<Color>& Colors() {
    static const std::vector<Color> colors = {
        {0.86f, 0.15f, 0.15f, 1},  // red
        {0.15f, 0.35f, 0.90f, 1},  // blue
        {1.00f, 0.85f, 0.10f, 1},  // yellow
        {0.15f, 0.65f, 0.25f, 1},  // green
        {0.58f, 0.25f, 0.80f, 1},  // purple
        {1.00f, 0.55f, 0.05f, 1},  // orange
        {0.20f, 0.80f, 0.90f, 1},  // cyan
        {1.00f, 0.50f, 0.78f, 1},  // pink
        {0.55f, 0.33f, 0.15f, 1},  // brown
        {0.33f, 0.33f, 0.37f, 1},  // charcoal
    };
    return colors;
}

}  // namespace FoodLook

namespace FoodLook {

const std::shared_ptr<Mesh>& Badge(int type) {
    static std::array<std::shared_ptr<Mesh>, kTypes> cache;
    return Cached(cache, type, BuildBadge);
}

const std::shared_ptr<Mesh>& Item(int type) {
    static std::array<std::shared_ptr<Mesh>, kTypes> cache;
    return Cached(cache, type, BuildItem);
}

const MaterialPtr& BadgeMaterial() {
    static const MaterialPtr material = [] {
        auto m = Material::Create("Flat");
        m->Name("Badge");
        return m;
    }();
    return material;
}

}  // namespace FoodLook
