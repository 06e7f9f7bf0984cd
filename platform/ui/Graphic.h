// Graphic.h: base of the interface elements that draw something (texts and images).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace UI {

class Canvas;
class RectTransform;

/// Something drawn in its RectTransform's rectangle, tinted by its colour (alpha times the
/// CanvasGroup alpha). With RaycastTarget it catches the pointer: the hit test stops at the
/// topmost such graphic, and a widget (Selectable) on it or above it receives the press.
/// Accessors named like types (Color) use Get/Set.
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    const ::Color& GetColor() const { return color_; }
    void SetColor(const ::Color& c) { color_ = c; }
    bool RaycastTarget() const { return raycastTarget_; }
    void RaycastTarget(bool on) { raycastTarget_ = on; }
    /// nullptr draws with the shared "UI/Default" material.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
    /// The material in effect: the own one or the shared default.
    const MaterialPtr& MaterialForRendering() const;

    /// Nearest canvas at or above the element, or nullptr.
    Canvas* GetCanvas() const;
    /// Added when missing.
    RectTransform* GetRectTransform() const;
    /// The colour as drawn: alpha multiplied by the enclosing CanvasGroups.
    ::Color DrawColor() const;

    /// The shared "UI/Default" material.
    static const MaterialPtr& DefaultMaterial();

    /// Gives the object its RectTransform if it has none yet.
    void Awake() override;

private:
    ::Color color_ = ::Color::White();
    bool raycastTarget_ = true;
    MaterialPtr material_;
};

}  // namespace UI
