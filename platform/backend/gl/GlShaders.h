// GlShaders.h: the renderer's own GLSL ES 3.00 programs and the version header.
#pragma once

#include <string>

#include "platform/render/ShaderSource.h"

namespace GlShaders {

/// The lit mesh program ("Standard" and the unlit mesh shaders, which switch u_lit off).
const ShaderSource& Mesh();
/// Sprites, world text and the interface: position, uv and colour per vertex.
const ShaderSource& Flat();

/// The full source of one stage for the context kind.
std::string WithHeader(const std::string& body, bool desktopGl);

}  // namespace GlShaders
