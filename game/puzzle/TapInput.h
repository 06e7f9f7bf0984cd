// TapInput.h: turns a press on the board into Move() of the unit under the pointer.
#pragma once

#include <optional>

#include "game/main/MB.h"

class Food;

/// On the frame the pointer goes down (and not over an interactive interface element), casts a
/// ray from the main camera through the pointer and calls Move() once on the unit it reaches:
/// the unit whose figure (head, body, badge) is the first solid (non-trigger) collider hit, or,
/// when the ray meets no solid body, the unit standing on the board cell where it meets the
/// floor (the nearer cell between two). A solid body that is not a unit's (obstacle, lift)
/// stops the tap. Nothing while the board is held (pause, settings).
class TapInput : public MB {
public:
    void OnFrame() override;

    /// The unit a tap at a screen point reaches, or nullptr (no main camera, the ray's first
    /// solid hit is not a unit, or it meets the floor off the board).
    static Food* UnitAt(const Vector3& screenPoint);
    /// A screen point (z 0) where a tap reaches this unit: the middle of its body when nothing
    /// stands in front of it, else the first point of its body that shows; none when none does.
    static std::optional<Vector3> TapPoint(const Food* f);
};
