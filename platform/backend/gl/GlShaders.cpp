// GlShaders.cpp: the built-in GLSL ES 3.00 sources.
#include "platform/backend/gl/GlShaders.h"

namespace GlShaders {

const GlProgramSource& Mesh() {
    static const GlProgramSource s{"Standard", R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec4 a_instColor;
layout(location = 9) in vec4 a_instST;
uniform mat4 u_viewProj;
uniform vec2 u_outline;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    v_normal = mat3(model) * a_normal;
    v_uv = a_uv * a_instST.xy + a_instST.zw;
    v_color = a_instColor * a_color;
    gl_Position = u_viewProj * (model * vec4(a_position, 1.0));
    if (u_outline.x > 0.0) {
        vec2 n = (u_viewProj * vec4(v_normal, 0.0)).xy;
        if (dot(n, n) > 1e-12) gl_Position.xy += normalize(n) * u_outline * gl_Position.w;
    }
}
)",
                                   R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_lit;
uniform float u_cutoff;
uniform float u_outlinePass;
uniform vec4 u_outlineColor;
out vec4 o_color;
void main() {
    if (u_outlinePass > 0.5) {
        o_color = u_outlineColor;
        return;
    }
    vec4 c = texture(_MainTex, v_uv) * v_color;
    if (c.a < u_cutoff) discard;
    if (u_lit > 0.5) {
        float d = max(dot(normalize(v_normal), u_lightDir), 0.0);
        c.rgb *= u_ambient + u_lightColor * d;
    }
    o_color = c;
}
)"};
    return s;
}

const GlProgramSource& Flat() {
    static const GlProgramSource s{"Flat", R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)",
                                   R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
uniform float u_sdf;
out vec4 o_color;
void main() {
    vec4 t = texture(u_tex, v_uv);
    float a = t.a;
    vec3 rgb = t.rgb;
    if (u_sdf > 0.5) {
        // Distance-field glyphs (one channel): the edge sits at 160/255; keep it about one
        // pixel soft at any size.
        float w = max(fwidth(t.r) * 0.6, 0.002);
        a = smoothstep(0.627 - w, 0.627 + w, t.r);
        rgb = vec3(1.0);
    }
    o_color = vec4(v_color.rgb * rgb, v_color.a * a);
    if (o_color.a <= 0.0) discard;
}
)"};
    return s;
}

const GlProgramSource& Liquid() {
    // The fill effect: "_FillAmount" (x, y, z) is the surface's offset from the mesh centre as
    // the Liquid component sends it, "_WobbleX" and "_WobbleZ" tilt the surface. Fragments
    // above the surface are cut away; the inner walls seen through the opening show as the
    // surface ("_TopColor").
    static const GlProgramSource s{"Liquid", R"(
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
    return s;
}

namespace {
std::vector<GlProgramSource>& Extra() {
    static std::vector<GlProgramSource> extra{Liquid()};
    return extra;
}
}  // namespace

void Register(GlProgramSource source) {
    for (GlProgramSource& s : Extra())
        if (s.name == source.name) {
            s = std::move(source);
            return;
        }
    Extra().push_back(std::move(source));
}

const GlProgramSource* Find(const std::string& name) {
    for (const GlProgramSource& s : Extra())
        if (s.name == name) return &s;
    return nullptr;
}

std::string WithHeader(const std::string& body, bool desktopGl) {
    return (desktopGl ? std::string("#version 330 core\n")
                      : std::string("#version 300 es\nprecision highp float;\n")) +
           body;
}

}  // namespace GlShaders
