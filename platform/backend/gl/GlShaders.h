// GlShaders.h: the renderer's GLSL ES 3.00 programs and the registry of extra ones by name.
#pragma once

#include <string>
#include <vector>

/// A program's two stage bodies, written without the version line: the renderer prepends
/// "#version 300 es" and the precision line (or "#version 330 core" on desktop GL).
///
/// Mesh programs see these inputs: attributes a_position (location 0), a_normal (1), a_uv (2),
/// a_color (3), the instance's model matrix columns a_model0..3 (4..7), its colour a_instColor
/// (8) and its main texture scale and offset a_instST (9); uniforms u_viewProj, u_lightDir (to
/// the light), u_lightColor, u_ambient, u_cutoff (alpha below it is discarded; negative: none),
/// u_outline (clip offset per unit of w; zero outside the outline pass), u_outlinePass,
/// u_outlineColor, and every named input of the material under its own name ("_FillAmount",
/// "_MainTex", ...; textures also as "<name>_ST" = scale.xy, offset.xy).
struct GlProgramSource {
    std::string name;  // the shader name materials use ("Standard", ...)
    std::string vertex;
    std::string fragment;
};

namespace GlShaders {

/// The lit mesh program ("Standard" and the unlit mesh shaders, which switch u_lit off).
const GlProgramSource& Mesh();
/// Sprites, world text and the interface: position, uv and colour per vertex.
const GlProgramSource& Flat();

/// The fill effect's liquid ("Liquid"), registered from the start.
const GlProgramSource& Liquid();

/// Adds a mesh program for materials of that shader name (the fill effect's liquid, say); a
/// renderer compiles it the first time it draws such a material. Registering a name again
/// replaces the source for renderers that have not compiled it yet.
void Register(GlProgramSource source);
/// The registered program of that shader name, or nullptr (the built-in mesh program serves).
const GlProgramSource* Find(const std::string& name);

/// The full source of one stage for the context kind.
std::string WithHeader(const std::string& body, bool desktopGl);

}  // namespace GlShaders
