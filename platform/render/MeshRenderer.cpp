// MeshRenderer.cpp: bounds of the filtered mesh.
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"

::Bounds MeshRenderer::LocalBounds() const {
    // The object is tested first, so a renderer without one skips the component look-up and
    // returns the default box.
    const MeshFilter* f = GetSceneObject() ? GetComponent<MeshFilter>() : nullptr;
    return f && f->SharedMesh() ? f->SharedMesh()->GetBounds() : ::Bounds();
}
