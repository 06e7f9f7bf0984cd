// GUI.h: the immediate-mode overlay: labels that components add each frame from OnGUI.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Font.h"
#include "platform/render/Texture2D.h"

// The immediate-mode names stay outside namespace UI: they follow the usual immediate-mode
// spelling (GUI, GUIStyle) and do not clash with anything.

/// How an overlay label looks. A font size of 0 uses the font's default (13 pixels).
struct GUIStyle {
    int fontSize = 0;
    ::FontStyle fontStyle = ::FontStyle::Normal;
    std::shared_ptr<::Font> font;  // nullptr: Font::Default()
    ::Color textColor = ::Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines at the label's width.
    bool wordWrap = false;
    bool richText = true;
    /// Drawn stretched under the text (nullptr: nothing).
    std::shared_ptr<Texture2D> background;
};

/// One label of this frame's overlay. The rectangle is in screen pixels with the origin at the
/// top-left and y growing downwards, as immediate-mode layouts are written (unlike pointer and
/// screen positions, which run from the bottom-left; see GUI::ScreenToGui).
struct GuiLabel {
    ::Rect rect;
    std::string text;
    GUIStyle style;
};

/// A component whose OnGUI is called once per frame in the frame's overlay pass,
/// while it is active and enabled, in creation order, before drawers added with GUI::AddDrawer.
class GuiBehaviour : public Behaviour {
public:
    GuiBehaviour();
    GuiBehaviour(const GuiBehaviour& other);
    virtual void OnGUI() {}
};

namespace GUI {

/// Adds a label to this frame's overlay. Valid only inside the overlay pass (OnGUI or a drawer);
/// elsewhere it throws EngineError, since the label would be wiped before anything drew it.
void Label(const ::Rect& rect, const std::string& text, const GUIStyle& style = GUIStyle());
/// The labels of the last overlay pass, in call order. The list is cleared when the next
/// overlay pass starts, so the renderer (which draws after the pass) and tests read it whole.
const std::vector<GuiLabel>& Labels();

/// Calls `draw` in every overlay pass while `owner` is active and enabled; it is dropped when
/// the owner is destroyed. Returns an id for RemoveDrawer. Throws MissingReferenceError without
/// an owner.
int AddDrawer(Behaviour* owner, std::function<void()> draw);
void RemoveDrawer(int id);

/// A point from pixels from the bottom-left to overlay coordinates (from the top-left).
Vector2 ScreenToGui(const Vector2& screen);

/// Engine-internal: the frame's overlay pass (clears the list, runs OnGUI and drawers).
void RunOverlayPass();

}  // namespace GUI
