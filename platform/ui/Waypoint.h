// Waypoint.h: on-screen markers for scene objects: an icon or arrow with a text at the object's
// screen position, or an arrow at the screen edge while the object is off screen.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Camera;
class Transform;

namespace UI {

/// A marker over its owner (usually its own object's transform). Drawn by the renderer from
/// Waypoints::Layout; a marker with no text and an arrow size of 0 shows nothing.
class WaypointMarker : public Behaviour {
public:
    WaypointMarker() = default;
    WaypointMarker(const WaypointMarker&) = default;

    std::string text;
    ::Color color{1, 1, 1, 1};
    /// Side of the icon or arrow in screen pixels.
    float arrowSize = 0;
    Ref<Transform> owner;

    void OnCloned(const CloneMap& map) override;
};

/// The one text style shared by every marker (the manager's, in the scene).
struct WaypointStyle {
    int fontSize = 24;
    /// Where the text sits relative to the marker point, in screen pixels.
    Vector2 contentOffset{0, 0};
};

namespace Waypoints {

WaypointStyle& Style();

/// Where one marker is drawn this frame.
struct Placement {
    const WaypointMarker* marker = nullptr;
    /// Screen pixels from the bottom-left: the owner's screen point, or the point on the edge
    /// (inset by `margin`) towards it when it is off screen.
    Vector2 screen;
    bool onScreen = true;
    /// Off screen: direction of the edge arrow, degrees counter-clockwise from +x.
    float arrowAngle = 0;
};

/// Placements of every active marker that shows something, in scene order. An owner behind the
/// camera counts as off screen, its arrow pointing the way the camera would have to turn.
std::vector<Placement> Layout(const Camera& camera, const Vector2& screenSize, float margin);

}  // namespace Waypoints

}  // namespace UI
