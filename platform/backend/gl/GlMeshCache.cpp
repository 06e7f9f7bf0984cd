// GlMeshCache.cpp: interleaved vertex uploads, sub-mesh index ranges, flat-face detection.
#include "platform/backend/gl/GlMeshCache.h"

#include <cmath>

#include "platform/backend/gl/GlBufferOffset.h"
#include "platform/backend/gl/GlInstanceBuffer.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShaderSource.h"

namespace {

// 3 + 3 + 2 + 4 floats, 48 bytes a vertex; Interleave and the attribute table in SetLayout must
// agree on this order.
constexpr std::size_t kVertexFloats = 12;  // position, normal, uv, colour
constexpr std::size_t kNormalAt = 3;       // where the normal starts in a vertex

// Missing normals, uvs or colours (arrays of another length) read as defaults.
std::vector<float> Interleave(const Mesh& mesh) {
    const auto& pos = mesh.Vertices();
    const auto& nrm = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& col = mesh.Colors();
    std::vector<float> v;
    v.reserve(pos.size() * kVertexFloats);
    for (std::size_t i = 0; i < pos.size(); ++i) {
        const Vector3 n = nrm.size() == pos.size() ? nrm[i] : Vector3(0, 1, 0);
        const Vector2 t = uv.size() == pos.size() ? uv[i] : Vector2(0, 0);
        const Color c = col.size() == pos.size() ? col[i] : Color::White();
        const float vert[kVertexFloats] = {pos[i].x, pos[i].y, pos[i].z, n.x, n.y, n.z,
                                           t.x,      t.y,      c.r,      c.g, c.b, c.a};
        v.insert(v.end(), vert, vert + kVertexFloats);
    }
    return v;
}

// Flat faces may be lit once per face; the normal at a corner past the vertices (bad content,
// which the draw reads as zeros) counts as not flat.
bool FacesAreFlat(const std::vector<float>& v, const std::vector<int>& tris) {
    const std::size_t count = v.size() / kVertexFloats;
    const auto normalAt = [&](int i) {
        const std::size_t at = std::size_t(i) * kVertexFloats + kNormalAt;
        // The index is checked before the array is read. NaN equals nothing, itself included, so a
        // triangle with a bad corner fails the comparison below.
        return i >= 0 && std::size_t(i) < count ? Vector3(v[at], v[at + 1], v[at + 2])
                                                : Vector3(NAN, NAN, NAN);
    };
    // Up to two leftover indices are ignored, and an empty sub-mesh counts as flat.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vector3 a = normalAt(tris[t]), b = normalAt(tris[t + 1]), c = normalAt(tris[t + 2]);
        if (!(a.x == b.x && a.y == b.y && a.z == b.z && a.x == c.x && a.y == c.y && a.z == c.z))
            return false;
    }
    return true;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [k, m] : meshes_) Delete(m);
}

void GlMeshCache::Delete(GpuMesh& g) {
    gl_.DeleteVertexArrays(1, &g.vao);
    gl_.DeleteBuffers(1, &g.vbo);
    gl_.DeleteBuffers(1, &g.ibo);
}

const GlMeshCache::GpuMesh& GlMeshCache::Upload(const std::shared_ptr<Mesh>& mesh) {
    // Creates an empty entry on first use. References into an unordered_map survive later
    // insertions, so the result stays valid until ReleaseUnused erases the entry.
    GpuMesh& g = meshes_[mesh.get()];
    g.lastUsed = frame_;
    // The key is only an address, which a new mesh can take over after the old one is destroyed.
    // The weak pointer tells the two apart even when their revisions are equal.
    if (g.vao && g.revision == mesh->Revision() && !g.source.expired() && g.source.lock() == mesh)
        return g;
    // A changed mesh keeps its GL names and only gets new contents.
    if (!g.vao) {
        gl_.GenVertexArrays(1, &g.vao);
        gl_.GenBuffers(1, &g.vbo);
        gl_.GenBuffers(1, &g.ibo);
    }
    g.source = mesh;
    g.revision = mesh->Revision();
    const std::vector<float> v = Interleave(*mesh);
    std::vector<std::uint32_t> idx;
    g.subMeshes.clear();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        std::vector<int> tris = mesh->GetTriangles(s);
        // first is taken before this part's indices are appended: parts of 36 and 12 indices
        // become {0, 36} and {36, 12}. Positions count indices, not bytes.
        g.subMeshes.push_back({int(idx.size()), int(tris.size()), FacesAreFlat(v, tris)});
        idx.insert(idx.end(), tris.begin(), tris.end());
    }
    SetLayout(g, v, idx);
    return g;
}

void GlMeshCache::SetLayout(const GpuMesh& g, const std::vector<float>& vertices,
                            const std::vector<std::uint32_t>& indices) {
    // The vertex array comes first because the attributes and the index buffer binding below are
    // stored in it.
    gl_.BindVertexArray(g.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                   GL_STATIC_DRAW);
    const GLsizei stride = kVertexFloats * sizeof(float);
    struct Attribute {
        int location, size;
    };
    const Attribute perVertex[4] = {{MeshInput::kPosition, 3},
                                    {MeshInput::kNormal, 3},
                                    {MeshInput::kUv, 2},
                                    {MeshInput::kColor, 4}};
    std::size_t offset = 0;
    for (const Attribute& a : perVertex) {
        gl_.EnableVertexAttribArray(GLuint(a.location));
        gl_.VertexAttribPointer(GLuint(a.location), a.size, GL_FLOAT, GL_FALSE, stride,
                                GlBufferOffset(offset * sizeof(float)));
        offset += std::size_t(a.size);
    }
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    // The instance buffer must have been created by now, since its name is recorded in this array.
    // Attach leaves that buffer bound to GL_ARRAY_BUFFER, which is why it follows the mesh's own
    // attributes.
    instances_.Attach();
    // Unbinding keeps later attribute or index buffer calls from altering this mesh's array.
    gl_.BindVertexArray(0);
}

void GlMeshCache::ReleaseUnused(std::int64_t idleFrames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // The limit itself is still kept: with idleFrames 100, a mesh last used in frame 50 stays
        // through frame 150 and goes in 151.
        if (it->second.source.expired() || frame_ - it->second.lastUsed > idleFrames) {
            // GpuMesh holds bare names and frees nothing itself, so the GL objects must go before
            // the entry that knows them.
            Delete(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}
