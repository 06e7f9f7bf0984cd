// Lyr.cpp: layer masks over the platform's layer table.
#include "framework/extensions/scene/Lyr.h"

#include <bit>
#include <cstdint>

#include "platform/core/LayerMask.h"

namespace Lyr {

// Converts between layer numbers, one-bit masks and names, with the names looked up through
// LayerMask. Only the low five bits of a layer count, so layer 33 gives mask 2.
int LayerLm(int layer) {
    std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
    return static_cast<int>(bit);
}

int LmLayer(int layerMask) {
    std::uint32_t m = static_cast<std::uint32_t>(layerMask);
    // countr_zero(0) would be 32, hence the separate case; mask 12 gives 2.
    return m == 0 ? -1 : std::countr_zero(m);
}

std::string LayerName(int layer) { return LayerMask::LayerToName(layer); }
std::string LmName(int layerMask) { return LayerName(LmLayer(layerMask)); }
int NameLayer(const std::string& name) { return LayerMask::NameToLayer(name); }

int NameLm(const std::string& name) {
    int layer = NameLayer(name);
    return layer < 0 ? 0 : LayerLm(layer);
}

}  // namespace Lyr
