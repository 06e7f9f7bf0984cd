// ObjExporter.cpp: OBJ text of a mesh and its materials.
#include "framework/meshes/ObjExporter.h"

#include "framework/extensions/NumText.h"
#include "framework/extensions/TextFile.h"
#include "platform/base/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/Renderer.h"

namespace {

// Turns a mesh into OBJ text: group name, positions, normals and texture coordinates, then the
// faces of each sub-mesh under its material. MeshToString builds the text, and MeshToFile passes
// it on to be written. Corner adds 1 because OBJ counts from 1, so index 0 gives 1/1/1, or 1//1
// without texture coordinates.
std::string Corner(int index, bool uv, bool normals) {
    std::string i = std::to_string(index + 1);
    if (uv && normals) return i + "/" + i + "/" + i;
    if (normals) return i + "//" + i;
    if (uv) return i + "/" + i;
    return i;
}

}  // namespace

namespace ObjExporter {

std::string MeshToString(const MeshHolder* mf) {
    if (!mf) throw MissingReferenceError("OBJ export: no mesh filter");
    const std::string name = mf->GetSceneObject() ? mf->GetSceneObject()->Name() : mf->Name();
    const Mesh* mesh = mf->SharedMesh().get();
    if (!mesh) throw MissingReferenceError("OBJ export: \"" + name + "\" has no mesh");
    // May be null; that matters only once a sub-mesh needs its material, so a mesh with no
    // sub-meshes is still written.
    const Renderer* renderer = mf->Get<Renderer>();

    std::string out = "g " + name + "\n";
    for (const Vector3& v : mesh->Vertices())
        out += "v " + NumText::Str(v.x) + " " + NumText::Str(v.y) + " " + NumText::Str(v.z) + "\n";
    out += "\n";
    for (const Vector3& n : mesh->Normals())
        out += "vn " + NumText::Str(n.x) + " " + NumText::Str(n.y) + " " + NumText::Str(n.z) + "\n";
    out += "\n";
    for (const Vector2& t : mesh->Uv())
        out += "vt " + NumText::Str(t.x) + " " + NumText::Str(t.y) + "\n";

    const bool uv = !mesh->Uv().empty(), normals = !mesh->Normals().empty();
    for (int m = 0; m < mesh->SubMeshCount(); ++m) {
        const auto* materials = renderer ? &renderer->SharedMaterials() : nullptr;
        // The first sub-mesh without a material ends the export with an exception, and the text
        // gathered so far is dropped.
        if (!materials || std::size_t(m) >= materials->size() || !(*materials)[std::size_t(m)])
            throw MissingReferenceError("OBJ export: sub-mesh " + std::to_string(m) + " of \"" +
                                        name + "\" has no material");
        const std::string& material = (*materials)[std::size_t(m)]->Name();
        out.append("\nusemtl ").append(material).append("\nusemap ").append(material).append("\n");
        std::vector<int> ts = mesh->GetTriangles(m);
        // The bound t + 2 keeps all three reads inside the list, even when it is empty.
        for (std::size_t t = 0; t + 2 < ts.size(); t += 3)
            out += "f " + Corner(ts[t], uv, normals) + " " + Corner(ts[t + 1], uv, normals) + " " +
                   Corner(ts[t + 2], uv, normals) + "\n";
    }
    return out;
}

void MeshToFile(const MeshHolder* mf, const std::string& filename) {
    // The text is complete before Replace is called, so an export that throws does not touch an
    // existing file.
    TextFile::Replace(filename, MeshToString(mf));
}

}  // namespace ObjExporter
