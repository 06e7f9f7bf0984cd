// Selectable.cpp: interactability and references of widgets.
#include "platform/ui/Selectable.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace UI {

// Decides whether a widget accepts input, from its own flag, its active state and the canvas
// groups, and looks after its references. Awake adds the RectTransform up front, so later layout
// reads find one.
bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           CanvasGroup::Combined(GetSceneObject()).interactable;
}

RectTransform* Selectable::GetRectTransform() const { return RectTransform::Of(GetSceneObject()); }

void Selectable::TargetGraphic(Graphic* g) { target_ = g; }

void Selectable::Awake() { GetRectTransform(); }

// The copied target_ still holds the source's reference until it goes through the map.
void Selectable::OnCloned(const CloneMap& map) { map.Remap(target_); }

}  // namespace UI
