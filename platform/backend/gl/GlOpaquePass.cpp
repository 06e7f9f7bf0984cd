// GlOpaquePass.cpp: grouping opaque draws, dropping covered instances, stencilled outlines.
#include "platform/backend/gl/GlOpaquePass.h"

#include <map>
#include <tuple>
#include <unordered_set>

#include "platform/backend/gl/GlMaterialState.h"
#include "platform/backend/gl/GlMeshDrawer.h"
#include "platform/backend/gl/GlProgramCache.h"
#include "platform/backend/gl/GlTextureCache.h"
#include "platform/core/FloatBits.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/ShaderSource.h"

namespace {

// Drops every draw of an instanced batch that a later one of the batch places exactly alike:
// the later one covers the same pixels at the same depth, so the earlier one never shows.
void DropCovered(std::vector<const MeshDraw*>& items) {
    if (items.size() < 2) return;
    struct Hash {
        std::size_t operator()(const Matrix4* m) const {
            std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the 16 floats' bits
            for (float f : m->m) h = (h ^ FloatBits(f)) * 1099511628211ull;
            return std::size_t(h ^ (h >> 32));  // size_t is 32 bits on the web
        }
    };
    struct Same {
        bool operator()(const Matrix4* a, const Matrix4* b) const {
            for (std::size_t i = 0; i < std::size(a->m); ++i)
                if (FloatBits(a->m[i]) != FloatBits(b->m[i])) return false;
            return true;
        }
    };
    std::unordered_set<const Matrix4*, Hash, Same> later;
    std::vector<const MeshDraw*> kept;  // from the back
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (later.insert(&(*it)->world).second) kept.push_back(*it);
    if (kept.size() != items.size()) items.assign(kept.rbegin(), kept.rend());
}

// Neighbouring outlined draws that can share one instanced outline draw.
bool SameOutline(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.outline == b.outline &&
           a.outlineColor.r == b.outlineColor.r && a.outlineColor.g == b.outlineColor.g &&
           a.outlineColor.b == b.outlineColor.b;
}

}  // namespace

void GlOpaquePass::Draw(const DrawList& list, const Matrix4& viewProj, float screenW,
                        float screenH) {
    std::vector<Group> groups;
    Group outlined;
    GroupDraws(list, groups, outlined);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_STENCIL_TEST);
    for (Group& items : groups) DrawGroup(items, list, viewProj);
    DrawOutlines(outlined, viewProj, screenW, screenH);
}

// Groups opaque draws that differ only in placement and colour. Groups keep the order of their
// first draw in the list: ordering by the key's addresses would let draws that tie in depth
// come out differently from run to run.
void GlOpaquePass::GroupDraws(const DrawList& list, std::vector<Group>& groups, Group& outlined) {
    using Key = std::tuple<int, const Mesh*, int, const Material*, unsigned, float, bool, bool>;
    std::map<Key, std::size_t> groupOf;
    for (const MeshDraw& d : list.meshes) {
        if (GlMaterialState::DrawsTransparent(d)) continue;
        if (d.outline > 0) outlined.push_back(&d);
        const bool custom = ShaderSources::Find(d.material->ShaderName()) != nullptr;
        Key k{d.queue,
              d.mesh.get(),
              d.subMesh,
              custom ? d.material.get() : nullptr,  // named inputs differ: no sharing
              textures_.For(d.material->MainTexture()),
              GlMaterialState::Cutoff(*d.material),
              d.material->GetShader().Lit(),
              d.material->ZWrite()};
        const auto [it, added] = groupOf.emplace(k, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(&d);
    }
}

void GlOpaquePass::DrawGroup(Group& items, const DrawList& list, const Matrix4& viewProj) {
    const Material& m = *items.front()->material;
    GlProgram* p = drawer_.ProgramFor(*items.front());
    if (!p) return;
    drawer_.Begin(*p, m, viewProj, list.light);
    gl_.DepthMask(m.ZWrite() ? GL_TRUE : GL_FALSE);
    // "_Cull" 0 asks for both sides (a cut-open liquid shows its inner walls as the surface).
    const PropertyId& cull = GlInputs().cull;
    const bool twoSided = m.HasProperty(cull) && m.GetFloat(cull) == 0;
    if (twoSided) gl_.Disable(GL_CULL_FACE);
    // Outlined draws mark their pixels, so the outline pass draws only around them.
    Group plain, marked;
    for (const MeshDraw* d : items) (d->outline > 0 ? marked : plain).push_back(d);
    DropCovered(plain);
    DropCovered(marked);
    if (!plain.empty()) drawer_.DrawInstances(plain);
    if (!marked.empty()) {
        gl_.Enable(GL_STENCIL_TEST);
        gl_.StencilFunc(GL_ALWAYS, 1, 0xff);
        gl_.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        drawer_.DrawInstances(marked);
        gl_.Disable(GL_STENCIL_TEST);
    }
    if (twoSided) gl_.Enable(GL_CULL_FACE);
}

void GlOpaquePass::DrawOutlines(const Group& outlined, const Matrix4& viewProj, float screenW,
                                float screenH) {
    GlProgram* p = outlined.empty() ? nullptr : programs_.Mesh(GlShaders::kOutline);
    if (!p) return;
    // Each mesh pushed out on screen, drawn only where the objects are not. Neighbours in the
    // list with the same mesh and outline go in one instanced draw, which keeps their order.
    const GlInputNames& in = GlInputs();
    gl_.Enable(GL_STENCIL_TEST);
    gl_.StencilFunc(GL_NOTEQUAL, 1, 0xff);
    gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    gl_.DepthMask(GL_TRUE);
    gl_.UseProgram(p->id);
    gl_.UniformMatrix4fv(p->Uniform(gl_, in.viewProj), 1, GL_FALSE, viewProj.m);
    Group run;
    for (std::size_t i = 0; i < outlined.size(); ++i) {
        run.push_back(outlined[i]);
        if (i + 1 < outlined.size() && SameOutline(*outlined[i], *outlined[i + 1])) continue;
        const MeshDraw& d = *run.front();
        gl_.Uniform2f(p->Uniform(gl_, in.outline), 2 * d.outline / screenW,
                      2 * d.outline / screenH);
        gl_.Uniform4f(p->Uniform(gl_, in.outlineColor), d.outlineColor.r, d.outlineColor.g,
                      d.outlineColor.b, 1);
        drawer_.DrawInstances(run);
        run.clear();
    }
    gl_.Disable(GL_STENCIL_TEST);
}
