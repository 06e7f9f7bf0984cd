// Graphic.h: base of the interface elements that draw something (texts and images).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Setting.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace UI {

class Canvas;
class UiRect;

/// Something drawn in its UiRect's rectangle, tinted by its colour (alpha times the
/// FadeGroup alpha). With RaycastTarget it catches the pointer: the hit test stops at the
/// topmost such graphic, and a widget (Interactive) on it or above it receives the press.
/// Accessors named like types (Color) use Get/Set.
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    const ::Color& GetColor() const { return color_; }
    void SetColor(const ::Color& c) { color_ = c; }
    Setting<bool> RaycastTarget{true};
    /// nullptr draws with the shared "Interface" material.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
    /// The material in effect: the own one or the shared default.
    const MaterialPtr& MaterialForRendering() const;

    /// Nearest canvas at or above the element, or nullptr.
    Canvas* GetCanvas() const;
    /// Added when missing.
    UiRect* GetUiRect() const;
    /// The colour as drawn: alpha multiplied by the enclosing FadeGroups.
    ::Color DrawColor() const;

    /// The shared "Interface" material.
    static const MaterialPtr& DefaultMaterial();

    /// Gives the object its UiRect if it has none yet.
    void OnCreate() override;

private:
    ::Color color_ = ::Color::White();
    MaterialPtr material_;
};

}  // namespace UI
