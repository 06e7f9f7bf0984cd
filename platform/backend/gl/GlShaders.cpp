// GlShaders.cpp: the built-in GLSL ES 3.00 sources.
#include "platform/backend/gl/GlShaders.h"

namespace GlShaders {

namespace {

// The mesh vertex stage after the shared inputs: placement, light per face, outline push.
constexpr const char* kMeshVertex = R"(
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
#ifdef LIT_PER_FACE
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
flat out vec3 v_light;
#endif
#ifdef OUTLINE
uniform vec2 u_outline;
#endif
void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    v_normal = mat3(model) * a_normal;
    v_uv = a_uv * a_instST.xy + a_instST.zw;
    v_color = a_instColor * a_color;
    gl_Position = u_viewProj * (model * vec4(a_position, 1.0));
#ifdef LIT_PER_FACE
    // The three corners of every face share its normal, so each pixel would get this light.
    v_light = u_ambient + u_lightColor * max(dot(normalize(v_normal), u_lightDir), 0.0);
#endif
#ifdef OUTLINE
    // Every corner moves away from the object's origin on screen, so flat faces (whose
    // normals face the camera) grow as much as rounded ones.
    vec4 c = u_viewProj * a_model3;
    vec2 d = gl_Position.xy / gl_Position.w - (c.w > 1e-6 ? c.xy / c.w : vec2(0.0));
    if (gl_Position.w > 1e-6 && dot(d, d) > 1e-12)
        gl_Position.xy += normalize(d) * u_outline * gl_Position.w;
#endif
}
)";

// The mesh fragment stage: texture, cutout and light as the defines select.
constexpr const char* kMeshFragment = R"(
in vec4 v_color;
out vec4 o_color;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D _MainTex;
#endif
#ifdef CUTOUT
uniform float u_cutoff;
#endif
#ifdef LIT_PER_PIXEL
in vec3 v_normal;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
#endif
#ifdef LIT_PER_FACE
flat in vec3 v_light;
#endif
#ifdef OUTLINE
uniform vec4 u_outlineColor;
#endif
void main() {
#ifdef OUTLINE
    o_color = u_outlineColor;
#else
#ifdef TEXTURED
    vec4 c = texture(_MainTex, v_uv) * v_color;
#else
    vec4 c = v_color;  // the white texture's sample is exactly 1
#endif
#ifdef CUTOUT
    if (c.a < u_cutoff) discard;
#endif
#ifdef LIT_PER_PIXEL
    float d = max(dot(normalize(v_normal), u_lightDir), 0.0);
    c.rgb *= u_ambient + u_lightColor * d;
#endif
#ifdef LIT_PER_FACE
    c.rgb *= v_light;
#endif
    o_color = c;
#endif
}
)";

}  // namespace

// One text for every built-in mesh program; MeshDefines picks what a program does. Features a
// draw does not need are compiled out rather than switched off by uniforms: a software
// rasteriser runs both sides of every branch for every pixel.
const ShaderSource& Mesh() {
    // The shared inputs come first because kMeshVertex uses names such as a_position, a_model0 and
    // u_viewProj without declaring them. The source is put together on the first call and then
    // lives until the program ends, so the returned reference can be kept. Building it here, not
    // at namespace scope, also means MeshInputs() is not called during static initialisation.
    static const ShaderSource s{"Standard", ShaderSources::MeshInputs() + kMeshVertex,
                                kMeshFragment};
    return s;
}

// The bits are independent: 11 (1 + 2 + 8) gives the TEXTURED, CUTOUT and LIT_PER_FACE lines, and
// 0 gives an empty string. Two combinations need care. With both light bits the fragment stage
// would multiply the colour by the light twice, so a set should hold one of them at most. With
// kOutline the fragment stage just writes u_outlineColor, so texture, cutout and light have no
// effect on the pixel.
std::string MeshDefines(int features) {
    std::string d;
    // The newline belongs to the define: without it the next directive would become part of this
    // macro's text.
    if (features & kTextured) d += "#define TEXTURED\n";
    if (features & kCutout) d += "#define CUTOUT\n";
    if (features & kLitPerPixel) d += "#define LIT_PER_PIXEL\n";
    if (features & kLitPerFace) d += "#define LIT_PER_FACE\n";
    if (features & kOutline) d += "#define OUTLINE\n";
    return d;
}

// The attribute locations are fixed in the text, so whatever feeds this program must put the
// position at 0, the uv at 1 and the colour at 2.
const ShaderSource& Flat() {
    // One program serves both pictures and glyphs, with u_sdf choosing how the sample is read. The
    // 0.627 in the fragment stage is 160 / 255, the edge value kOnEdge in GlyphAtlas.cpp, so a
    // change to either needs the other.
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

// GLSL wants the #version line before anything but blanks and comments, and the defines must stand
// before the body whose #ifdef lines test them. The ES variant also sets a float precision,
// because ES fragment shaders have no default one.
std::string WithHeader(const std::string& body, bool desktopGl, const std::string& defines) {
    return (desktopGl ? std::string("#version 330 core\n")
                      : std::string("#version 300 es\nprecision highp float;\n")) +
           defines + body;
}

}  // namespace GlShaders
