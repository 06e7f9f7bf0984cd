// GlMaterialState.h: what a material asks of the fixed GL state (blending, depth writes, cutout).
#pragma once

#include "platform/backend/gl/GlApi.h"

class Material;
struct MeshDraw;

namespace GlMaterialState {

/// Whether the material blends with what is behind it.
bool Blends(const Material& m);
/// Whether the draw goes with the transparent world, back to front, rather than the opaque one.
bool DrawsTransparent(const MeshDraw& d);
/// Alpha below this is discarded: the material's cutoff in cutout mode, else -1 (none).
float Cutoff(const Material& m);
/// Sets blending and depth writes as the material asks.
void Apply(const GlApi& gl, const Material& m);

}  // namespace GlMaterialState
