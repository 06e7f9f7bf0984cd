// ShaderSource.cpp: the registry of program text by shader name.
#include "platform/render/ShaderSource.h"

#include <vector>

namespace ShaderSources {

namespace {

// The fill effect's "Liquid" (declared with its inputs in Shader.cpp): "_FillAmount" (x, y, z) is
// the surface's offset from the mesh centre as the Liquid component sends it, "_WobbleX" and
// "_WobbleZ" tilt the surface. Fragments above the surface are cut away; the inner walls seen
// through the opening (back faces: the material draws both sides) show as the surface,
// "_TopColor".
ShaderSource Liquid() {
    return {"Liquid", R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec4 a_instColor;
uniform mat4 u_viewProj;
uniform vec4 _FillAmount;
uniform float _WobbleX;
uniform float _WobbleZ;
out vec3 v_normal;
out vec4 v_color;
out float v_level;
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    vec3 rel = world.xyz - a_model3.xyz - _FillAmount.xyz;
    v_level = rel.y + rel.x * _WobbleX + rel.z * _WobbleZ;
    v_normal = mat3(model) * a_normal;
    v_color = a_instColor;
    gl_Position = u_viewProj * world;
}
)",
            R"(
in vec3 v_normal;
in vec4 v_color;
in float v_level;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec4 _TopColor;
out vec4 o_color;
void main() {
    if (v_level > 0.0) discard;
    if (!gl_FrontFacing) {
        o_color = _TopColor;
        return;
    }
    float d = max(dot(normalize(v_normal), u_lightDir), 0.0);
    o_color = vec4(v_color.rgb * (u_ambient + u_lightColor * d), v_color.a);
}
)"};
}

std::vector<ShaderSource>& All() {
    static std::vector<ShaderSource> all{Liquid()};
    return all;
}

}  // namespace

void Register(ShaderSource source) {
    for (ShaderSource& s : All())
        if (s.name == source.name) {
            s = std::move(source);
            return;
        }
    All().push_back(std::move(source));
}

const ShaderSource* Find(const std::string& name) {
    for (const ShaderSource& s : All())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace ShaderSources
