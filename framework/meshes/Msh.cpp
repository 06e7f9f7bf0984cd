// Msh.cpp: the mesh generators and fill helpers.
#include "framework/meshes/Msh.h"

#include <cmath>
#include <string>

#include "platform/base/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Material.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshVisual.h"

namespace {

// Generates triangle meshes from counts and dimensions. A generator checks its counts first,
// builds positions, indices and, for some shapes, texture coordinates in local arrays, and hands
// them to one of the VsTs fillers, so a failed check leaves the mesh untouched. Smooth shapes pass
// shared vertices; flat ones go through PerCorner and Sequence, which give every triangle corner a
// vertex of its own. Init supplies the mesh before a shape is built, and UpdTf places it
// afterwards.
void CheckAtLeast(const char* what, long long value, long long least) {
    if (value < least)
        throw ContentError(std::string("mesh: ") + what + " " + std::to_string(value) +
                           " is below " + std::to_string(least));
}

// Takes a 64-bit count, so callers must do the product in long long too; 4 * n + 2 in int could
// overflow before it got here. Exactly kMaxVertices still passes.
void CheckVertices(long long count) {
    if (count > Msh::kMaxVertices)
        throw ContentError("mesh: " + std::to_string(count) + " vertices are more than " +
                           std::to_string(Msh::kMaxVertices));
}

// Growing deg turns from +x towards +z. The windings in Cone and SectorSegment rely on that
// direction.
Vector3 OnCircle(float r, float y, float deg) {
    float a = deg * MathUtil::Deg2Rad;
    return Vector3(r * std::cos(a), y, r * std::sin(a));
}

/// Corner k of the result takes list[ts[k]]: one element per triangle corner.
template <class T>
std::vector<T> PerCorner(const std::vector<T>& list, const std::vector<int>& ts) {
    std::vector<T> out;
    out.reserve(ts.size());
    for (int i : ts) out.push_back(At(list, i));
    return out;
}

// The index list that goes with PerCorner: once corner k has its own vertex k, the triangles are
// simply 0, 1, 2 and so on.
std::vector<int> Sequence(std::size_t n) {
    std::vector<int> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<int>(i);
    return out;
}

// Serves as normals for a sphere centred on the origin, where the direction of a position is also
// the direction of the surface.
std::vector<Vector3> UnitLength(const std::vector<Vector3>& vs) {
    std::vector<Vector3> out;
    out.reserve(vs.size());
    for (const Vector3& v : vs) out.push_back(v.Normalized());
    return out;
}

}  // namespace

namespace Msh {

// The other fillers all start here, directly or through one another, so they share the order:
// clear, vertices, then the triangles that index them.
void VsTs(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts) {
    mesh.Clear();
    mesh.Vertices(vs);
    mesh.Triangles(ts);
}

void VsTsRn(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts) {
    VsTs(mesh, vs, ts);
    mesh.RecalculateNormals();
}

// With ts = {0, 1, 2, 2, 1, 3}, four shared vertices become six and the indices become 0 to 5. No
// vertex belongs to two triangles, so no normal is averaged across an edge.
void VsTsRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts) {
    VsTsRn(mesh, PerCorner(vs, ts), Sequence(ts.size()));
}

void VsTsUv(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
            const std::vector<Vector2>& uv) {
    VsTs(mesh, vs, ts);
    mesh.Uv(uv);
}

void VsTsUvRn(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
              const std::vector<Vector2>& uv) {
    VsTsUv(mesh, vs, ts, uv);
    mesh.RecalculateNormals();
}

// Positions and uv are expanded by the same ts, which keeps them paired; uv therefore needs an
// entry for every index used in ts.
void VsTsUvRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
               const std::vector<Vector2>& uv) {
    VsTsUvRn(mesh, PerCorner(vs, ts), Sequence(ts.size()), PerCorner(uv, ts));
}

void VsTsNs(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
            const std::vector<Vector3>& ns) {
    VsTs(mesh, vs, ts);
    mesh.Normals(ns);
}

void VsTsNsUv(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
              const std::vector<Vector3>& ns, const std::vector<Vector2>& uv) {
    VsTsNs(mesh, vs, ts, ns);
    mesh.Uv(uv);
}

