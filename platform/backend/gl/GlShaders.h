// GlShaders.h: the renderer's own GLSL ES 3.00 programs and the version header.
#pragma once

#include <string>

#include "platform/render/ShaderSource.h"

namespace GlShaders {

/// The built-in mesh program ("Standard" and the unlit mesh shaders), in variants: compiled
/// with MeshDefines of a set of the features below. Without any it draws the material and
/// vertex colour, unlit.
const ShaderSource& Mesh();

/// What a mesh variant does (bits for MeshDefines).
enum MeshFeature : int {
    kTextured = 1,      // samples "_MainTex" (otherwise the draw's texture is plain white)
    kCutout = 2,        // discards alpha below u_cutoff
    kLitPerPixel = 4,   // the light from the interpolated normal at every pixel
    kLitPerFace = 8,    // the same light once per face, for meshes whose faces are flat
    kOutline = 16,      // the outline pass: pushed out by u_outline, filled with u_outlineColor
    kMeshFeatures = 32  // number of feature sets
};
/// The #define lines that select `features` in the mesh program.
std::string MeshDefines(int features);
/// Sprites, world text and the interface: position, uv and colour per vertex.
const ShaderSource& Flat();

/// The full source of one stage for the context kind, with `defines` after the version lines.
std::string WithHeader(const std::string& body, bool desktopGl, const std::string& defines = "");

}  // namespace GlShaders
