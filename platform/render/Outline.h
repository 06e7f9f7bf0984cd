// Outline.h: the outline effect drawn around the renderers of a scene object.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

/// Draws a coloured outline around every renderer on its object and below it. The outline pass
/// of the renderer reads these values each frame; an outline that is disabled (or on an
/// inactive object) draws nothing.
class Outline : public Behaviour {
public:
    /// Which parts of the outline show: everywhere, only where the object is visible, only
    /// where something hides it, or a filled silhouette.
    enum class Mode {
        OutlineAll,
        OutlineVisible,
        OutlineHidden,
        OutlineAndSilhouette,
        SilhouetteOnly
    };

    Outline() = default;
    Outline(const Outline&) = default;

    Mode OutlineMode() const { return mode_; }
    void OutlineMode(Mode mode) { mode_ = mode; }
    /// Width in screen pixels at a 1080-pixel-high screen (scaled with the screen height).
    float OutlineWidth() const { return width_; }
    /// Throws ContentError for a negative or non-finite width.
    void OutlineWidth(float width);
    const ::Color& OutlineColor() const { return color_; }
    void OutlineColor(const ::Color& c) { color_ = c; }

private:
    Mode mode_ = Mode::OutlineAll;
    float width_ = 2;
    ::Color color_ = ::Color::White();
};
