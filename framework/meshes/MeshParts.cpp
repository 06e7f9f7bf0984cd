// MeshParts.cpp: placing and joining shapes.
#include "framework/meshes/MeshParts.h"

#include <algorithm>
#include <string>

#include "framework/meshes/Msh.h"
#include "platform/base/Errors.h"

// Places one shape and queues it for Build, which joins the queued parts in the order they were
// added. The index is checked before anything is stored, so a throw leaves parts_ as it was.
MeshParts& MeshParts::Add(const Mesh& shape, const Tf& tf, int subMesh) {
    if (subMesh < 0)
        throw ContentError("mesh parts: sub-mesh " + std::to_string(subMesh) + " is below 0");
    Part p{shape, subMesh};
    Msh::UpdTf(p.mesh, tf);
    parts_.push_back(std::move(p));
    return *this;
}

MeshParts& MeshParts::Add(const Mesh& shape, const Tf& tf, int subMesh, const Color& color) {
    Add(shape, tf, subMesh);
    // The delegated Add has just pushed this part, so back() is it; had that call thrown, no
    // earlier part would be recoloured.
    parts_.back().painted = true;
    parts_.back().color = color;
    return *this;
}

std::shared_ptr<Mesh> MeshParts::Build(const std::string& name) const {
    // Starting at 1 gives a mesh built from no parts one empty sub-mesh.
    int subMeshes = 1;
    bool uv = !parts_.empty(), painted = false;
    for (const Part& p : parts_) {
        painted = painted || p.painted || !p.mesh.Colors().empty();
        // A part's sub-meshes land at consecutive slots: subMesh 3 with 2 of its own needs 5
        // lists.
        subMeshes = std::max(subMeshes, p.subMesh + p.mesh.SubMeshCount());
        // A single part without UVs drops them for the whole mesh, as uvs could not stay parallel
        // to vs.
        uv = uv && !p.mesh.Uv().empty();
    }
    std::vector<Vector3> vs, ns;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<int>> ts(static_cast<std::size_t>(subMeshes));
    for (const Part& p : parts_) {
        // Taken before the insert: after a 4-vertex part, the next part's index 2 becomes 6.
        const int base = static_cast<int>(vs.size());
        vs.insert(vs.end(), p.mesh.Vertices().begin(), p.mesh.Vertices().end());
        if (p.mesh.Normals().empty())
            ns.resize(vs.size(), Vector3::Zero());
        else
            ns.insert(ns.end(), p.mesh.Normals().begin(), p.mesh.Normals().end());
        if (uv) uvs.insert(uvs.end(), p.mesh.Uv().begin(), p.mesh.Uv().end());
        // An explicit colour overrides the shape's own; resize fills only the entries this part
        // added.
        if (painted && (p.painted || p.mesh.Colors().empty()))
            colors.resize(vs.size(), p.color);
        else if (painted)
            colors.insert(colors.end(), p.mesh.Colors().begin(), p.mesh.Colors().end());
        for (int k = 0; k < p.mesh.SubMeshCount(); ++k) {
            auto& list = ts[static_cast<std::size_t>(p.subMesh) + static_cast<std::size_t>(k)];
            for (int i : p.mesh.GetTriangles(k)) list.push_back(base + i);
        }
    }
    auto mesh = Mesh::Create();
    mesh->Name(name);
    mesh->Vertices(std::move(vs));
    mesh->SubMeshCount(subMeshes);
    for (int s = 0; s < subMeshes; ++s) mesh->SetTriangles(ts[static_cast<std::size_t>(s)], s);
    mesh->Normals(std::move(ns));
    if (uv) mesh->Uv(std::move(uvs));
    if (painted) mesh->Colors(std::move(colors));
    return mesh;
}
