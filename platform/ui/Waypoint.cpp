// Waypoint.cpp: placing the markers on screen or on its edge.
#include "platform/ui/Waypoint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CloneMap.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace UI {

// Works out where markers appear on screen. Layout projects each marker's owner through the camera
// and keeps the point if it is in front and within the screen; otherwise it slides the marker
// along the line from the screen centre to an inset edge and adds an arrow angle. Style holds one
// instance shared by all callers.
void WaypointMarker::OnCloned(const CloneMap& map) { map.Remap(owner); }

namespace Waypoints {

WaypointStyle& Style() {
    static WaypointStyle style;
    return style;
}

std::vector<Placement> Layout(const Camera& camera, const Vector2& size, float margin) {
    std::vector<Placement> out;
    for (WaypointMarker* m : Objects::FindAll<WaypointMarker>()) {
        Transform* owner = m->owner.Get();
        if (!owner || (m->text.empty() && m->arrowSize <= 0)) continue;
        Vector3 p = camera.WorldToScreenPoint(owner->Position());
        Placement pl;
        pl.marker = m;
        const bool behind = p.z < 0;
        if (!behind && p.x >= 0 && p.x <= size.x && p.y >= 0 && p.y <= size.y) {
            pl.screen = Vector2(p.x, p.y);
            out.push_back(pl);
            continue;
        }
        // Off screen: from the centre towards the point (mirrored when behind the camera),
        // cut at the inset edge.
        Vector2 c(size.x * 0.5f, size.y * 0.5f);
        Vector2 d(p.x - c.x, p.y - c.y);
        if (behind) d = Vector2(-d.x, -d.y);
        // A point exactly at the centre has no direction; pointing down avoids multiplying zero by
        // an infinite scale.
        if (d.x == 0 && d.y == 0) d = Vector2(0, -1);
        // A margin larger than half the screen collapses to the centre instead of going negative.
        const float hx = std::max(c.x - margin, 0.0f), hy = std::max(c.y - margin, 0.0f);
        const float sx = d.x != 0 ? hx / std::fabs(d.x) : INFINITY;
        const float sy = d.y != 0 ? hy / std::fabs(d.y) : INFINITY;
        // The smaller scale meets an edge first. On 800 by 600 with margin 20, a point at (1200,
        // 300) gives 380 / 800 = 0.475 and lands at (780, 300).
        const float s = std::min(sx, sy);
        pl.screen = Vector2(c.x + d.x * s, c.y + d.y * s);
        pl.onScreen = false;
        pl.arrowAngle = std::atan2(d.y, d.x) * 57.29578f;
        out.push_back(pl);
    }
    return out;
}

}  // namespace Waypoints

}  // namespace UI
