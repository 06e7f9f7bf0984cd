// FoodBadge.cpp: swapping the badge mesh.
#include "game/puzzle/FoodBadge.h"

#include "game/puzzle/FoodLook.h"
#include "platform/base/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshHolder.h"

// Fetches the badge mesh before recording the type, so a type that FoodLook::Badge rejects by
// throwing leaves both the filter's mesh and shown_ as they were.
void FoodBadge::Show(int type) {
    auto* filter = Get<MeshHolder>();
    if (!filter)
        throw MissingReferenceError("badge on \"" + GetSceneObject()->Name() +
                                    "\" has no mesh filter");
    filter->SharedMesh(FoodLook::Badge(type));
    shown_ = type;
}
