// RotModel.h: a component holding a surface of revolution, rebuilt on request.
#pragma once

#include <memory>
#include <vector>

#include "framework/extensions/scene/Tf.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/render/Mesh.h"

/// The profile `points` (x = distance from the axis, y = height) swept around y in `n` steps
/// and placed by `t` (see Msh::RotModel). Built only by UpdateMesh, never per frame. A copy
/// made by Clone builds a mesh of its own on its first UpdateMesh.
class RotModel : public Behaviour {
public:
    RotModel() = default;
    RotModel(const RotModel&) = default;

    bool isFill = true;
    bool isDisUv = true;
    int n = 8;
    std::vector<Vector2> points{{-0.5f, -0.5f}, {-0.5f, 0.5f}};
    Tf t;
    /// None until the first build.
    std::shared_ptr<Mesh> mesh;

    void UpdateMesh();
    /// A Clone copy drops the original's mesh, so it builds one of its own.
    void OnCloned(const CloneMap&) override { mesh.reset(); }
};
