// MeshHolder.h: the component that gives a scene object its mesh.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

/// Holds the mesh a MeshVisual on the same object draws. The mesh is shared: a Clone
/// copy points at the same mesh, and editing it changes every filter that holds it.
class MeshHolder : public Component {
public:
    /// nullptr until a mesh is given.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};
