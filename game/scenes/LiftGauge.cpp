// LiftGauge.cpp: queue share to fill level.
#include "game/scenes/LiftGauge.h"

#include <algorithm>

#include "game/puzzle/IceCreamLift.h"
#include "game/puzzle/Liquid.h"

void LiftGauge::OnFrame() {
    std::size_t queued = lift.Checked()->LiftedFoods.size();
    capacity_ = std::max(capacity_, queued);
    float share = capacity_ ? float(queued) / float(capacity_) : 0;
    // The liquid shows below its mesh centre minus fillAmount: +height/2 is empty, -height/2 full.
    liquid.Checked()->fillAmount = height * (0.5f - share) + (share == 0 ? 0.01f : 0);
}
