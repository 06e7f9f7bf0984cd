// UiRect.h: the layout rectangle of an interface element, relative to its parent's.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class Camera;

namespace UI {

/// Sits beside an interface element's Transform and places it inside the parent element's
/// rectangle. Anchors (normalised points of the parent rectangle) say what the element is tied
/// to; with equal anchors it keeps a fixed size (SizeDelta), with different anchors it stretches
/// with the parent (SizeDelta is then added to the anchored span). AnchoredPosition is the pivot's
/// offset from the anchor reference point (the anchors blended by the pivot). Units are the
/// parent's local units; on a screen-space canvas those are pixels divided by the scale factor.
///
/// The element's Transform stays the placement everyone else sees: AnchoredPosition writes its
/// local x and y, and moving the Transform directly (tweens, SetParent) moves AnchoredPosition
/// with it. When a parent rectangle changes, children keep their AnchoredPosition and are
/// re-placed the next time they are read (or by the canvas layout pass).
///
/// The rectangle of a root screen-space canvas is the screen (see Canvas). Without a parent
/// element the parent rectangle is empty, at the origin. Rectangle reads cost O(depth).
class UiRect : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    UiRect() = default;
    UiRect(const UiRect& other);

    /// The element's UiRect, added when it has none. Throws MissingReferenceError for
    /// nullptr.
    static UiRect* Of(SceneObject* object);

    const Vector2& AnchorMin() const { return anchorMin_; }
    void AnchorMin(const Vector2& v);
    const Vector2& AnchorMax() const { return anchorMax_; }
    void AnchorMax(const Vector2& v);
    /// Normalised within the own rectangle; (0.5, 0.5) is the centre.
    const Vector2& Pivot() const { return pivot_; }
    void Pivot(const Vector2& v);
    Vector2 AnchoredPosition() const;
    void AnchoredPosition(const Vector2& v);
    const Vector2& SizeDelta() const { return sizeDelta_; }
    void SizeDelta(const Vector2& v);
    /// Lower-left corner relative to the lower-left anchor, and upper-right relative to the
    /// upper-right anchor (the insets of a stretched element). Setting keeps the other corner.
    Vector2 OffsetMin() const;
    void OffsetMin(const Vector2& v);
    Vector2 OffsetMax() const;
    void OffsetMax(const Vector2& v);
    /// Makes the element `size` wide (or high) under its current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in the element's own local units, relative to its pivot. Named GetRect
    /// because a member called Rect would hide the type.
    ::Rect GetRect() const;
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The screen pixels the element covers (box around its corners), for a screen-space canvas.
    ::Rect ScreenRect() const;
    /// The point of the element's plane under a screen point, in its local units. Without a
    /// camera the screen is the world plane z = 0 seen along +z (screen-space canvases); with
    /// one, the camera's ray through the pixel. False when the plane is edge-on or behind.
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local,
                                 const Camera* camera = nullptr) const;
    /// The screen point lies inside the rectangle (minimum edges in, maximum edges out).
    bool ContainsScreenPoint(const Vector2& screen, const Camera* camera = nullptr) const;

    /// The UiRect of the parent object, or nullptr.
    UiRect* ParentRect() const;
    /// Brings the Transform up to date with the layout (see the class comment). Cheap when
    /// nothing changed; the canvas layout pass calls it top-down.
    void Sync() const;

private:
    friend class Canvas;
    Vector2 AnchorReference() const;
    /// The point the anchors and pivot give inside the parent's rect `parent`.
    Vector2 AnchorReferenceIn(const ::Rect& parent) const;
    /// The rectangle for a parent of this size.
    ::Rect RectIn(const Vector2& parentSize) const;
    void ApplyRootCanvas() const;
    /// Syncs this element's ancestors root first, then this one; returns this element's rect,
    /// so each level reads its parent's rect once.
    ::Rect SyncChain() const;
    void SyncIn(const ::Rect& parent) const;
    void Write(const Vector2& ref) const;
    template <class F>
    void Edit(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{0, 0};
    // What this component last wrote to (or read from) the Transform, to tell our own writes
    // from moves made by others.
    mutable Vector2 lastWritten_{0, 0};
    mutable Vector2 lastRef_{0, 0};
    mutable bool synced_ = false;
};

}  // namespace UI
