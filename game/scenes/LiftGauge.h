// LiftGauge.h: a lift's liquid column, filled as far as the lift's queue is.
#pragma once

#include "game/main/MB.h"
#include "platform/core/Object.h"

class IceCreamLift;
class Liquid;

/// Each frame sets the fill level of the liquid on its object from the lift's queue: full with
/// the queue the lift started with, empty when no unit is left to bring up.
class LiftGauge : public MB {
public:
    Ref<IceCreamLift> lift;
    Ref<Liquid> liquid;
    /// Height of the liquid column, world units.
    float height = 1;

    void OnFrame() override;

private:
    std::size_t capacity_ = 0;  // the longest queue seen: the level's own
};