void Init(std::shared_ptr<Mesh>& mesh, SceneObject* go) {
    // With a mesh already set, go is not looked at, so a null go throws only on the first use.
    if (mesh) return;
    if (!go) throw MissingReferenceError("mesh: no scene object to hold the mesh");
    auto* filter = go->Get<MeshHolder>();
    if (!filter) filter = go->Add<MeshHolder>();
    auto* renderer = go->Get<MeshVisual>();
    if (!renderer) renderer = go->Add<MeshVisual>();
    mesh = Mesh::Create();
    mesh->Name(go->Name());
    filter->SharedMesh(mesh);
    if (!renderer->SharedMaterial()) renderer->SharedMaterial(Material::Create("Standard"));
}

// Works on the mesh's current vertices, so a second call places the shape a second time; refill
// the mesh before calling it again.
void UpdTf(Mesh& mesh, const Tf& tf) {
    Quaternion q = tf.q();
    std::vector<Vector3> vs = mesh.Vertices();
    // Scale, then rotation, then offset: with s = 2, no rotation and t = (5, 0, 0), the point (1,
    // 0, 0) goes to (7, 0, 0), not (12, 0, 0).
    for (Vector3& v : vs) v = tf.t + q * (v * tf.s);
    // The inverse transpose of a scale is the inverse scale; multiplying by the products of the
    // other two factors gives the same direction without dividing by a zero factor.
    Vector3 cof(tf.s.y * tf.s.z, tf.s.x * tf.s.z, tf.s.x * tf.s.y);
    std::vector<Vector3> ns = mesh.Normals();
    // Flattening with s = (1, 0, 1) gives cof = (0, 1, 0), so a normal (0.6, 0.8, 0) becomes (0,
    // 1, 0), upright on the flat shape. A mesh without normals passes through with none.
    for (Vector3& n : ns) n = (q * (n * cof)).Normalized();
    mesh.Vertices(std::move(vs));
    mesh.Normals(std::move(ns));
}

