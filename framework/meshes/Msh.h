// Msh.h: triangle meshes built in code (box, cone, spheres, torus, sectors, revolved profiles,
// road strips) and the helpers that fill a mesh from plain arrays.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/extensions/scene/Tf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

class SceneObject;

/// Every generator first clears the mesh, then fills it; triangles run clockwise seen from
/// outside (the front face). Angles are degrees; a point at angle a on a circle of radius r is
/// (r cos a, y, r sin a). Cost: linear in the vertices made, no allocation beyond the arrays.
///
/// Counts that cannot make the shape (a cone of fewer than 3 sides, a sphere of fewer than 3
/// segments or 2 rings, an icosphere of more than kMaxIcoSubdivisions subdivisions, a mesh of
/// more than kMaxVertices vertices) throw ContentError and leave the mesh as it was.
namespace Msh {

/// The two triangles of a grid quad as (column step, row step) per corner: the quad at
/// (column j, row i) gives (j, i), (j, i + 1), (j + 1, i) and (j + 1, i), (j, i + 1), (j + 1, i +
/// 1).
inline constexpr int UvUArr[6] = {0, 0, 1, 1, 0, 1};
inline constexpr int UvVArr[6] = {0, 1, 0, 0, 1, 1};

/// Beyond this an icosphere has over a million triangles.
inline constexpr int kMaxIcoSubdivisions = 8;
/// Largest vertex count a generator makes (indices stay far inside int).
inline constexpr long long kMaxVertices = 1 << 24;

// ---- filling: clear, set vertices and triangles, then what the name says ----

void VsTs(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts);
/// Then recomputes normals (smooth where vertices are shared).
void VsTsRn(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts);
/// One vertex per triangle corner first, so the recomputed normals are flat, per face.
void VsTsRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts);
void VsTsUv(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
            const std::vector<Vector2>& uv);
void VsTsUvRn(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
              const std::vector<Vector2>& uv);
/// Vertices and texture coordinates un-shared per corner, then flat recomputed normals.
void VsTsUvRn2(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
               const std::vector<Vector2>& uv);
void VsTsNs(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
            const std::vector<Vector3>& ns);
void VsTsNsUv(Mesh& mesh, const std::vector<Vector3>& vs, const std::vector<int>& ts,
              const std::vector<Vector3>& ns, const std::vector<Vector2>& uv);

// ---- scene and placement ----

/// When mesh is unset: a new mesh, made the shared mesh of go's MeshHolder, and a "Standard"
/// material for go's MeshVisual when it has none. A missing filter or renderer is added.
/// Nothing when mesh is already set. A null go throws MissingReferenceError.
void Init(std::shared_ptr<Mesh>& mesh, SceneObject* go);
/// Every vertex v becomes tf.t + rotation(tf.r) * (v scaled by tf.s). Normals follow the
/// surface: scaled by the inverse scale, turned, re-normalised (a normal of length 1e-5 or less
/// becomes zero), so a stretched sphere still lights correctly.
void UpdTf(Mesh& mesh, const Tf& tf);

// ---- shapes ----

/// 24 vertices (four per face, faces -x, +x, -y, +y, -z, +z), 12 triangles, face normals, and
/// texture coordinates that lay the faces out as a cross on a 4 x 3 grid.
void Box(Mesh& mesh, const Vector3& size);
/// Bottom radius radius1 at y = -depth / 2, top radius radius2 at +depth / 2, `vertices` sides:
/// 4n + 2 vertices (side and cap copies of each rim point, plus the seam). Smooth side normals
/// with isVertexNormal, else flat ones. A cylinder is a cone with equal radii.
void Cone(Mesh& mesh, int vertices, float radius1, float radius2, float depth, bool isVertexNormal);
/// Longitude-latitude sphere: rings - 1 rings of segments + 1 vertices (the seam repeated),
/// bottom to top, and one pole vertex pair per segment. Normals point away from the centre with
/// isVertexNormal, else flat ones.
void UvSphere(Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal);
/// The twenty-faced sphere, each face split in four subdivisions - 1 times; every vertex at
/// distance radius. 1 (or less) gives 12 vertices and 20 faces, 2 gives 42 and 80. No uv.
void IcoSphere(Mesh& mesh, int subdivisions, float radius);
/// The index of the vertex halfway along edge (p1, p2), pushed out to length r, made on the
/// first request for that edge (either direction) and remembered in dic.
int GetMidPntIdx(int p1, int p2, std::vector<Vector3>& vs,
                 std::unordered_map<std::int64_t, int>& dic, float r);
/// Ring of majorSegments tubes around y; (M + 1) * (N + 1) vertices. With isVertexNormal the
/// normals are the offsets from the tube centre (length minorRadius, as built), else flat ones.
void Torus(Mesh& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
           bool isVertexNormal);
/// A slice of a cylinder of radius r and height h centred at y = dy, opening ang degrees about
/// staAng, in n steps: a sector (through the axis) or, with isSegment, a circular segment (cut
/// along the chord). Flat normals, no uv.
void SectorSegment(Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n,
                   bool isSegment);
/// The surface swept by the profile points (x = distance from the axis, y = height) around y in
/// n steps, placed by tf. With isFill the profile is closed at the axis at both ends. Flat
/// normals; v runs along the profile by length (isDisUv) or by row. A profile of fewer than
/// two points (after filling) gives an empty mesh.
void RotModel(Mesh& mesh, bool isFill, bool isDisUv, int n, const std::vector<Vector2>& points,
              const Tf& tf);
/// A rectangular strip of size.x by size.y (width, height) along the points, closed at both
/// ends; with isLoop the last point joins the first. Fewer than two points: nothing happens.
void Road(Mesh& mesh, bool isLoop, const std::vector<Vector3>& points, const Vector2& size);

}  // namespace Msh
