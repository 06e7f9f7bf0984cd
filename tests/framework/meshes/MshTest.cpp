// Procedural meshes: counts, places, normals and winding of every generator, placement, errors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "framework/meshes/MeshParts.h"
#include "framework/meshes/Msh.h"
#include "platform/base/Errors.h"

namespace {

// Builds every case of a table into a fresh mesh, then walks its triangles to check counts,
// winding and normals against expectations worked out by hand. FaceCross and FaceCentre supply the
// face's direction and position, which the loop compares with a point inside the shape. The tests
// after it pin single vertices by index, so they also fix the order in which the generators emit
// points. The remaining ones cover placement by a Tf, refusal of bad counts, shared edge midpoints
// and joining meshes with MeshParts.
struct ShapeCase {
    std::string name;
    std::function<void(Mesh&)> build;
    int vertices;  // in the finished mesh
    int indices;   // triangle list length
    bool convex;   // every face must look away from the centre
    // Any point strictly inside the shape will do. The sector, the segment and the road do not
    // surround the origin, so they name their own.
    Vector3 centre{0, 0, 0};
};

// Twice the area along the face's normal: with clockwise corners seen from outside (the front
// face), it points out of the shape.
Vector3 FaceCross(const Mesh& m, std::size_t t) {
    // t is the position of the face's first corner in the index list, not the number of the
    // triangle, so callers step it by 3.
    const auto& v = m.Vertices();
    const auto& ts = m.Triangles();
    Vector3 a = v[std::size_t(ts[t])], b = v[std::size_t(ts[t + 1])], c = v[std::size_t(ts[t + 2])];
    return Vector3::Cross(b - a, c - a);
}

// The mean of the corners lies in the face's plane, so for a convex shape the vector to it from an
// inner point makes a positive dot product with the outward normal.
Vector3 FaceCentre(const Mesh& m, std::size_t t) {
    const auto& v = m.Vertices();
    const auto& ts = m.Triangles();
    return (v[std::size_t(ts[t])] + v[std::size_t(ts[t + 1])] + v[std::size_t(ts[t + 2])]) / 3.0f;
}

// At namespace scope it can be used inside the lambdas of Cases() without a capture.
const Tf kRoadless;

std::vector<ShapeCase> Cases() {
    // The counts follow from the layout. A smooth cone of n sides has 4n + 2 vertices (n = 4 gives
    // 18) and 2n wall plus 2(n - 2) cap triangles (12, so 36 indices). A smooth sphere has (n +
    // 1)(rings - 1) + 2n vertices: 5 * 1 + 8 = 13 for 4 by 2. A smooth torus repeats both seams, 5
    // * 5 = 25. Flat shapes share no vertices, so both counts are equal.
    return {
        {"Box", [](Mesh& m) { Msh::Box(m, Vector3(2, 4, 6)); }, 24, 36, true},
        {"ConeSmooth", [](Mesh& m) { Msh::Cone(m, 4, 1, 0, 2, true); }, 18, 36, true},
        {"ConeFlat", [](Mesh& m) { Msh::Cone(m, 4, 1, 0, 2, false); }, 36, 36, true},
        {"Cylinder", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0.5f, 1, true); }, 130, 3 * (64 + 60),
         true},
        {"UvSphereEquator", [](Mesh& m) { Msh::UvSphere(m, 4, 2, 1, true); }, 13, 24, true},
        {"UvSphere", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, true); }, 33 * 15 + 64,
         3 * (2 * 32 * 14 + 64), true},
        {"UvSphereFlat", [](Mesh& m) { Msh::UvSphere(m, 8, 4, 1, false); }, 3 * (2 * 8 * 2 + 16),
         3 * (2 * 8 * 2 + 16), true},
        {"Icosahedron", [](Mesh& m) { Msh::IcoSphere(m, 1, 2); }, 12, 60, true},
        {"IcoSphere", [](Mesh& m) { Msh::IcoSphere(m, 2, 2); }, 42, 240, true},
        {"Torus", [](Mesh& m) { Msh::Torus(m, 4, 4, 1, 0.25f, true); }, 25, 96, false},
        {"Sector", [](Mesh& m) { Msh::SectorSegment(m, 1, 2, 0, 0, 90, 2, false); }, 36, 36, true,
         Vector3(0.4f, 0, 0)},
        {"Segment", [](Mesh& m) { Msh::SectorSegment(m, 1, 2, 0.5f, 90, 120, 4, true); }, 54, 54,
         true, Vector3(0, 0.5f, 0.8f)},
        {"RotModelCylinder",
         [](Mesh& m) {
             // A vertical profile at distance 0.5 from the axis sweeps a cylinder. With its two
             // ends closed it makes 3 bands of 8 quads, each quad with 6 vertices of its own.
             Msh::RotModel(m, true, true, 8, {{-0.5f, -0.5f}, {-0.5f, 0.5f}}, kRoadless);
         },
         3 * 8 * 6, 3 * 8 * 6, true},
        {"RoadStraight",
         [](Mesh& m) {
             // One stretch takes 24 vertices and the two end caps 12 more.
             Msh::Road(m, false, {{0, 0, 0}, {0, 0, 2}}, Vector2(1, 0.5f));
         },
         36, 36, true, Vector3(0, 0, 1)},
    };
}

