// UiPlace.h: putting an interface element at fixed screen pixels in tests.
#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

/// An element with its lower-left corner at (x, y) of its parent's lower-left corner and the
/// given size; under a root canvas at scale 1 those are screen pixels.
inline UI::UiRect* PlaceAt(SceneObject* o, float x, float y, float w, float h) {
    auto* rt = UI::UiRect::Of(o);
    rt->AnchorMin(Vector2(0, 0));
    rt->AnchorMax(Vector2(0, 0));
    rt->Pivot(Vector2(0, 0));
    rt->SizeDelta(Vector2(w, h));
    rt->AnchoredPosition(Vector2(x, y));
    return rt;
}
