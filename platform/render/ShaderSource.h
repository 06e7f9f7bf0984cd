// ShaderSource.h: GLSL ES 3.00 program text for a shader name, registered for the GPU renderer.
#pragma once

#include <string>

/// A program's two stage bodies, written without the version line: the renderer prepends
/// "#version 300 es" and the precision line (or "#version 330 core" on desktop GL). An empty
/// vertex stage means the renderer's own mesh vertex stage, which passes v_normal (world), v_uv
/// (main texture scale and offset applied) and v_color (material colour times vertex colour).
///
/// Mesh programs see these inputs: attributes a_position (location 0), a_normal (1), a_uv (2),
/// a_color (3), the instance's model matrix columns a_model0..3 (4..7), its colour a_instColor
/// (8) and its main texture scale and offset a_instST (9); uniforms u_viewProj, u_lightDir (to
/// the light), u_lightColor, u_ambient, u_cutoff (alpha below it is discarded; negative: none),
/// u_outline and u_outlinePass (always zero: outlines are drawn by the renderer's own program),
/// and every named input of the material under its own name ("_FillAmount",
/// "_WobbleX", "_MainTex", ...; textures also as "<name>_ST" = scale.xy, offset.xy). The
/// fragment stage writes `out vec4 o_color`.
struct ShaderSource {
    std::string name;  // the shader name materials use (Shader::Register)
    std::string vertex;
    std::string fragment;
};

namespace ShaderSources {

/// Adds the program for materials of that shader name; a renderer compiles it the first time
/// it draws such a material (a program that does not compile is logged once and its draws are
/// skipped). Registering a name again replaces the text for renderers that have not compiled
/// it yet. Materials of shader names without a program use the built-in lit mesh program.
void Register(ShaderSource source);
/// The registered program of that shader name, or nullptr. Built in: "Liquid".
const ShaderSource* Find(const std::string& name);

}  // namespace ShaderSources