TEST(MshTest, ShapesHaveTheirCountsAndFaceOutwards) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Mesh m;
        c.build(m);
        // The counts are asserted, not just expected, because the loop below indexes normals by
        // the triangle list and needs one normal for each vertex.
        ASSERT_EQ(m.VertexCount(), c.vertices);
        ASSERT_EQ(int(m.Triangles().size()), c.indices);
        ASSERT_EQ(m.Normals().size(), m.Vertices().size());
        for (std::size_t t = 0; t < m.Triangles().size(); t += 3) {
            Vector3 n = FaceCross(m, t);
            // The cone with top radius 0 has such empty triangles in its upper cap. Their cross
            // product is zero, so neither strict comparison below could hold.
            if (n.Magnitude() < 1e-6f) continue;  // a fan's first triangle may be empty
            // The torus is left out here, since the faces around its hole look towards the centre.
            if (c.convex) {
                EXPECT_GT(Vector3::Dot(n, FaceCentre(m, t) - c.centre), 0) << "triangle " << t / 3;
            }
            // Vertex normals lie on the face's side (shared normals are averages, so only the
            // side is checked, not the direction).
            for (int k = 0; k < 3; ++k) {
                Vector3 vn = m.Normals()[std::size_t(m.Triangles()[t + std::size_t(k)])];
                EXPECT_GT(Vector3::Dot(vn, n), 0) << "triangle " << t / 3 << " corner " << k;
            }
        }
    }
}

TEST(MshTest, ShapesPutTheirPointsWhereTheyBelong) {
    Mesh box;
    Msh::Box(box, Vector3(2, 4, 6));
    // Half the size on each axis: (2, 4, 6) spans -1..1, -2..2 and -3..3.
    EXPECT_EQ(box.Vertices()[0], Vector3(-1, -2, 3));
    EXPECT_EQ(box.Vertices()[23], Vector3(-1, -2, 3));
    EXPECT_EQ(box.Normals()[5], Vector3(1, 0, 0));
    EXPECT_EQ(box.GetBounds().Size(), Vector3(2, 4, 6));
    EXPECT_EQ(box.Uv()[13], Vector2(0.25f, 1));

    Mesh cone;
    Msh::Cone(cone, 4, 1, 0, 2, true);
    // Each side takes four vertices, the second of them at the tip. Height 2 is centred on the
    // origin, which puts the tip at y = 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cone.Vertices()[std::size_t(4 * i + 1)], Vector3(0, 1, 0));
    EXPECT_EQ(cone.Vertices()[16], cone.Vertices()[0]);  // the seam repeats the first rim point
    EXPECT_EQ(cone.Uv()[16], Vector2(1, 0));

    Mesh sphere;
    Msh::UvSphere(sphere, 4, 2, 1, true);
    EXPECT_EQ(sphere.Vertices()[0], Vector3(-1, 0, 0));
    // Two rings leave a single circle, the equator, in vertices 0 to 4. The other eight are pole
    // points, one for each of the 4 triangles at either pole.
    for (int k = 5; k < 13; ++k)
        EXPECT_FLOAT_EQ(std::fabs(sphere.Vertices()[std::size_t(k)].y), 1) << "pole vertex " << k;

    Mesh ico;
    Msh::IcoSphere(ico, 3, 2);
    // Each subdivision adds one vertex per edge: 12 + 30 = 42, then 42 + 120 = 162. A count of 1
    // is the bare icosahedron, so 3 means two subdivisions.
    EXPECT_EQ(ico.VertexCount(), 162);
    for (const Vector3& v : ico.Vertices()) EXPECT_NEAR(v.Magnitude(), 2, 1e-5f);

    Mesh torus;
    Msh::Torus(torus, 4, 4, 1, 0.25f, true);
    EXPECT_EQ(torus.Vertices()[0], Vector3(1.25f, 0, 0));
    // This normal is the offset from the tube's centre circle, 1.25 - 1, and so has the tube's
    // radius as its length instead of 1.
    EXPECT_EQ(torus.Normals()[0], Vector3(0.25f, 0, 0));

    Mesh sector;
    Msh::SectorSegment(sector, 1, 2, 0, 0, 90, 2, false);
    // The 90 degrees spread evenly about +x, so the rim ends at 45 degrees, where z is sin 45 =
    // sqrt(0.5).
    EXPECT_NEAR(sector.GetBounds().Max().z, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(sector.GetBounds().Min().x, 0, 1e-5f);  // through the axis
    EXPECT_NEAR(sector.GetBounds().Size().y, 2, 1e-5f);

    Mesh revolved;
    Msh::RotModel(revolved, true, true, 8, {{-0.5f, -0.5f}, {-0.5f, 0.5f}}, kRoadless);
    EXPECT_NEAR(revolved.GetBounds().Size().x, 1, 1e-5f);
    EXPECT_NEAR(revolved.GetBounds().Size().y, 1, 1e-5f);
    // v by length along the profile 0.5 + 1 + 0.5: the wall starts a quarter of the way up.
    EXPECT_FLOAT_EQ(revolved.Uv()[std::size_t(8 * 6 + 0)].y, 0.25f);

    Mesh road;
    Msh::Road(road, false, {{0, 0, 0}, {0, 0, 2}}, Vector2(1, 0.5f));
    EXPECT_EQ(road.GetBounds().Size(), Vector3(1, 0.5f, 2));
}

TEST(MshTest, LoopedRoadClosesOnItself) {
    Mesh road;
    Msh::Road(road, true, {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}}, Vector2(1, 0.5f));
    // Four points give four stretches when looped, the closing one included, and the 12 cap
    // vertices are still added.
    EXPECT_EQ(road.VertexCount(), 4 * 24 + 12);
    // The joined end points share one side direction, so the end cap lies on the start cap:
    // start cap corner 0 is the first point's vertex 0, end cap corner 2 the last point's.
    const auto& v = road.Vertices();
    // The last 12 vertices are the caps, 6 each: n - 12 begins the start cap and n - 6 the end
    // cap, so n - 4 is the end cap's corner 2 and n - 1 its corner 5.
    const std::size_t n = v.size();
    EXPECT_EQ(v[n - 12], v[n - 4]);
    EXPECT_EQ(v[n - 11], v[n - 1]);
    EXPECT_NEAR(v[n - 12].y, -0.25f, 1e-6f);

    Mesh untouched;
    Msh::Box(untouched, Vector3::One());
    // A single point makes no stretch. That is not an error, and the box already in the mesh
    // stays.
    Msh::Road(untouched, false, {{0, 0, 0}}, Vector2(1, 1));
    EXPECT_EQ(untouched.VertexCount(), 24);
}

