// ShaderSource.h: GLSL ES 3.00 program text for a shader name, registered for the GPU renderer.
#pragma once

#include <string>

/// The vertex attribute locations of mesh draws: the renderer binds its buffers to them and
/// MeshInputs declares them, so the two cannot drift apart.
namespace MeshInput {
constexpr int kPosition = 0;   // vec3
constexpr int kNormal = 1;     // vec3
constexpr int kUv = 2;         // vec2
constexpr int kColor = 3;      // vec4
constexpr int kModel0 = 4;     // four vec4 columns of the instance's model matrix, 4..7
constexpr int kInstColor = 8;  // vec4
constexpr int kInstST = 9;     // vec4
}  // namespace MeshInput

/// A program's two stage bodies, written without the version line: the renderer prepends
/// "#version 300 es" and the precision line (or "#version 330 core" on desktop GL). An empty
/// vertex stage means the renderer's own mesh vertex stage, which passes v_normal (world), v_uv
/// (main texture scale and offset applied) and v_color (material colour times vertex colour).
///
/// Mesh programs see these inputs: the attributes of MeshInputs (a_position, a_normal, a_uv,
/// a_color, the instance's model matrix columns a_model0..3, its colour a_instColor and its main
/// texture scale and offset a_instST); uniforms u_viewProj, u_lightDir (to the light),
/// u_lightColor, u_ambient, u_cutoff (alpha below it is discarded; negative: none), u_outline and
/// u_outlinePass (always zero: outlines are drawn by the renderer's own program), and every named
/// input of the material under its own name ("_FillAmount",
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
/// The registered program of that shader name, or nullptr.
const ShaderSource* Find(const std::string& name);
/// The declarations every mesh vertex stage starts with: each attribute of MeshInput under its
/// name (`layout(location = 0) in vec3 a_position;` ...) and `uniform mat4 u_viewProj;`. A
/// program's own vertex stage begins with this text.
const std::string& MeshInputs();

}  // namespace ShaderSources
