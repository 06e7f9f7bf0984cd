// Mesh validation, sub-meshes, bounds and recomputed normals.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/render/Mesh.h"

namespace {

// A unit cube centred at (1, 2, 3) with four vertices per face, wound clockwise seen from
// outside, so each face's recomputed normal must point outwards.
std::shared_ptr<Mesh> FlatCube() {
    const Vector3 c(1, 2, 3);
    // Each face: outward normal n and two in-plane axes u, v with Cross(u, v) = n.
    struct Face {
        Vector3 n, u, v;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    std::vector<Vector3> vs;
    std::vector<int> ts;
    for (const Face& f : faces) {
        int base = static_cast<int>(vs.size());
        for (Vector3 corner : {-f.u - f.v, f.u - f.v, f.u + f.v, -f.u + f.v})
            vs.push_back(c + f.n * 0.5f + corner * 0.5f);
        // Cross(b - a, c - a) with a = -u-v, b = u-v, c = u+v gives u x v = n.
        for (int k : {0, 1, 2, 0, 2, 3}) ts.push_back(base + k);
    }
    auto m = Mesh::Create();
    m->Vertices(vs);
    m->Triangles(ts);
    return m;
}

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(MeshTest, CubeBoundsAndFlatNormals) {
    auto m = FlatCube();
    ExpectNear(m->GetBounds().center, Vector3(1, 2, 3));
    ExpectNear(m->GetBounds().Size(), Vector3(1, 1, 1));
    m->RecalculateNormals();
    ASSERT_EQ(m->Normals().size(), 24u);
    for (int v = 0; v < 24; ++v) {
        // Every vertex of a face lies one half-unit out along that face's normal.
        Vector3 out = (m->Vertices()[v] - Vector3(1, 2, 3));
        Vector3 n = m->Normals()[v];
        EXPECT_NEAR(n.Magnitude(), 1, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(n, out), 0.5f, 1e-5f)
            << "vertex " << v << " normal points inwards or sideways";
    }
}

TEST(MeshTest, SharedVertexNormalIsAreaWeighted) {
    // Vertex 0 is shared by a triangle of area 2 facing -z and one of area 0.5 facing +x.
    auto m = Mesh::Create();
    m->Vertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    m->Triangles({0, 1, 2, 0, 3, 4});
    m->RecalculateNormals();
    Vector3 big = Vector3::Cross(Vector3(0, 2, 0), Vector3(2, 0, 0));    // (0, 0, -4)
    Vector3 small = Vector3::Cross(Vector3(0, 0, 1), Vector3(0, 1, 0));  // (-1, 0, 0)
    ExpectNear(m->Normals()[0], (big + small).Normalized());
    ExpectNear(m->Normals()[1], big.Normalized());
    ExpectNear(m->Normals()[3], small.Normalized());
}

TEST(MeshTest, TinyTrianglesAndUnusedVerticesGetSaneNormals) {
    auto m = Mesh::Create();
    // Edges of 1e-3 give a cross product of 1e-6, below the usual normalise cut-off.
    m->Vertices({{0, 0, 0}, {0, 1e-3f, 0}, {1e-3f, 0, 0}, {5, 5, 5}});
    m->Triangles({0, 1, 2});
    m->RecalculateNormals();
    ExpectNear(m->Normals()[0], Vector3(0, 0, -1));
    ExpectNear(m->Normals()[3], Vector3::Zero());
}

TEST(MeshTest, BadGeometryIsRefusedAndLeavesTheMeshUnchanged) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> edit;
    };
    const Case cases[] = {
        {"index past the vertices",
         [](Mesh& m) {
             m.Triangles({0, 1, 3});
         }},
        {"negative index",
         [](Mesh& m) {
             m.Triangles({0, -1, 2});
         }},
        {"length not a multiple of 3",
         [](Mesh& m) {
             m.Triangles({0, 1});
         }},
        {"too few vertices for the triangles",
         [](Mesh& m) {
             m.Vertices({{0, 0, 0}, {1, 0, 0}});
         }},
        {"normals of another length",
         [](Mesh& m) {
             m.Normals({{0, 0, 1}});
         }},
        {"uv of another length",
         [](Mesh& m) {
             m.Uv({{0, 0}, {1, 1}});
         }},
        {"sub-mesh triangles past the vertices",
         [](Mesh& m) {
             m.SubMeshCount(2), m.SetTriangles({0, 1, 9}, 1);
         }},
        {"no sub-meshes", [](Mesh& m) { m.SubMeshCount(0); }},
    };
    for (const Case& c : cases) {
        Mesh m;
        m.Vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        m.Triangles({0, 1, 2});
        EXPECT_THROW(c.edit(m), ContentError) << c.what;
        EXPECT_EQ(m.VertexCount(), 3) << c.what;
        EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2})) << c.what;
    }
    Mesh m;
    EXPECT_THROW(m.GetTriangles(1), IndexOutOfRangeError);
}

TEST(MeshTest, SubMeshesKeepTheirOwnTrianglesInOrder) {
    Mesh m;
    m.Vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    m.SubMeshCount(3);
    m.SetTriangles({0, 1, 2}, 0);
    m.SetTriangles({1, 3, 2}, 2);
    m.SetTriangles({2, 1, 0, 3, 1, 0}, 1);
    EXPECT_EQ(m.Triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0, 3, 1, 0, 1, 3, 2}));
    m.SetTriangles({}, 1);
    EXPECT_EQ(m.GetTriangles(2), (std::vector<int>{1, 3, 2}));
    m.SubMeshCount(1);
    EXPECT_EQ(m.Triangles(), (std::vector<int>{0, 1, 2}));
}

TEST(MeshTest, NewVertexCountDropsStaleAttributesAndClearEmpties) {
    Mesh m;
    m.Vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.Uv({{0, 0}, {0, 1}, {1, 0}});
    m.Vertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    EXPECT_EQ(m.Uv().size(), 3u) << "same count: the texture coordinates still fit";
    m.Vertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {2, 2, 0}});
    EXPECT_TRUE(m.Uv().empty());
    ExpectNear(m.GetBounds().Size(), Vector3(2, 2, 0));
    auto before = m.Revision();
    m.Clear();
    EXPECT_GT(m.Revision(), before);
    EXPECT_EQ(m.VertexCount(), 0);
    EXPECT_EQ(m.SubMeshCount(), 1);
    ExpectNear(m.GetBounds().Size(), Vector3::Zero());
}

}  // namespace