TEST(MshTest, PlacementMovesPointsAndKeepsNormalsOnTheSurface) {
    Mesh m;
    Msh::UvSphere(m, 16, 8, 1, true);
    Tf tf(Vector3(1, 2, 3), Vector3(0, 90, 0), Vector3(2, 1, 1));
    Msh::UpdTf(m, tf);
    // The stretched sphere is an ellipsoid with semi-axes 2, 1, 1 in the shape's own frame: each
    // normal must follow its surface gradient there.
    Quaternion inv = Quaternion::Inverse(tf.q());
    for (std::size_t i = 0; i < m.Vertices().size(); ++i) {
        // Undoing only the move and the turn leaves the stretch in place, so the point lies on
        // x²/4 + y² + z² = 1.
        Vector3 local = inv * (m.Vertices()[i] - tf.t);
        Vector3 n = inv * m.Normals()[i];
        // Half the gradient of that equation is (x/4, y, z). A normal that was merely rotated
        // would fail: at local (1.2, 0.8, 0) the sphere's (0.6, 0.8, 0) gives a dot product of
        // about 0.96.
        Vector3 gradient = Vector3(local.x / 4, local.y, local.z).Normalized();
        EXPECT_NEAR(Vector3::Dot(n, gradient), 1, 1e-4f) << "vertex " << i;
    }
    EXPECT_NEAR(m.GetBounds().Size().z, 4, 1e-4f);  // x stretched by 2, turned onto z
    EXPECT_NEAR(m.GetBounds().center.y, 2, 1e-4f);
}

