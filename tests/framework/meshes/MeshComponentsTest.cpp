// The mesh components (PrimitiveShape, RotModel) in a running engine, and the OBJ text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/meshes/Msh.h"
#include "framework/meshes/ObjExporter.h"
#include "framework/meshes/PrimitiveShape.h"
#include "framework/meshes/RotModel.h"
#include "platform/base/Errors.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/TestFiles.h"

namespace {

// Runs two mesh components in an engine that is stepped by hand with Frames, then checks the text
// and the file an exporter makes from a mesh and its materials. One component rebuilds its mesh
// every frame, so an edited field needs only a frame to show, while the other waits for
// UpdateMesh. The export tests run no frames: Triangle makes the geometry and Holder puts it on a
// scene object with named materials.
class MeshComponentsTest : public EngineTest {};

TEST_F(MeshComponentsTest, PrimitiveShapeBuildsEachFrameFromItsFields) {
    SceneObject* go = SceneObject::Create("Shape");
    auto* shape = go->Add<PrimitiveShape>();
    shape->t = Tf(Vector3(0, 1, 0));
    Frames(1);
    auto* filter = go->Get<MeshHolder>();
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->SharedMesh(), shape->mesh);
    EXPECT_EQ(shape->mesh->VertexCount(), 24);
    // The placement is written into the vertices themselves, so the mesh's own bounds move while
    // the object stays where it was.
    EXPECT_EQ(shape->mesh->GetBounds().center, Vector3(0, 1, 0));
    ASSERT_TRUE(go->Get<MeshVisual>()->SharedMaterial());
    EXPECT_EQ(go->Get<MeshVisual>()->SharedMaterial()->ShaderName(), "Standard");

    // Edited fields show on the next frame, in the same mesh; the placement is not applied twice.
    std::shared_ptr<Mesh> first = shape->mesh;
    shape->type = PrimitiveShapeType::IcoSphere;
    // Two frames, so that a rebuild that moved the already moved vertices would show as a centre
    // at y = 2.
    Frames(2);
    EXPECT_EQ(shape->mesh, first);
    // The 12 corners of an icosahedron plus one midpoint for each of its 30 edges.
    EXPECT_EQ(shape->mesh->VertexCount(), 42);
    EXPECT_EQ(shape->mesh->GetBounds().center, Vector3(0, 1, 0));

    // A copy builds its own mesh rather than fighting over the original's.
    SceneObject* copy = Objects::Clone(go);
    copy->Get<PrimitiveShape>()->type = PrimitiveShapeType::Torus;
    Frames(1);
    EXPECT_NE(copy->Get<MeshHolder>()->SharedMesh(), first);
    // The original must keep its sphere after the copy has become a torus, which would fail if
    // both wrote to one mesh.
    EXPECT_EQ(first->VertexCount(), 42);
    EXPECT_EQ(copy->Get<MeshHolder>()->SharedMesh()->VertexCount(), 49 * 13);

    // Impossible settings are reported each frame and the loop goes on with the last mesh.
    shape->coneVertices = 1;
    shape->type = PrimitiveShapeType::Cone;
    Frames(1);
    // At least one, not exactly one, because the error comes back with every frame that runs.
    EXPECT_GE(Errors(), 1);
    EXPECT_EQ(first->VertexCount(), 42);
}

TEST_F(MeshComponentsTest, RotModelBuildsOnlyOnRequest) {
    SceneObject* go = SceneObject::Create("Vase");
    auto* rot = go->Add<RotModel>();
    Frames(1);
    EXPECT_FALSE(rot->mesh);
    rot->UpdateMesh();
    ASSERT_TRUE(rot->mesh);
    EXPECT_EQ(rot->mesh->VertexCount(), 3 * 8 * 6);  // a closed cylinder: cap, wall, cap
    rot->points = {{0.2f, 0}, {0.5f, 1}};
    rot->isFill = false;
    Frames(1);
    // The fields were edited and a frame has passed, yet the old count stays until UpdateMesh is
    // called.
    EXPECT_EQ(rot->mesh->VertexCount(), 3 * 8 * 6);
    rot->UpdateMesh();
    // Two points make a single band of wall, and with isFill off no caps are added, so a third of
    // the earlier count is left.
    EXPECT_EQ(rot->mesh->VertexCount(), 8 * 6);
    EXPECT_EQ(go->Get<MeshHolder>()->SharedMesh(), rot->mesh);
}

