// GlMeshDrawer.cpp: mesh program variants per draw, material inputs, instanced draws.
#include "platform/backend/gl/GlMeshDrawer.h"

#include "platform/backend/gl/GlBufferOffset.h"
#include "platform/backend/gl/GlInstanceBuffer.h"
#include "platform/backend/gl/GlMaterialState.h"
#include "platform/backend/gl/GlMeshCache.h"
#include "platform/backend/gl/GlProgramCache.h"
#include "platform/backend/gl/GlTextureCache.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

namespace {

// Turns one mesh draw or instanced group into GL calls: ProgramFor picks the program, Begin
// selects it and sets its uniforms and textures, and DrawInstances issues the draw. The order
// matters, because DrawInstances selects no program and uses whichever is current. Begin sets its
// uniforms without asking whether the program has them, since GL ignores location -1.
constexpr float kDiffuse = 0.6f;  // how much of the light's colour reaches a face head-on

}  // namespace

GlProgram* GlMeshDrawer::ProgramFor(const MeshDraw& d) {
    const Material& m = *d.material;
    // A registered shader that failed to compile gives nullptr here rather than falling back to a
    // built-in variant; only an unregistered name goes on to the feature bits.
    if (GlProgram* p = programs_.Registered(m.ShaderName())) return p->id ? p : nullptr;
    int features = 0;
    if (textures_.For(m.MainTexture()) != textures_.White()) features |= GlShaders::kTextured;
    // A negative cutoff means no cutout; 0 still selects the cutout variant.
    if (GlMaterialState::Cutoff(m) >= 0) features |= GlShaders::kCutout;
    if (m.GetShader().Lit()) {
        // The flat-face flag lives on the uploaded sub-mesh, so the upload comes before the
        // choice. A missing sub-mesh gets the per-pixel variant, and DrawInstances then draws
        // nothing.
        const GlMeshCache::SubMesh* sub = meshes_.Upload(d.mesh).Part(d.subMesh);
        features |= sub && sub->flatFaces ? GlShaders::kLitPerFace : GlShaders::kLitPerPixel;
    }
    return programs_.Mesh(features);
}

void GlMeshDrawer::Begin(GlProgram& p, const Material& m, const Matrix4& viewProj,
                         const DrawLight& light) {
    const GlInputNames& in = GlInputs();
    Vector3 toLight = -light.direction;
    // A zero direction cannot be normalized, so the light then comes from +Y.
    toLight = toLight.SqrMagnitude() > 0 ? toLight.Normalized() : Vector3(0, 1, 0);
    const Color lc = light.color * (light.intensity * kDiffuse);
    gl_.UseProgram(p.id);
    gl_.UniformMatrix4fv(p.Uniform(gl_, in.viewProj), 1, GL_FALSE, viewProj.m);
    gl_.Uniform3f(p.Uniform(gl_, in.lightDir), toLight.x, toLight.y, toLight.z);
    gl_.Uniform3f(p.Uniform(gl_, in.lightColor), lc.r, lc.g, lc.b);
    gl_.Uniform3f(p.Uniform(gl_, in.ambient), light.ambient.r, light.ambient.g, light.ambient.b);
    gl_.Uniform1f(p.Uniform(gl_, in.cutoff), GlMaterialState::Cutoff(m));
    if (p.custom) SetNamedInputs(p, m);
    BindTextures(p, m);
}

// Every named input under its own name.
void GlMeshDrawer::SetNamedInputs(GlProgram& p, const Material& m) {
    gl_.Uniform2f(p.Uniform(gl_, GlInputs().outline), 0, 0);  // outlines use the built-in program
    gl_.Uniform1f(p.Uniform(gl_, GlInputs().outlinePass), 0);
    for (const auto& in : m.Floats()) gl_.Uniform1f(p.Uniform(gl_, in.id), in.value);
    for (const auto& in : m.Vectors()) {
        const Vector4& v = in.value;
        gl_.Uniform4f(p.Uniform(gl_, in.id), v.x, v.y, v.z, v.w);
    }
}

// Textures on units from 0 ("_MainTex" first); a program that samples "_MainTex" of a material
// without one gets the white texture.
void GlMeshDrawer::BindTextures(GlProgram& p, const Material& m) {
    const PropertyId& mainTex = GlInputs().mainTex;
    // Unit 0 is kept for "_MainTex" wherever it stands in the list: sampled inputs A, "_MainTex",
    // B get units 1, 0, 2. Inputs the program does not sample use up no unit.
    int unit = 1;
    for (const auto& in : m.Textures()) {
        const int loc = p.Uniform(gl_, in.id);
        if (loc < 0) continue;
        const int u = in.id == mainTex ? 0 : unit++;
        gl_.ActiveTexture(GLenum(GL_TEXTURE0 + u));
        gl_.BindTexture(GL_TEXTURE_2D, textures_.For(in.value.texture));
        gl_.Uniform1i(loc, u);
        const Vector2 s = in.value.scale, o = in.value.offset;
        gl_.Uniform4f(p.ScaleOffset(gl_, in.id), s.x, s.y, o.x, o.y);
    }
    // Without this the sampler would read whatever an earlier draw left bound on unit 0.
    if (p.Uniform(gl_, mainTex) >= 0 && !m.HasProperty(mainTex)) {
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.BindTexture(GL_TEXTURE_2D, textures_.White());
        gl_.Uniform1i(p.Uniform(gl_, mainTex), 0);
    }
    gl_.ActiveTexture(GL_TEXTURE0);
}

void GlMeshDrawer::DrawInstances(const std::vector<const MeshDraw*>& items) {
    const MeshDraw& first = *items.front();
    const GlMeshCache::GpuMesh& g = meshes_.Upload(first.mesh);
    const GlMeshCache::SubMesh* sub = g.Part(first.subMesh);
    if (!sub || sub->count == 0) return;
    instances_.Fill(items);
    gl_.BindVertexArray(g.vao);
    // GL wants the start in bytes, while first counts 4-byte indices: first 36 gives offset 144.
    gl_.DrawElementsInstanced(GL_TRIANGLES, sub->count, GL_UNSIGNED_INT,
                              GlBufferOffset(std::size_t(sub->first) * 4), GLsizei(items.size()));
    ++drawCalls_;
}
