// MeshVisual.h: draws the mesh of the MeshHolder on the same object.
#pragma once

#include "platform/render/Renderer.h"

/// Draws its object's MeshHolder mesh, sub-mesh i with material slot i (the last slot repeats
/// for sub-meshes beyond the slots). Without a filter or mesh nothing is drawn.
class MeshVisual : public Renderer {
public:
    /// The mesh's bounds, or an empty box at the origin without a mesh.
    ::Bounds LocalBounds() const override;
};
