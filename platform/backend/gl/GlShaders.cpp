// GlShaders.cpp: the built-in GLSL ES 3.00 sources.
#include "platform/backend/gl/GlShaders.h"

namespace GlShaders {

const ShaderSource& Mesh() {
    static const ShaderSource s{"Standard", R"(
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
        // Outline pass: every corner moves away from the object's origin on screen, so flat
        // faces (whose normals face the camera) grow as much as rounded ones.
        vec4 c = u_viewProj * a_model3;
        vec2 d = gl_Position.xy / gl_Position.w - (c.w > 1e-6 ? c.xy / c.w : vec2(0.0));
        if (gl_Position.w > 1e-6 && dot(d, d) > 1e-12)
            gl_Position.xy += normalize(d) * u_outline * gl_Position.w;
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

const ShaderSource& Flat() {
    static const ShaderSource s{"Flat", R"(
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

std::string WithHeader(const std::string& body, bool desktopGl) {
    return (desktopGl ? std::string("#version 330 core\n")
                      : std::string("#version 300 es\nprecision highp float;\n")) +
           body;
}

}  // namespace GlShaders
