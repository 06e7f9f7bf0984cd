// TapInput.h: turns a press on the board into Move() of the unit under the pointer.
#pragma once

#include "game/main/MB.h"

class Food;

/// On the frame the pointer goes down (and not over an interactive interface element), casts a
/// ray from the main camera through the pointer and calls Move() once on the first unit hit
/// (the Food on the hit collider's object or a parent).
class TapInput : public MB {
public:
    TapInput() = default;
    TapInput(const TapInput&) = default;

    void Update() override;

    /// The unit under a screen point, or nullptr (no main camera, or no unit on the ray).
    static Food* UnitAt(const Vector3& screenPoint);
};
