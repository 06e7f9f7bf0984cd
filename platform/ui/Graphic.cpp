// Graphic.cpp: canvas look-up, draw colour and the default interface material.
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiRect.h"

namespace UI {

void Graphic::OnCreate() { GetUiRect(); }

// Built on the first call and then shared by each graphic without its own material, so a change
// made to it shows on all of them.
const MaterialPtr& Graphic::DefaultMaterial() {
    static const MaterialPtr material = [] {
        auto m = Material::Create("Interface");
        m->Name("Default UI Material");
        return m;
    }();
    return material;
}

const MaterialPtr& Graphic::MaterialForRendering() const {
    return material_ ? material_ : DefaultMaterial();
}

Canvas* Graphic::GetCanvas() const {
    return GetSceneObject() ? FindInParent<Canvas>(true) : nullptr;
}

UiRect* Graphic::GetUiRect() const { return UiRect::Of(GetSceneObject()); }

::Color Graphic::DrawColor() const {
    ::Color c = color_;
    // Only the returned copy is scaled: a stored alpha of 0.8 under a 0.5 group draws at 0.4, and
    // color_ stays 0.8.
    c.a *= FadeGroup::Combined(GetSceneObject()).alpha;
    return c;
}

}  // namespace UI