TEST(MshTest, ImpossibleCountsAreRefusedAndLeaveTheMesh) {
    const std::vector<std::pair<std::string, std::function<void(Mesh&)>>> bad = {
        {"cone of 2 sides", [](Mesh& m) { Msh::Cone(m, 2, 1, 1, 1, true); }},
        {"cone of 0 sides", [](Mesh& m) { Msh::Cone(m, 0, 1, 1, 1, true); }},
        {"sphere of 1 ring", [](Mesh& m) { Msh::UvSphere(m, 8, 1, 1, true); }},
        {"sphere of 2 segments", [](Mesh& m) { Msh::UvSphere(m, 2, 8, 1, true); }},
        {"ico of 30 subdivisions", [](Mesh& m) { Msh::IcoSphere(m, 30, 1); }},
        {"torus of -1 segments", [](Mesh& m) { Msh::Torus(m, -1, 8, 1, 0.2f, true); }},
        {"sector of 0 steps", [](Mesh& m) { Msh::SectorSegment(m, 1, 1, 0, 0, 90, 0, false); }},
        {"revolution of 0 steps",
         [](Mesh& m) {
             Msh::RotModel(m, true, true, 0, {{1, 0}}, Tf());
         }},
        {"cone of a billion sides", [](Mesh& m) { Msh::Cone(m, 1 << 30, 1, 1, 1, true); }},
    };
    for (const auto& [name, build] : bad) {
        SCOPED_TRACE(name);
        Mesh m;
        // The mesh starts with a box so that a generator which cleared or extended it before
        // checking its counts would be noticed.
        Msh::Box(m, Vector3::One());
        EXPECT_THROW(build(m), ContentError);
        EXPECT_EQ(m.VertexCount(), 24);
    }
    Mesh empty;
    // An empty profile is accepted and adds nothing, unlike a step count of 0.
    Msh::RotModel(empty, true, true, 8, {}, Tf());
    EXPECT_EQ(empty.VertexCount(), 0);
}

TEST(MshTest, MidpointsAreSharedBetweenBothDirectionsOfAnEdge) {
    std::vector<Vector3> vs = {{2, 0, 0}, {0, 2, 0}};
    std::unordered_map<std::int64_t, int> dic;
    // The plain middle (1, 1, 0) is pushed out to radius 2, giving sqrt(2) on x and y. It is
    // appended as index 2, and the reversed call must find it in dic without growing vs.
    int m = Msh::GetMidPntIdx(0, 1, vs, dic, 2);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(Msh::GetMidPntIdx(1, 0, vs, dic, 2), 2);
    EXPECT_EQ(vs.size(), 3u);
    EXPECT_NEAR(vs[2].x, std::sqrt(2.0f), 1e-5f);
}

}  // namespace

namespace {

TEST(MeshPartsTest, JoinsPlacedPartsKeepingSubMeshesAndColours) {
    Mesh box;
    Msh::Box(box, Vector3::One());
    Mesh twoPart;  // a box whose second sub-mesh is its last face
    Msh::Box(twoPart, Vector3::One());
    // Copied first, because the list it comes from is rewritten by the calls that follow.
    std::vector<int> all = twoPart.Triangles();
    twoPart.SubMeshCount(2);
    // The 36 indices split into 30 for the first five faces and 6 for the last one.
    twoPart.SetTriangles(std::vector<int>(all.begin(), all.end() - 6), 0);
    twoPart.SetTriangles(std::vector<int>(all.end() - 6, all.end()), 1);

    auto joined = MeshParts()
                      .Add(box, Tf(Vector3(2, 0, 0)), 0, Color::Red())
                      .Add(twoPart, Tf(Vector3(-2, 0, 0)), 1)
                      .Build("Joined");
    ASSERT_EQ(joined->VertexCount(), 48);
    ASSERT_EQ(joined->SubMeshCount(), 3);
    EXPECT_EQ(joined->GetTriangles(0).size(), 36u);
    EXPECT_EQ(joined->GetTriangles(1).size(), 30u);
    EXPECT_EQ(joined->GetTriangles(2).size(), 6u);
    // Indices of the second part point at its own, moved vertices.
    for (int i : joined->GetTriangles(2)) EXPECT_LT(joined->Vertices()[std::size_t(i)].x, -1);
    // The unit boxes are centred at x = 2 and x = -2, so together they reach from -2.5 to 2.5.
    EXPECT_EQ(joined->GetBounds().Size(), Vector3(5, 1, 1));
    ASSERT_EQ(joined->Colors().size(), 48u);
    EXPECT_EQ(joined->Colors()[0], Color::Red());
    // Once one part has a colour, every vertex needs an entry, and parts without one are filled
    // with white.
    EXPECT_EQ(joined->Colors()[47], Color::White());
    EXPECT_EQ(joined->Uv().size(), 48u);

    // A joined mesh joined again keeps the colours it was painted with.
    auto again = MeshParts().Add(*joined, Tf(Vector3(0, 1, 0))).Build("Again");
    ASSERT_EQ(again->Colors().size(), 48u);
    EXPECT_EQ(again->Colors()[0], Color::Red());
    EXPECT_EQ(again->SubMeshCount(), 3);
    // With no colour given and none in the source, the list stays empty and is not filled with
    // white.
    EXPECT_TRUE(MeshParts().Add(box).Build("Plain")->Colors().empty());
}

}  // namespace
