// Primitives.cpp: mesh builders for the built-in shapes and the objects that show them.
#include "platform/render/Primitives.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"

namespace {

constexpr float kPi = 3.14159265358979f;

/// Collects vertices and triangles; every triangle is put in the front-clockwise order the
/// renderer expects, measured against the outward direction the caller gives.
struct Builder {
    // The first three lists run in parallel: entry i of each describes vertex i. Add keeps them
    // equal in length, as the Mesh setters require.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }

    /// Skips triangles without area (the collapsed ones at a lathe's poles).
    void Triangle(int a, int b, int c, const Vector3& outward) {
        // A reference into the vector is fine here because nothing is added to vertices while it
        // is in use.
        const Vector3& pa = vertices[std::size_t(a)];
        Vector3 cross =
            Vector3::Cross(vertices[std::size_t(b)] - pa, vertices[std::size_t(c)] - pa);
        // The limit applies to the squared length, so it skips products shorter than 1e-7.
        if (cross.SqrMagnitude() < 1e-14f) return;
        // Swapping two corners reverses the winding, so callers may list corners in either
        // direction as long as outward points to the visible side.
        if (Vector3::Dot(cross, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // Splits along the diagonal from a to c, so the corners must be given in order around the
    // edge. Where two neighbouring corners coincide at a pole, one half has no area and is
    // skipped, leaving a single triangle.
    void Quad(int a, int b, int c, int d, const Vector3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

    std::shared_ptr<Mesh> Finish(const std::string& name) {
        auto mesh = Mesh::Create();
        mesh->Name(name);
        // Vertices go in first because the setters below check their lists against the vertex
        // count. All four lists are moved out, so the builder is used up afterwards.
        mesh->Vertices(std::move(vertices));
        mesh->Normals(std::move(normals));
        mesh->Uv(std::move(uv));
        mesh->Triangles(std::move(triangles));
        return mesh;
    }
};

/// One point of a profile turned about the y axis: distance from the axis, height, and the
/// normal's outward and upward parts.
struct ProfilePoint {
    float radius, y, normalOut, normalUp;
};

/// Turns the profile (listed from top to bottom) about y. The seam column is doubled so the
/// texture wraps once around.
void Lathe(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    // Indices are offset by what the builder already holds, so a lathe can be added to other
    // geometry.
    const int first = static_cast<int>(b.vertices.size());
    // 24 segments need 25 columns: the last lies on the first but has texture coordinate 1 instead
    // of 0.
    const int columns = segments + 1;
    for (std::size_t j = 0; j < profile.size(); ++j) {
        const ProfilePoint& p = profile[j];
        // Runs from 1 at the top row to 0 at the bottom. The profile needs at least two points,
        // since a single one would divide 0 by 0.
        float v = 1.0f - float(j) / float(profile.size() - 1);
        for (int i = 0; i <= segments; ++i) {
            float phi = 2 * kPi * float(i) / float(segments);
            float c = std::cos(phi), s = std::sin(phi);
            b.Add({p.radius * c, p.y, p.radius * s},
                  Vector3(p.normalOut * c, p.normalUp, p.normalOut * s).Normalized(),
                  {float(i) / float(segments), v});
        }
    }
    for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
        for (int i = 0; i < segments; ++i) {
            // a is a vertex in row j and c the one below it in row j + 1. With first 0 and 25
            // columns, j = 1 and i = 2 give a = 27 and c = 52, so the quad is 27, 28, 53, 52.
            int a = first + int(j) * columns + i;
            int c = first + int(j + 1) * columns + i;
            // Only the direction of this sum matters, as it just picks the winding, so it is not
            // normalised.
            Vector3 outward = b.normals[std::size_t(a)] + b.normals[std::size_t(a) + 1] +
                              b.normals[std::size_t(c)] + b.normals[std::size_t(c) + 1];
            b.Quad(a, a + 1, c + 1, c, outward);
        }
    }
}

/// A quarter circle of the given radius from the pole (angle 0) to the equator, lifted by
/// offset; `down` mirrors it to the lower half.
void Hemisphere(std::vector<ProfilePoint>& profile, float radius, float offset, int rings,
                bool down) {
    for (int k = 0; k <= rings; ++k) {
        // The lower half counts backwards, from equator to pole, so that both halves are listed
        // from top to bottom as Lathe expects. With 8 rings each call adds 9 points.
        int step = down ? rings - k : k;
        float theta = 0.5f * kPi * float(step) / float(rings);
        float out = std::sin(theta), up = std::cos(theta) * (down ? -1.0f : 1.0f);
        // The unit direction serves as the normal and, scaled by the radius, as the position.
        // Radius 0.5, offset 0 and step 4 of 8 (45 degrees) give a distance and height of about
        // 0.354.
        profile.push_back({radius * out, offset + radius * up, out, up});
    }
}

// Two halves of 9 points less the shared equator make 17 rows of 25 columns, or 425 vertices, for
// a sphere of diameter 1.
std::shared_ptr<Mesh> BuildSphere() {
    Builder b;
    std::vector<ProfilePoint> profile;
    Hemisphere(profile, 0.5f, 0, 8, false);
    profile.pop_back();  // the equator is shared by both halves
    Hemisphere(profile, 0.5f, 0, 8, true);
    Lathe(b, profile, 24);
    return b.Finish("Sphere");
}

// Unlike the sphere, both equators are kept: they sit at y = 0.5 and y = -0.5, and the band Lathe
// puts between them is the straight wall. The whole shape reaches from y = 1 to y = -1.
std::shared_ptr<Mesh> BuildCapsule() {
    Builder b;
    std::vector<ProfilePoint> profile;
    Hemisphere(profile, 0.5f, 0.5f, 8, false);
    Hemisphere(profile, 0.5f, -0.5f, 8, true);
    Lathe(b, profile, 24);
    return b.Finish("Capsule");
}

// Builds a flat disc of radius 0.5 at height y, whose sign also picks the facing. It adds its own
// rim vertices instead of reusing the wall's, because they need a vertical normal to keep the edge
// sharp.
void Cap(Builder& b, float y, int segments) {
    Vector3 n(0, y > 0 ? 1.0f : -1.0f, 0);
    int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
    int ring = static_cast<int>(b.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float phi = 2 * kPi * float(i) / float(segments);
        float c = std::cos(phi), s = std::sin(phi);
        b.Add({0.5f * c, y, 0.5f * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    // The same corner order serves both caps, because Triangle turns it to match n.
    for (int i = 0; i < segments; ++i) b.Triangle(centre, ring + i, ring + i + 1, n);
}

std::shared_ptr<Mesh> BuildCylinder() {
    Builder b;
    // Two profile points with purely outward normals give a straight wall of height 2; the caps
    // close it at y = 1 and y = -1.
    Lathe(b, {{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}}, 24);
    Cap(b, 1, 24);
    Cap(b, -1, 24);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> BuildCube() {
    Builder b;
    // Each face: its normal and two in-plane axes; corners at normal/2 +- axes/2.
    const std::array<std::array<Vector3, 3>, 6> faces = {{
        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
        {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
    }};
    for (const auto& f : faces) {
        const Vector3 &n = f[0], &u = f[1], &v = f[2];
        // Each face adds its own four corners, 24 in all, so that its normal stays flat. For the
        // first face this corner is (-0.5, -0.5, -0.5).
        int a = b.Add((n - u - v) * 0.5f, n, {0, 0});
        int c = b.Add((n + u - v) * 0.5f, n, {1, 0});
        int d = b.Add((n + u + v) * 0.5f, n, {1, 1});
        int e = b.Add((n - u + v) * 0.5f, n, {0, 1});
        b.Quad(a, c, d, e, n);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> BuildPlane() {
    Builder b;
    // 10 by 10 cells need 11 by 11 vertices. Positions run from +5 down to -5 and the texture
    // coordinates from 1 down to 0, so both grow along the same axes.
    const int cells = 10;
    const Vector3 up(0, 1, 0);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add({5.0f - float(x), 0, 5.0f - float(z)}, up,
                  {float(cells - x) / cells, float(cells - z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Rows are 11 vertices long: z = 1 and x = 2 give a = 13 and the quad 13, 14, 25, 24.
            int a = z * (cells + 1) + x;
            b.Quad(a, a + 1, a + cells + 2, a + cells + 1, up);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> BuildQuad() {
    Builder b;
    // The quad has one face, wound to be seen from the negative z side.
    const Vector3 n(0, 0, -1);
    int a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    int c = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    int d = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    int e = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(a, c, d, e, n);
    return b.Finish("Quad");
}

// Guards the six-entry arrays in Name and GetMesh against a value cast from an arbitrary int. A
// new shape needs this limit, both array sizes, the name list and the switch changed together.
std::size_t Index(PrimitiveType type) {
    int i = static_cast<int>(type);
    if (i < 0 || i > 5) throw ContentError("unknown primitive shape " + std::to_string(i));
    return std::size_t(i);
}

}  // namespace

namespace Primitives {

std::string Name(PrimitiveType type) {
    // Indexed by the enum's numeric value, so the order must follow the enum's.
    static const std::array<const char*, 6> names = {"Sphere", "Capsule", "Cylinder",
                                                     "Cube",   "Plane",   "Quad"};
    return names[Index(type)];
}

const std::shared_ptr<Mesh>& GetMesh(PrimitiveType type) {
    // The builders in the order of PrimitiveType.
    static constexpr std::shared_ptr<Mesh> (*kBuild[6])() = {
        BuildSphere, BuildCapsule, BuildCylinder, BuildCube, BuildPlane, BuildQuad};
    static std::array<std::shared_ptr<Mesh>, 6> meshes;
    std::size_t i = Index(type);
    if (!meshes[i]) meshes[i] = kBuild[i]();
    return meshes[i];
}

const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr material = [] {
        auto m = Material::Create("Standard", "Default-Material");
        m->SetColor(Color::White());
        return m;
    }();
    return material;
}

SceneObject* Create(PrimitiveType type) {
    const std::shared_ptr<Mesh>& mesh = GetMesh(type);  // validates type before anything exists
    CreationScope scope;
    SceneObject* o = SceneObject::Create(Name(type));
    o->Add<MeshHolder>()->SharedMesh(mesh);
    o->Add<MeshVisual>()->SharedMaterial(DefaultMaterial());
    return o;
}

}  // namespace Primitives
