// FadeGroup.h: fades and enables or disables a whole branch of an interface at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Setting.h"

namespace UI {

/// Applies to its object and everything below it: Alpha multiplies the drawn alpha, a group
/// that is not Interactable turns off every widget below, and one that does not BlocksRaycasts
/// lets the pointer through every element below. Groups nest (values combine) unless a group
/// IgnoreParentGroups.
class FadeGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    /// Clamped to 0..1 (NaN reads as 0).
    void Alpha(float alpha) { alpha_ = alpha > 0 ? (alpha < 1 ? alpha : 1) : 0; }
    Setting<bool> Interactable{true};
    Setting<bool> BlocksRaycasts{true};
    Setting<bool> IgnoreParentGroups{false};

    /// The combined effect of the groups at and above `object` (Alpha multiplied, the flags
    /// all required). Cost: one walk to the root.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Combined(const SceneObject* object);

private:
    float alpha_ = 1;
};

}  // namespace UI
