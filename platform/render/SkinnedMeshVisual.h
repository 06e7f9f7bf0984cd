// SkinnedMeshVisual.h: a renderer that holds its own mesh and the bones that would deform it.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

/// Draws its shared mesh with its object's transform, like a MeshVisual. The bone list is kept
/// for a later skinning pass; figures here animate by moving whole parts, so nothing reads the
/// bones yet. Bones are references: a destroyed bone reads as absent. A Clone copy points
/// bones inside the copied hierarchy at their copies.
class SkinnedMeshVisual : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    void Bones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Transform* RootBone() const { return rootBone_.Get(); }
    void RootBone(Transform* bone) { rootBone_ = bone; }

    ::Bounds LocalBounds() const override { return mesh_ ? mesh_->GetBounds() : ::Bounds(); }
    void OnCloned(const CloneMap& map) override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};
