// LineVisual.h: draws a polyline of camera-facing strips through a list of points.
#pragma once

#include <vector>

#include "platform/core/Setting.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

/// A polyline through its points (world space, or the transform's local space when
/// UseWorldSpace is off), its width and colour blended from the start to the end.
class LineVisual : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return positions_; }
    void Positions(std::vector<Vector3> points) { positions_ = std::move(points); }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// Checked: throws IndexOutOfRangeError.
    Vector3 GetPosition(int index) const { return At(positions_, index); }
    void SetPosition(int index, const Vector3& p) { At(positions_, index) = p; }

    float StartWidth() const { return startWidth_; }
    /// World units; negative widths throw ContentError.
    void StartWidth(float w);
    float EndWidth() const { return endWidth_; }
    void EndWidth(float w);
    Setting<::Color> StartColor{::Color::White()};
    Setting<::Color> EndColor{::Color::White()};
    Setting<bool> UseWorldSpace{true};
    /// Joins the last point back to the first.
    Setting<bool> Loop{false};

    /// Around the points, grown by the larger width; in world space the box is carried back
    /// into local units, so GetBounds stays right.
    ::Bounds LocalBounds() const override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1;
    float endWidth_ = 1;
};
