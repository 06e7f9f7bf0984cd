// TapInput.h: turns a press on the board into Move() of the unit under the pointer.
#pragma once

#include <optional>

#include "game/main/MB.h"

class Food;

/// On the frame the pointer goes down (and not over an interactive interface element), casts a
/// ray from the main camera through the pointer and calls Move() once on the unit whose body is
/// the first solid (non-trigger) collider hit, if it is a unit's. Nothing while the board is
/// held (pause, settings).
class TapInput : public MB {
public:
    TapInput() = default;
    TapInput(const TapInput&) = default;

    void OnFrame() override;

    /// The unit under a screen point, or nullptr (no main camera, or the ray's first solid hit is
    /// not a unit).
    static Food* UnitAt(const Vector3& screenPoint);
    /// A screen point (z 0) where a tap reaches this unit: the middle of its body when nothing
    /// stands in front of it, else the first point of its body that shows; none when none does.
    static std::optional<Vector3> TapPoint(const Food* f);
};
