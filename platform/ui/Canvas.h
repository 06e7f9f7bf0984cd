// Canvas.h: the root of an interface: maps its elements to the screen and orders them.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

// Interface element types live in namespace UI: their common-word names (Image, Text, Button,
// Shadow) would otherwise collide, for instance with the backend's Image picture.
namespace UI {

class UiRect;

/// A canvas holds interface elements below it. A root canvas (no canvas above it) in
/// screen-space mode covers the screen: it drives its own UiRect and Transform so that
/// its rectangle is the screen divided by the scale factor, its lower-left corner sits at world
/// (0, 0) and one canvas unit is ScaleFactor() pixels, so world x, y of any element under it are
/// screen pixels from the bottom-left. Keep such canvases at the scene root. A world-space canvas
/// is placed by its Transform like any object. Canvases below another canvas are plain rectangles.
///
/// Root canvases draw (and receive the pointer) by SortingOrder, higher on top; equal orders
/// keep creation order, later on top. Within a canvas, later elements in the hierarchy draw on
/// top of earlier ones.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    /// FixedScale uses ScaleFactor as set. ScaleToReference scales the reference
    /// resolution to the screen, blending between matching the width (0) and the height (1)
    /// geometrically, so a 1080x1920 reference on a 540x960 screen gives 0.5 either way.
    enum class ScaleMode { FixedScale, ScaleToReference };

    Canvas();
    Canvas(const Canvas& other);
    /// Gives the object its UiRect if it has none yet.
    void OnCreate() override;

    RenderMode Mode() const { return mode_; }
    void Mode(RenderMode mode) { mode_ = mode; }
    ScaleMode Scaling() const { return scaling_; }
    void Scaling(ScaleMode mode) { scaling_ = mode; }
    /// The pixels per canvas unit in effect.
    float ScaleFactor() const;
    /// Used in FixedScale mode; must be positive (ContentError).
    void ScaleFactor(float factor);
    /// Pixels; both components must be positive (ContentError).
    const Vector2& ReferenceResolution() const { return referenceResolution_; }
    void ReferenceResolution(const Vector2& size);
    /// 0 matches the width, 1 the height; clamped to 0..1.
    float WidthHeightBlend() const { return match_; }
    void WidthHeightBlend(float match);
    int SortingOrder() const { return sortingOrder_; }
    void SortingOrder(int order) { sortingOrder_ = order; }

    /// No canvas above this one.
    bool IsRootCanvas() const;
    /// The outermost canvas at or above this one.
    Canvas* RootCanvas();
    /// A root screen-space canvas: it places itself over the screen.
    bool DrivesRoot() const { return mode_ == RenderMode::ScreenSpaceOverlay && IsRootCanvas(); }
    UiRect* GetUiRect();

    /// Root canvases on active objects, enabled, in drawing order (bottom first).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    /// Places every active element below this canvas (top-down UiRect::Sync). Cost: one
    /// pass over the elements.
    void UpdateLayout();
    /// UpdateLayout of every root canvas; the pointer hit test and the renderer call this
    /// before they read element positions.
    static void UpdateLayouts();

private:
    friend class UiRect;
    /// Writes the screen placement into the canvas's own UiRect and Transform.
    void ApplyRoot();

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    ScaleMode scaling_ = ScaleMode::FixedScale;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace UI
