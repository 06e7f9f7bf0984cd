// Mesh.h: triangle geometry (positions, triangle lists, normals, uv, colours) shared by renderers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

/// Triangle geometry in local units, shared through std::shared_ptr by mesh filters and skinned
/// renderers. Triangles are index triples into the vertex list; seen from the front their
/// corners run clockwise. The triangle list is split into sub-meshes (one material each);
/// Triangles() is all of them in order.
///
/// Every setter validates, so a mesh is always consistent: triangle indices outside the vertex
/// list, a list length that is not a multiple of three, or an attribute list (normals, uv,
/// colours) whose length is neither 0 nor the vertex count throw ContentError and leave the
/// mesh unchanged. Giving new vertices of another count drops the attribute lists, which
/// described the old vertices. Bounds follow the vertices automatically.
class Mesh {
public:
    Mesh() = default;
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    /// Throws ContentError when a triangle refers past the new vertex count.
    void Vertices(std::vector<Vector3> vertices);
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    /// All triangles of all sub-meshes, in sub-mesh order.
    const std::vector<int>& Triangles() const { return triangles_; }
    /// Replaces everything with one sub-mesh.
    void Triangles(std::vector<int> triangles);
    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Adds empty sub-meshes or drops trailing ones with their triangles; at least 1
    /// (ContentError).
    void SubMeshCount(int count);
    /// Throws IndexOutOfRangeError for a sub-mesh that does not exist.
    std::vector<int> GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);

    const std::vector<Vector3>& Normals() const { return normals_; }
    void Normals(std::vector<Vector3> normals);
    const std::vector<Vector2>& Uv() const { return uv_; }
    void Uv(std::vector<Vector2> uv);
    const std::vector<::Color>& Colors() const { return colors_; }
    void Colors(std::vector<::Color> colors);

    /// Axis-aligned box around the vertices in local units (zero size at the origin when empty).
    /// Named GetBounds because a member called Bounds would hide the type.
    const ::Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();
    /// Each vertex normal becomes the unit-length average of the normals of the triangles that
    /// use it, weighted by triangle area; a vertex in no triangle (or only in degenerate ones)
    /// gets zero. Cost: one pass over the triangles.
    void RecalculateNormals();
    /// Removes all vertices, attributes and triangles (one empty sub-mesh remains).
    void Clear();

    /// Bumped by every change, so the renderer knows when to re-upload.
    std::uint64_t Revision() const { return revision_; }

private:
    struct SubMesh {
        std::size_t start = 0;
        std::size_t count = 0;
    };
    void CheckIndices(const std::vector<int>& triangles, std::size_t vertexCount) const;
    template <class T>
    void CheckAttribute(const std::vector<T>& list, const char* what) const;
    void Touch() { ++revision_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<SubMesh> subMeshes_{SubMesh{}};
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<::Color> colors_;
    ::Bounds bounds_{};
    std::uint64_t revision_ = 1;
};
