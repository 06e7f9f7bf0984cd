// GlMeshCache.h: GPU copies of meshes, uploaded on first use and on every change.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backend/gl/GlObjectOwner.h"

class GlInstanceBuffer;
class Mesh;

/// Owns the context's vertex arrays: one per Mesh drawn, with its vertex and index buffers,
/// re-uploaded when the mesh's revision changes. Each array also reads the shared instance
/// buffer for its per-instance attributes.
class GlMeshCache : GlObjectOwner {
public:
    struct SubMesh {
        int first = 0, count = 0;  // indices
        bool flatFaces = false;    // every triangle's corners share one normal
    };
    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        std::uint64_t revision = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<SubMesh> subMeshes;
        std::int64_t lastUsed = 0;
        /// Sub-mesh `index`, or nullptr when the mesh has no such one.
        const SubMesh* Part(int index) const {
            return index >= 0 && index < int(subMeshes.size()) ? &subMeshes[std::size_t(index)]
                                                               : nullptr;
        }
    };

    GlMeshCache(const GlApi& gl, const GlInstanceBuffer& instances)
        : GlObjectOwner(gl), instances_(instances) {}
    ~GlMeshCache();

    /// The frame that the meshes asked for from now on are used in.
    void BeginFrame(std::int64_t frame) { frame_ = frame; }
    /// The GPU copy of `mesh`, uploaded if it is new or changed since. Leaves no vertex array
    /// bound.
    const GpuMesh& Upload(const std::shared_ptr<Mesh>& mesh);
    /// Frees the copies of meshes that are gone or were not drawn for `idleFrames`.
    void ReleaseUnused(std::int64_t idleFrames);

private:
    void Delete(GpuMesh& g);
    void SetLayout(const GpuMesh& g, const std::vector<float>& vertices,
                   const std::vector<std::uint32_t>& indices);

    const GlInstanceBuffer& instances_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::int64_t frame_ = 0;
};
