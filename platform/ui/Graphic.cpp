// Graphic.cpp: canvas look-up, draw colour and the default interface material.
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace UI {

// Supplies what a drawn element needs: its rectangle, canvas, material and final colour. The
// getter is called for its side effect of adding a missing RectTransform.
void Graphic::Awake() { GetRectTransform(); }

const MaterialPtr& Graphic::DefaultMaterial() {
    // Built on the first call and then shared, so a change to it shows on every graphic without
    // its own material.
    static const MaterialPtr material = [] {
        auto m = Material::Create("UI/Default");
        m->Name("Default UI Material");
        return m;
    }();
    return material;
}

const MaterialPtr& Graphic::MaterialForRendering() const {
    return material_ ? material_ : DefaultMaterial();
}

Canvas* Graphic::GetCanvas() const {
    return GetSceneObject() ? GetComponentInParent<Canvas>(true) : nullptr;
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetSceneObject()); }

::Color Graphic::DrawColor() const {
    ::Color c = color_;
    // Works on a copy, leaving the stored colour alone: alpha 0.5 under a combined group alpha of
    // 0.5 draws at 0.25.
    c.a *= CanvasGroup::Combined(GetSceneObject()).alpha;
    return c;
}

}  // namespace UI
