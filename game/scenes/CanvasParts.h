// CanvasParts.h: the interface's building blocks: placed elements, text, images, counters,
// buttons and panels, in the layout units of a 1080x1920 reference screen.
#pragma once

#include <string>

#include "game/main/Enum.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Font.h"

class FormatTxt;
class SceneObject;
class Transform;
class UIButton;
namespace UI {
class Image;
class Text;
}  // namespace UI

namespace CanvasParts {

/// Panels darken the board enough for white text over its brightest parts.
inline const Color kPanel(0.04f, 0.04f, 0.07f, 0.8f);
/// Canvas units of the rim that keeps text over the board readable.
inline constexpr float kRim = 6;

/// An element of `size` whose centre sits at `pos` from the `anchor` point of its parent.
SceneObject* Element(const std::string& name, Transform* parent, const Vector2& anchor,
                     const Vector2& pos, const Vector2& size);
/// An element that fills the parent's whole rectangle.
SceneObject* Stretched(const std::string& name, Transform* parent);
/// Text that lets the pointer through to what lies under it.
UI::Text* AddText(SceneObject* o, const std::string& text, int size,
                  TextAnchor align = TextAnchor::MiddleCenter);
UI::Image* AddImage(SceneObject* o, const Color& col, bool catchesPointer = false);
/// Text drawn straight over the board: a rim in black or white keeps it readable on anything.
UI::Text* Rimmed(UI::Text* t);
UI::Text* Label(const std::string& name, Transform* parent, const Vector2& anchor,
                const Vector2& pos, const Vector2& size, const std::string& text, int fontSize);
/// A text that shows a number through `format` ("(data)" stands for the number).
FormatTxt* Counter(const std::string& name, Transform* parent, const Vector2& anchor,
                   const Vector2& pos, const std::string& format, int fontSize = 56);
/// A pointer-pressed button whose UIButton does the action of `type`.
UIButton* AddButton(const std::string& name, Transform* parent, const Vector2& anchor,
                    const Vector2& pos, const Vector2& size, const std::string& label,
                    UIButtonType type, int fontSize = 52);
/// A full-screen panel that catches the pointer, shown or hidden from the start.
SceneObject* Panel(const std::string& name, Transform* parent, bool active);

}  // namespace CanvasParts
