// Overlay.h: the immediate-mode overlay: labels that components add each frame from OnOverlay.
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
#include "platform/render/PixelTexture.h"

// The immediate-mode names stay outside namespace UI: they follow the usual immediate-mode
// spelling (GUI, OverlayStyle) and do not clash with anything.

/// How an overlay label looks. A font size of 0 uses the font's default (13 pixels).
struct OverlayStyle {
    int fontSize = 0;
    ::FontStyle fontStyle = ::FontStyle::Normal;
    std::shared_ptr<::Font> font;  // nullptr: Font::Default()
    ::Color textColor = ::Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines at the label's width.
    bool wordWrap = false;
    bool richText = true;
    /// Drawn stretched under the text (nullptr: nothing).
    std::shared_ptr<PixelTexture> background;
};

/// One label of this frame's overlay. The rectangle is in screen pixels with the origin at the
/// top-left and y growing downwards, as immediate-mode layouts are written (unlike pointer and
/// screen positions, which run from the bottom-left; see Overlay::ScreenToOverlay).
struct OverlayLabel {
    ::Rect rect;
    std::string text;
    OverlayStyle style;
};

/// A component whose OnOverlay is called once per frame in the frame's overlay pass,
/// while it is active and enabled, in creation order, before drawers added with Overlay::AddDrawer.
class OverlayBehaviour : public Behaviour {
public:
    OverlayBehaviour();
    OverlayBehaviour(const OverlayBehaviour& other);
    virtual void OnOverlay() {}
};

namespace Overlay {

/// Adds a label to this frame's overlay. Valid only inside the overlay pass (OnOverlay or a
/// drawer); elsewhere it throws EngineError, since the label would be wiped before anything drew
/// it.
void Label(const ::Rect& rect, const std::string& text, const OverlayStyle& style = OverlayStyle());
/// The labels of the last overlay pass, in call order. The list is cleared when the next
/// overlay pass starts, so the renderer (which draws after the pass) and tests read it whole.
const std::vector<OverlayLabel>& Labels();

/// Calls `draw` in every overlay pass while `owner` is active and enabled; it is dropped when
/// the owner is destroyed. Returns an id for RemoveDrawer. Throws MissingReferenceError without
/// an owner.
int AddDrawer(Behaviour* owner, std::function<void()> draw);
void RemoveDrawer(int id);

/// A point from pixels from the bottom-left to overlay coordinates (from the top-left).
Vector2 ScreenToOverlay(const Vector2& screen);

/// Engine-internal: the frame's overlay pass (clears the list, runs OnOverlay and drawers).
void RunOverlayPass();
/// Engine-internal (Engine::Reset, after the objects are gone): no labels, behaviours or drawers.
void Reset();

}  // namespace Overlay
