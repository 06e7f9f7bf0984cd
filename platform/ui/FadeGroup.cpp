// FadeGroup.cpp: combining nested groups.
#include "platform/ui/FadeGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace UI {

// The walk starts at the object itself, and a null object gets the neutral effect.
FadeGroup::Effect FadeGroup::Combined(const SceneObject* object) {
    Effect e;
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        const FadeGroup* g = t->GetSceneObject()->Get<FadeGroup>();
        if (!g) continue;
        e.alpha *= g->alpha_;
        e.interactable = e.interactable && g->Interactable();
        e.blocksRaycasts = e.blocksRaycasts && g->BlocksRaycasts();
        // Leaving after the merge keeps this group's own values: 0.5 inside a 0.4 group gives 0.5,
        // not 0.2.
        if (g->IgnoreParentGroups()) break;
    }
    return e;
}

}  // namespace UI