// A filter holding the three-corner mesh given, with one material per sub-mesh named as listed.
MeshHolder* Holder(std::shared_ptr<Mesh> mesh, std::vector<std::string> materials) {
    // This name is what the exporter writes in its "g" line.
    SceneObject* go = SceneObject::Create("Tri");
    auto* mf = go->Add<MeshHolder>();
    mf->SharedMesh(std::move(mesh));
    auto* r = go->Add<MeshVisual>();
    std::vector<MaterialPtr> slots;
    for (auto& name : materials) {
        slots.push_back(Material::Create());
        slots.back()->Name(name);
    }
    r->SharedMaterials(slots);
    return mf;
}

// Normals and UVs are optional so that each form of face line can be tested. The fractions 1.5 and
// -0.25 are exact in binary, so their printed text is exact too.
std::shared_ptr<Mesh> Triangle(bool normals, bool uv) {
    auto m = Mesh::Create();
    m->Vertices({{0, 0, 0}, {0, 1.5f, 0}, {1, 0, -0.25f}});
    m->Triangles({0, 1, 2});
    if (normals) m->Normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    if (uv) m->Uv({{0, 0}, {0, 1}, {1, 0}});
    return m;
}

TEST_F(MeshComponentsTest, ObjTextListsPointsNormalsUvAndFacesPerMaterial) {
    // OBJ counts from 1 and writes a corner as point/uv/normal, so triangle indices 0, 1, 2 become
    // 1/1/1 2/2/2 3/3/3.
    EXPECT_EQ(ObjExporter::MeshToString(Holder(Triangle(true, true), {"Paint"})),
              "g Tri\n"
              "v 0 0 0\nv 0 1.5 0\nv 1 0 -0.25\n\n"
              "vn 0 0 -1\nvn 0 0 -1\nvn 0 0 -1\n\n"
              "vt 0 0\nvt 0 1\nvt 1 0\n"
              "\nusemtl Paint\nusemap Paint\nf 1/1/1 2/2/2 3/3/3\n");

    // Only the indices that exist are referred to.
    std::string bare = ObjExporter::MeshToString(Holder(Triangle(false, false), {"Paint"}));
    EXPECT_NE(bare.find("\nf 1 2 3\n"), std::string::npos) << bare;
    std::string lit = ObjExporter::MeshToString(Holder(Triangle(true, false), {"Paint"}));
    // With normals but no UVs the middle place stays empty, and both slashes must remain for the
    // last number to be read as a normal.
    EXPECT_NE(lit.find("\nf 1//1 2//2 3//3\n"), std::string::npos) << lit;

    // Two sub-meshes, two materials, in order.
    auto two = Triangle(true, true);
    // The count is raised first so that sub-mesh 1 exists when its triangles are set. Their
    // reversed order tells the two blocks apart in the text.
    two->SubMeshCount(2);
    two->SetTriangles({2, 1, 0}, 1);
    std::string both = ObjExporter::MeshToString(Holder(two, {"A", "B"}));
    EXPECT_NE(both.find("usemtl A\nusemap A\nf 1/1/1 2/2/2 3/3/3\n\nusemtl B\nusemap B\n"
                        "f 3/3/3 2/2/2 1/1/1\n"),
              std::string::npos)
        << both;

    // Two sub-meshes with one material must throw rather than leave out the second block.
    EXPECT_THROW(ObjExporter::MeshToString(Holder(two, {"A"})), MissingReferenceError);
    EXPECT_THROW(ObjExporter::MeshToString(nullptr), MissingReferenceError);
}

TEST_F(MeshComponentsTest, ObjFileIsWrittenWholeOrNotAtAll) {
    namespace fs = std::filesystem;
    const fs::path dir = FreshTempFolder("obj");  // a folder a crashed run left would miscount
    fs::create_directories(dir);
    MeshHolder* mf = Holder(Triangle(true, true), {"Paint"});
    std::string path = (dir / "tri.obj").string();
    {
        // The inner scope closes this stream, so the old text is on disk before the export starts.
        std::ofstream old(path);
        old << "old text that is longer than the new one, to show it is replaced\n";
    }
    ObjExporter::MeshToFile(mf, path);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    // The old text was meant to be longer, so a file that was overwritten but not cut would keep
    // its tail and differ here.
    EXPECT_EQ(text.str(), ObjExporter::MeshToString(mf));
    EXPECT_THROW(ObjExporter::MeshToFile(mf, (dir / "missing" / "tri.obj").string()), EngineError);
    // Only tri.obj may be left: the failed export must have made neither the missing folder nor a
    // stray partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

}  // namespace
