// LiquidShader.cpp: the liquid's inputs and its GLSL program.
#include "game/scenes/LiquidShader.h"

#include <vector>

#include "platform/render/Shader.h"
#include "platform/render/ShaderSource.h"

namespace {

constexpr const char* kName = "Liquid";

ShaderProperty Input(const char* name, ShaderProperty::Type type) {
    ShaderProperty p;
    p.name = name;
    p.type = type;
    return p;
}

ShaderProperty ColorInput(const char* name) {
    ShaderProperty p = Input(name, ShaderProperty::Type::Color);
    p.colorValue = Color::White();
    return p;
}

// "_FillAmount" (x, y, z) is the surface's offset from the mesh centre as the Liquid component
// sends it, "_WobbleX" and "_WobbleZ" tilt the surface. Fragments above the surface are cut
// away; the inner walls seen through the opening (back faces: the material draws both sides)
// show as the surface, "_TopColor".
ShaderSource Program() {
    return {kName, ShaderSources::MeshInputs() + R"(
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

}  // namespace

const char* LiquidShader() {
    if (!Shader::Find(kName)) {
        using T = ShaderProperty::Type;
        Shader::Register(Shader(
            kName, RenderQueue::Geometry, true,
            {ColorInput("_Color"), ColorInput("_TopColor"), Input("_FillAmount", T::Vector),
             Input("_WobbleX", T::Float), Input("_WobbleZ", T::Float), Input("_Cull", T::Float)}));
        ShaderSources::Register(Program());
    }
    return kName;
}
