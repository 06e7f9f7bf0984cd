// MeshParts.h: several generated shapes joined into one mesh, one sub-mesh per material.
#pragma once

#include <memory>
#include <vector>

#include "framework/extensions/scene/Tf.h"
#include "platform/math/Color.h"
#include "platform/render/Mesh.h"

/// Collects placed copies of shapes (built with Msh) and joins them into one mesh, so a figure
/// of several parts is one renderer and one draw per material instead of one object per part.
/// Texture coordinates are kept only when every part has them.
/// Cost: a copy of each part's arrays; meant for building shared meshes once.
class MeshParts {
public:
    /// Adds shape, placed by tf (see Msh::UpdTf): its sub-mesh k goes to sub-mesh subMesh + k of
    /// the result (subMesh 0 and up), so joined parts can be joined again.
    MeshParts& Add(const Mesh& shape, const Tf& tf = Tf(), int subMesh = 0);
    /// The same, painted: its vertices get `color` (vertex colours, which the renderer multiplies
    /// with the material's colour), so parts of several colours can share one material and one
    /// draw. A shape's own vertex colours are kept unless it is painted over; once any part has
    /// colours, parts without are white.
    MeshParts& Add(const Mesh& shape, const Tf& tf, int subMesh, const Color& color);
    /// The joined mesh, named name, with as many sub-meshes as the highest used index + 1.
    std::shared_ptr<Mesh> Build(const std::string& name) const;

private:
    struct Part {
        Mesh mesh;
        int subMesh;
        bool painted = false;
        Color color = Color::White();
    };
    std::vector<Part> parts_;
};
