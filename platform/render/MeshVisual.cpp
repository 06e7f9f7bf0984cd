// MeshVisual.cpp: bounds of the filtered mesh.
#include "platform/render/MeshVisual.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshHolder.h"

::Bounds MeshVisual::LocalBounds() const {
    // Get runs only when a scene object exists; a missing holder or null mesh yields default
    // bounds.
    const MeshHolder* f = GetSceneObject() ? Get<MeshHolder>() : nullptr;
    return f && f->SharedMesh() ? f->SharedMesh()->GetBounds() : ::Bounds();
}
