// Interactive.cpp: interactability and references of widgets.
#include "platform/ui/Interactive.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace UI {

// Worked out afresh on each call; the cheap tests come first, so the walk through the parent
// groups is skipped when one fails.
bool Interactive::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           FadeGroup::Combined(GetSceneObject()).interactable;
}

UiRect* Interactive::GetUiRect() const { return UiRect::Of(GetSceneObject()); }

void Interactive::TargetGraphic(Graphic* g) { target_ = g; }

void Interactive::OnCreate() { GetUiRect(); }

// An override must call this, as InputField does, or target_ is not remapped.
void Interactive::OnCloned(const CloneMap& map) { map.Remap(target_); }

}  // namespace UI
