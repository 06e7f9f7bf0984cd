// LayerMask.h: the 32 object layers, their names, and bit masks over them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace LayerMask {

/// Layer names; layers without a name give "". Built-in: 0 "Default", 1 "TransparentFX",
/// 2 "Ignore Raycast", 4 "Water", 5 "UI".
std::string LayerToName(int layer);
/// -1 for an unknown name.
int NameToLayer(const std::string& name);
/// Names a layer (the project's layer table); throws IndexOutOfRangeError outside 0..31.
void SetLayerName(int layer, const std::string& name);
/// Mask with the bits of the named layers; unknown names add nothing.
std::uint32_t GetMask(const std::vector<std::string>& names);

constexpr std::uint32_t Everything = 0xFFFFFFFFu;
/// Ignores layer 2 ("Ignore Raycast"), as ray queries do by default.
constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);

}  // namespace LayerMask
