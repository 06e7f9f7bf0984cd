// Lyr.h: layers (0 to 31), their one-bit masks and their names.
#pragma once

#include <string>

namespace Lyr {

/// 1 shifted left by layer modulo 32 (so -1 gives the bit of layer 31), as a signed mask.
int LayerLm(int layer);
/// The layer of a mask: its lowest set bit, so a mask of several layers gives the lowest of
/// them; -1 for the empty mask.
int LmLayer(int layerMask);
/// The project's name of the layer ("" for an unnamed layer or one outside 0 .. 31).
std::string LayerName(int layer);
std::string LmName(int layerMask);
/// The layer of a name, -1 when no layer has it.
int NameLayer(const std::string& name);
/// The one-bit mask of the named layer; 0 (no layer) when no layer has the name, as the
/// platform's own mask look-up answers, rather than the bit of layer 31 that shifting -1 gives.
int NameLm(const std::string& name);

}  // namespace Lyr
