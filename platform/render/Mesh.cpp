// Mesh.cpp: validation, sub-mesh bookkeeping, bounds and normals of meshes.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <string>

#include "platform/base/Errors.h"

// Keeps a mesh's vertices, index triples, sub-mesh ranges and attribute lists in step with one
// another. Setters check their input against the current vertices_ before they assign, so vertices
// go in first, then triangles and attributes, and a rejected list changes nothing. The sub-meshes
// are back-to-back ranges of triangles_, so an edit to one range shifts the starts of those after
// it. Setters finish with Touch(), which raises the revision that tells the renderer to upload
// again.
void Mesh::CheckIndices(const std::vector<int>& triangles, std::size_t vertexCount) const {
    if (triangles.size() % 3 != 0)
        throw ContentError("mesh \"" + name_ + "\": triangle list length " +
                           std::to_string(triangles.size()) + " is not a multiple of 3");
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || std::size_t(triangles[i]) >= vertexCount)
            throw ContentError("mesh \"" + name_ + "\": triangle index " +
                               std::to_string(triangles[i]) + " at position " + std::to_string(i) +
                               " is outside the " + std::to_string(vertexCount) + " vertices");
}

template <class T>
void Mesh::CheckAttribute(const std::vector<T>& list, const char* what) const {
    // An empty list passes because it means the mesh lacks that attribute; any other list needs
    // exactly one entry per vertex.
    if (!list.empty() && list.size() != vertices_.size())
        throw ContentError("mesh \"" + name_ + "\": " + std::to_string(list.size()) + " " + what +
                           " for " + std::to_string(vertices_.size()) + " vertices");
}

void Mesh::Vertices(std::vector<Vector3> vertices) {
    if (!triangles_.empty()) {
        // The highest index alone decides, since CheckIndices has already kept negative ones out.
        // A highest index of 5 needs at least 6 vertices.
        int highest = *std::max_element(triangles_.begin(), triangles_.end());
        if (std::size_t(highest) >= vertices.size())
            throw ContentError("mesh \"" + name_ + "\": " + std::to_string(vertices.size()) +
                               " vertices are too few for triangle index " +
                               std::to_string(highest));
    }
    // A new count would break the rule that attribute lists are empty or match the vertices. With
    // an equal count they stay, so moved vertices keep their old normals until
    // RecalculateNormals() runs.
    if (vertices.size() != vertices_.size()) {
        normals_.clear();
        uv_.clear();
        colors_.clear();
    }
    vertices_ = std::move(vertices);
    // Must follow the assignment, because the box is computed from vertices_.
    RecalculateBounds();
    Touch();
}

void Mesh::Triangles(std::vector<int> triangles) {
    CheckIndices(triangles, vertices_.size());
    // Reads the size before the next line moves the list away.
    subMeshes_.assign(1, SubMesh{0, triangles.size()});
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::SubMeshCount(int count) {
    if (count < 1)
        throw ContentError("mesh \"" + name_ + "\": sub-mesh count " + std::to_string(count) +
                           " is below 1");
    if (std::size_t(count) < subMeshes_.size()) {
        // Ranges are contiguous, so the first dropped sub-mesh's start is the length to keep. This
        // has to run before subMeshes_ shrinks and loses that entry.
        triangles_.resize(subMeshes_[std::size_t(count)].start);
        subMeshes_.resize(std::size_t(count));
    } else {
        while (subMeshes_.size() < std::size_t(count))
            subMeshes_.push_back(SubMesh{triangles_.size(), 0});
    }
    Touch();
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    const SubMesh& s = At(subMeshes_, subMesh);
    auto first = triangles_.begin() + static_cast<std::ptrdiff_t>(s.start);
    return std::vector<int>(first, first + static_cast<std::ptrdiff_t>(s.count));
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    SubMesh& s = At(subMeshes_, subMesh);
    CheckIndices(triangles, vertices_.size());
    auto first = triangles_.begin() + static_cast<std::ptrdiff_t>(s.start);
    triangles_.erase(first, first + static_cast<std::ptrdiff_t>(s.count));
    // The position is computed afresh because erase invalidated the iterators at and after first.
    triangles_.insert(triangles_.begin() + static_cast<std::ptrdiff_t>(s.start), triangles.begin(),
                      triangles.end());
    // Signed, because the new list may be shorter. With ranges of 6, 3 and 3 indices, giving
    // sub-mesh 0 three indices makes delta -3, and the later starts go from 6 and 9 to 3 and 6.
    std::ptrdiff_t delta =
        static_cast<std::ptrdiff_t>(triangles.size()) - static_cast<std::ptrdiff_t>(s.count);
    s.count = triangles.size();
    for (std::size_t i = std::size_t(subMesh) + 1; i < subMeshes_.size(); ++i)
        subMeshes_[i].start = std::size_t(static_cast<std::ptrdiff_t>(subMeshes_[i].start) + delta);
    Touch();
}

void Mesh::Normals(std::vector<Vector3> normals) {
    CheckAttribute(normals, "normals");
    normals_ = std::move(normals);
    Touch();
}

void Mesh::Uv(std::vector<Vector2> uv) {
    CheckAttribute(uv, "texture coordinates");
    uv_ = std::move(uv);
    Touch();
}

void Mesh::Colors(std::vector<::Color> colors) {
    CheckAttribute(colors, "colours");
    colors_ = std::move(colors);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = ::Bounds(Vector3::Zero(), Vector3::Zero());
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = ::Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::RecalculateNormals() {
    // The cross product of two edges is twice the triangle's area along its normal, so summing
    // the raw products weights each face by its area.
    std::vector<Vector3> sum(vertices_.size(), Vector3::Zero());
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        Vector3 n = Vector3::Cross(vertices_[std::size_t(b)] - vertices_[std::size_t(a)],
                                   vertices_[std::size_t(c)] - vertices_[std::size_t(a)]);
        sum[std::size_t(a)] += n;
        sum[std::size_t(b)] += n;
        sum[std::size_t(c)] += n;
    }
    // Normalised by hand: Vector3::Normalized zeroes lengths below 1e-5, which would wipe the
    // normals of small but valid triangles.
    for (Vector3& n : sum) {
        float m = n.Magnitude();
        // The test avoids dividing by zero for vertices that no triangle with area uses.
        n = m > 0 ? n / m : Vector3::Zero();
    }
    normals_ = std::move(sum);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    // One empty range stays, so sub-mesh 0 exists even in a cleared mesh.
    subMeshes_.assign(1, SubMesh{});
    normals_.clear();
    uv_.clear();
    colors_.clear();
    RecalculateBounds();
    Touch();
}