void Box(Mesh& mesh, const Vector3& size) {
    float x = size.x / 2, y = size.y / 2, z = size.z / 2;
    // Corners are repeated per face because each face needs its own normal and texture
    // coordinates. The rows here, faceNormals and uv must keep the same face order.
    const std::vector<Vector3> vs = {
        {-x, -y, z},  {-x, y, z},   {-x, y, -z}, {-x, -y, -z},  // -x
        {x, -y, -z},  {x, y, -z},   {x, y, z},   {x, -y, z},    // +x
        {-x, -y, z},  {-x, -y, -z}, {x, -y, -z}, {x, -y, z},    // -y
        {-x, y, -z},  {-x, y, z},   {x, y, z},   {x, y, -z},    // +y
        {-x, -y, -z}, {-x, y, -z},  {x, y, -z},  {x, -y, -z},   // -z
        {x, -y, z},   {x, y, z},    {-x, y, z},  {-x, -y, z},   // +z
    };
    const Vector3 faceNormals[6] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                    {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
    const float t1 = 1.0f / 3, t2 = 2.0f / 3;
    // In columns of a quarter and rows of a third, the middle row holds -x, -z, +x, +z from left
    // to right; -y lies below -z and +y above it.
    const std::vector<Vector2> uv = {
        {0, t1},     {0, t2},     {0.25f, t2}, {0.25f, t1}, {0.5f, t1},  {0.5f, t2},
        {0.75f, t2}, {0.75f, t1}, {0.25f, 0},  {0.25f, t1}, {0.5f, t1},  {0.5f, 0},
        {0.25f, t2}, {0.25f, 1},  {0.5f, 1},   {0.5f, t2},  {0.25f, t1}, {0.25f, t2},
        {0.5f, t2},  {0.5f, t1},  {0.75f, t1}, {0.75f, t2}, {1, t2},     {1, t1},
    };
    std::vector<Vector3> ns;
    std::vector<int> ts;
    for (int f = 0; f < 6; ++f) {
        for (int k = 0; k < 4; ++k) ns.push_back(faceNormals[f]);
        // Splits the face along its diagonal 1-3; face 2 gives 8, 9, 11 and 11, 9, 10.
        for (int k : {0, 1, 3, 3, 1, 2}) ts.push_back(4 * f + k);
    }
    VsTsNsUv(mesh, vs, ts, ns, uv);
}

void Cone(Mesh& mesh, int vertices, float radius1, float radius2, float depth,
          bool isVertexNormal) {
    CheckAtLeast("cone sides", vertices, 3);
    const long long n = vertices;
    CheckVertices(4 * n + 2);
    std::vector<Vector3> vs;
    std::vector<Vector2> uv;
    vs.reserve(std::size_t(4 * n + 2));
    uv.reserve(std::size_t(4 * n + 2));
    for (int i = 0; i < vertices; ++i) {
        float deg = float(i) * 360.0f / float(n), a = deg * MathUtil::Deg2Rad;
        float c = std::cos(a), s = std::sin(a), u = float(i) / float(n);
        Vector3 bottom = OnCircle(radius1, -depth / 2, deg),
                top = OnCircle(radius2, depth / 2, deg);
        // Side i owns four vertices: 4i and 4i + 1 are bottom and top for the wall, 4i + 2 and 4i
        // + 3 the same points for the caps. Separate copies keep the rim sharp when normals are
        // smoothed.
        vs.insert(vs.end(), {bottom, top, bottom, top});
        // The wall fills the lower half of the texture; the bottom cap is a circle of radius 0.25
        // about (0.75, 0.75), the top cap one about (0.25, 0.75).
        uv.insert(uv.end(),
                  {Vector2(u, 0), Vector2(u, 0.5f), Vector2(0.75f + 0.25f * c, 0.75f - 0.25f * s),
                   Vector2(0.25f + 0.25f * c, 0.75f + 0.25f * s)});
    }
    // Seam copies of the first wall pair, at indices 4n and 4n + 1, with u = 1. The last side
    // reaches them through 4i + 4 and 4i + 5, so the texture does not run backwards to u = 0
    // there.
    vs.push_back(vs[0]);
    vs.push_back(vs[1]);
    uv.push_back(Vector2(1, 0));
    uv.push_back(Vector2(1, 0.5f));
    std::vector<int> ts;
    for (int i = 0; i < vertices; ++i)
        ts.insert(ts.end(), {4 * i, 4 * i + 1, 4 * i + 4, 4 * i + 4, 4 * i + 1, 4 * i + 5});
    // Each cap is a fan of n - 2 triangles from rim point 0. For m = 0 the bottom is 2, 6, 10 and
    // the top 3, 11, 7, in the opposite order because it faces the other way.
    for (int m = 0; m + 2 < vertices; ++m) {
        ts.insert(ts.end(), {2, 4 * m + 6, 4 * m + 10});
        ts.insert(ts.end(), {3, 4 * m + 11, 4 * m + 7});
    }
    if (isVertexNormal)
        VsTsUvRn(mesh, vs, ts, uv);
    else
        VsTsUvRn2(mesh, vs, ts, uv);
}

void UvSphere(Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal) {
    CheckAtLeast("sphere segments", segments, 3);
    CheckAtLeast("sphere rings", rings, 2);
    const long long s = segments, k = rings, c = s + 1;
    CheckVertices(c * (k - 1) + 2 * s);
    std::vector<Vector3> vs;
    std::vector<Vector2> uv;
    for (int i = 0; i + 1 < rings; ++i) {
        int q = i + 1;
        // Runs from just past -90 down towards -270 degrees, so sin(b) climbs from bottom to top
        // while cos(b) stays negative; column 0 therefore lies on the -x side. With 4 rings, q = 1
        // gives -135 degrees.
        float b = (-90.0f - 180.0f / float(k) * float(q)) * MathUtil::Deg2Rad;
        for (int j = 0; j <= segments; ++j) {
            float a = 360.0f / float(s) * float(j) * MathUtil::Deg2Rad;
            vs.push_back(Vector3(radius * std::cos(b) * std::cos(a), radius * std::sin(b),
                                 radius * std::cos(b) * std::sin(a)));
            uv.push_back(Vector2(float(j) / float(s), float(q) / float(k)));
        }
    }
    // The poles follow the rings as bottom, top pairs. Each segment has its own pair so that u can
    // sit in the middle of its triangle: 0.125 for the first of 4 segments.
    for (int m = 0; m < segments; ++m) {
        float u = (float(m) + 0.5f) / float(s);
        vs.push_back(Vector3(0, -radius, 0));
        uv.push_back(Vector2(u, 0));
        vs.push_back(Vector3(0, radius, 0));
        uv.push_back(Vector2(u, 1));
    }
    const int ci = static_cast<int>(c);
    std::vector<int> ts;
    // Joins neighbouring rings. With rings = 2 there is one ring and no band, and the sphere
    // consists of the two pole fans alone.
    for (int i = 0; i + 2 < rings; ++i)
        for (int j = 0; j < segments; ++j)
            for (int corner = 0; corner < 6; ++corner)
                ts.push_back(ci * (i + UvVArr[corner]) + j + UvUArr[corner]);
    // First index of the uppermost ring; it is 0 when rings = 2, and both fans then use the same
    // ring.
    const int top = ci * (rings - 2);
    for (int m = 0; m < segments; ++m) {
        int e = ci * (rings - 1) + 2 * m;
        ts.insert(ts.end(), {e, m, m + 1});
        ts.insert(ts.end(), {e + 1, top + m + 1, top + m});
    }
    if (isVertexNormal)
        VsTsNsUv(mesh, vs, ts, UnitLength(vs), uv);
    else
        VsTsUvRn2(mesh, vs, ts, uv);
}

int GetMidPntIdx(int p1, int p2, std::vector<Vector3>& vs,
                 std::unordered_map<std::int64_t, int>& dic, float r) {
    std::int64_t lo = std::min(p1, p2), hi = std::max(p1, p2);
    // The smaller index goes in the upper 32 bits, so (3, 7) and (7, 3) give one key. Indices must
    // not be negative, and dic must have been filled for this same vs.
    std::int64_t key = (lo << 32) + hi;
    auto it = dic.find(key);
    if (it != dic.end()) return it->second;
    Vector3 mid = (At(vs, p1) + At(vs, p2)) * 0.5f;
    // The midpoint of a chord lies inside the sphere, so it is pushed out to r.
    vs.push_back(mid.Normalized() * r);
    int index = static_cast<int>(vs.size()) - 1;
    dic.emplace(key, index);
    return index;
}

void IcoSphere(Mesh& mesh, int subdivisions, float radius) {
    if (subdivisions > kMaxIcoSubdivisions)
        throw ContentError("mesh: icosphere subdivisions " + std::to_string(subdivisions) +
                           " are more than " + std::to_string(kMaxIcoSubdivisions));
    // The squares of the two factors add up to 1, which puts the twelve starting corners at
    // distance radius.
    const float a = 0.5257311f * radius, b = 0.8506508f * radius;
    std::vector<Vector3> vs = {{-a, b, 0}, {a, b, 0}, {-a, -b, 0}, {a, -b, 0},
                               {0, -a, b}, {0, a, b}, {0, -a, -b}, {0, a, -b},
                               {b, 0, -a}, {b, 0, a}, {-b, 0, -a}, {-b, 0, a}};
    std::vector<int> ts = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                           4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                           6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    // Starts at 1, so subdivisions = 3 makes two passes, 20 to 80 to 320 faces, and 1 or less
    // makes none.
    for (int d = 1; d < subdivisions; ++d) {
        // One table per pass is enough, since every edge is split and does not come back in the
        // next. Within a pass, the two faces at an edge get the same midpoint: 12 corners and 30
        // edges give 42 vertices.
        std::unordered_map<std::int64_t, int> dic;
        std::vector<int> next;
        next.reserve(ts.size() * 4);
        for (std::size_t f = 0; f < ts.size(); f += 3) {
            int p1 = ts[f], p2 = ts[f + 1], p3 = ts[f + 2];
            int m12 = GetMidPntIdx(p1, p2, vs, dic, radius);
            int m23 = GetMidPntIdx(p2, p3, vs, dic, radius);
            int m31 = GetMidPntIdx(p3, p1, vs, dic, radius);
            // Three corner triangles and the middle one, each wound like the face they replace.
            next.insert(next.end(), {p1, m12, m31, p2, m23, m12, p3, m31, m23, m12, m23, m31});
        }
        ts = std::move(next);
    }
    VsTsNs(mesh, vs, ts, UnitLength(vs));
}

void Torus(Mesh& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
           bool isVertexNormal) {
    CheckAtLeast("torus major segments", majorSegments, 3);
    CheckAtLeast("torus minor segments", minorSegments, 3);
    const long long M = majorSegments, N = minorSegments;
    CheckVertices((M + 1) * (N + 1));
    std::vector<Vector3> vs, ns;
    std::vector<Vector2> uv;
    // Both loops include their end value, repeating the first ring and the first point of each
    // ring so that u and v reach 1.
    for (int i = 0; i <= majorSegments; ++i) {
        float u = float(i) * 360.0f / float(M) * MathUtil::Deg2Rad;
        Vector3 centre(majorRadius * std::cos(u), 0, majorRadius * std::sin(u));
        for (int j = 0; j <= minorSegments; ++j) {
            float w = float(j) * 360.0f / float(N) * MathUtil::Deg2Rad;
            float ring = majorRadius + minorRadius * std::cos(w);
            Vector3 p(ring * std::cos(u), minorRadius * std::sin(w), ring * std::sin(u));
            vs.push_back(p);
            // Points from the tube's centre line to the surface, which is the normal direction;
            // UpdTf later brings it to unit length.
            ns.push_back(p - centre);
            uv.push_back(Vector2(float(i) / float(M), float(j) / float(N)));
        }
    }
    std::vector<int> ts;
    const int row = minorSegments + 1;
    for (int i = 0; i < majorSegments; ++i)
        for (int j = 0; j < minorSegments; ++j) {
            // The inner loop varies fastest, so v + row is the same tube point on the next ring.
            // With 3 minor segments the first quad is 0, 1, 4 and 4, 1, 5.
            int v = i * row + j;
            ts.insert(ts.end(), {v, v + 1, v + row, v + row, v + 1, v + row + 1});
        }
    if (isVertexNormal)
        VsTsNsUv(mesh, vs, ts, ns, uv);
    else
        VsTsUvRn2(mesh, vs, ts, uv);
}

void SectorSegment(Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                   bool isSegment) {
    CheckAtLeast("sector steps", n, 1);
    CheckVertices(2 * (static_cast<long long>(n) + 2));
    // Walls beyond the n along the arc: one across the chord, or two that meet at the axis.
    const int a = isSegment ? 1 : 2;
    const float lo = dy - h / 2, hi = dy + h / 2;
    std::vector<Vector3> vs;
    for (int i = 0; i <= n; ++i) {
        // The opening is centred on staAng: staAng = 90, ang = 60 and n = 2 give 60, 90 and 120
        // degrees.
        float deg = staAng - ang / 2 + float(i) * ang / float(n);
        vs.push_back(OnCircle(r, lo, deg));
        vs.push_back(OnCircle(r, hi, deg));
    }
    if (!isSegment) {
        vs.push_back(Vector3(0, lo, 0));
        vs.push_back(Vector3(0, hi, 0));
    }
    std::vector<int> ts;
    // Walks the lower and upper vertex pairs and closes the last wall back to pair 0. A sector
    // with n = 2 has f = 2, 4, 6, 0, where 6 is the axis pair.
    for (int q = 0; q < n + a; ++q) {
        int f = q == n + a - 1 ? 0 : 2 * q + 2;
        ts.insert(ts.end(), {2 * q, 2 * q + 1, f, f, 2 * q + 1, f + 1});
    }
    // Lower centre of the end fans, with the upper one at c + 1: the axis pair of a sector, or the
    // first arc point of a segment.
    const int c = isSegment ? 0 : 2 * n + 2;
    for (int j = 0; j < n; ++j) {
        ts.insert(ts.end(), {c, 2 * j, 2 * j + 2});
        ts.insert(ts.end(), {c + 1, 2 * j + 3, 2 * j + 1});
    }
    VsTsRn2(mesh, vs, ts);
}

void RotModel(Mesh& mesh, bool isFill, bool isDisUv, int n, const std::vector<Vector2>& points,
              const Tf& tf) {
    CheckAtLeast("revolution steps", n, 3);
    std::vector<Vector2> profile;
    if (isFill && !points.empty()) profile.push_back(Vector2(0, points.front().y));
    profile.insert(profile.end(), points.begin(), points.end());
    if (isFill && !points.empty()) profile.push_back(Vector2(0, points.back().y));
    const int count = static_cast<int>(profile.size());
    if (count < 2) {
        // Too short a profile empties the mesh, whereas Road leaves it as it was.
        mesh.Clear();
        return;
    }
    CheckVertices(static_cast<long long>(count - 1) * n * 6);

    const Quaternion q = tf.q();
    std::vector<Vector3> ring;
    ring.reserve(std::size_t(count) * std::size_t(n));
    for (const Vector2& p : profile)
        for (int i = 0; i < n; ++i) {
            float a = float(i) * 360.0f / float(n) * MathUtil::Deg2Rad;
            // The placement is applied here, in UpdTf's order, before normals are computed, so
            // they already fit the placed shape.
            Vector3 local(p.x * std::cos(a) * tf.s.x, p.y * tf.s.y, p.x * std::sin(a) * tf.s.z);
            ring.push_back(tf.t + q * local);
        }

    // Profile length up to each point, for v along the surface.
    std::vector<float> along(std::size_t(count), 0);
    // Measured on the profile before scaling. Points (0, 0), (3, 0), (3, 1) give 0, 3, 4, hence v
    // = 0, 0.75, 1 with isDisUv.
    for (int k = 1; k < count; ++k)
        along[std::size_t(k)] =
            along[std::size_t(k - 1)] +
            Vector2::Distance(profile[std::size_t(k - 1)], profile[std::size_t(k)]);
    const float total = along.back();

    std::vector<int> ts;
    std::vector<Vector2> uv;
    for (int k = 0; k + 1 < count; ++k)
        for (int i = 0; i < n; ++i)
            for (int corner = 0; corner < 6; ++corner) {
                int column = i + UvUArr[corner], row = k + UvVArr[corner];
                // The position wraps to column 0 after the last step, but u below uses the
                // unwrapped column, so the last quad ends at u = 1.
                ts.push_back(column % n + n * row);
                // A total of 0 means that all profile points coincide; the test avoids dividing by
                // it. The other branch is covered by count being at least 2.
                float v = isDisUv ? (total > 0 ? along[std::size_t(row)] / total : 0)
                                  : float(row) / float(count - 1);
                uv.push_back(Vector2(float(column) / float(n), v));
            }
    VsTsUvRn(mesh, PerCorner(ring, ts), Sequence(ts.size()), uv);
}

void Road(Mesh& mesh, bool isLoop, const std::vector<Vector3>& points, const Vector2& size) {
    if (points.size() < 2) return;
    std::vector<Vector3> path = points;
    if (isLoop) path.push_back(points.front());
    const int count = static_cast<int>(path.size());
    // An upper bound: each stretch takes 24 corners and the two end caps 12 together.
    CheckVertices(static_cast<long long>(count) * 24);

    // The step turned a quarter in the ground plane: (0, 0, 1) gives (1, 0, 0). Height is dropped,
    // so the strip stays level from side to side.
    auto across = [&](int from, int to) {
        Vector3 d = path[std::size_t(to)] - path[std::size_t(from)];
        return Vector3(d.z, 0, -d.x);
    };
    std::vector<Vector3> vs;
    Vector3 previous = Vector3::Zero();
    const Vector3 up(0, size.y / 2, 0);
    for (int i = 0; i < count; ++i) {
        Vector3 side;
        // The first and last rings of a loop share one point, so both take the average of the
        // first and last steps and their edges meet.
        if (isLoop && (i == 0 || i == count - 1)) {
            side = ((across(0, 1) + across(count - 2, count - 1)) * 0.5f).Normalized();
        } else {
            // The last point has no next step and uses the one before. At the first point previous
            // is zero, so the first step alone decides.
            Vector3 step = i + 1 < count ? across(i, i + 1) : across(i - 1, i);
            side = (previous + step).Normalized();
        }
        previous = side;
        Vector3 p = path[std::size_t(i)], w = side * (size.x / 2);
        // Four corners in order around the cross-section; the face loop and the end caps below
        // count on this order.
        vs.insert(vs.end(), {p - w - up, p - w + up, p + w + up, p + w - up});
    }

    std::vector<int> ts;
    for (int i = 0; i + 1 < count; ++i)
        for (int j = 0; j < 4; ++j)
            for (int corner = 0; corner < 6; ++corner)
                ts.push_back((UvUArr[corner] + j) % 4 + 4 * (UvVArr[corner] + i));
    const int V = static_cast<int>(vs.size());
    // Caps on the first and last rings, the last one in reverse order so that it faces the other
    // way.
    ts.insert(ts.end(), {0, 1, 3, 3, 1, 2, V - 1, V - 2, V - 4, V - 4, V - 2, V - 3});

    std::vector<Vector2> uv;
    uv.reserve(ts.size());
    // Recovers stretch, face and corner from the position in ts, so it depends on the loop order
    // above. c = 31 is stretch 1, face 1, corner 1, which gives u = 0.25 and ring 2.
    for (std::size_t c = 0; c < ts.size(); ++c) {
        std::size_t corner = (c % 24) % 6;
        // Whole face and ring numbers: the divisions are meant to drop the remainder.
        const std::size_t face = (c % 24) / 6 + std::size_t(UvUArr[corner]);
        const std::size_t ring = c / 24 + std::size_t(UvVArr[corner]);
        float u = float(face) * 0.25f;
        float v = float(ring) / float(count - 1);
        uv.push_back(Vector2(u, v));
    }
    VsTsUvRn(mesh, PerCorner(vs, ts), Sequence(ts.size()), uv);
}

}  // namespace Msh
