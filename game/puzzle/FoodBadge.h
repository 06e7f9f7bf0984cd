// FoodBadge.h: the symbol badge a unit wears, switched to its food type with its colour.
#pragma once

#include "platform/core/Component.h"

/// Sits on an object with a MeshHolder; Show gives the filter the badge of a food type
/// (FoodLook::Badge). The unit's Food calls it when it takes its type's colour.
class FoodBadge : public Component {
public:
    /// ContentError for a type without a symbol; MissingReferenceError without a filter.
    void Show(int type);
    /// The type shown last, -1 before the first Show.
    int Shown() const { return shown_; }

private:
    int shown_ = -1;
};
