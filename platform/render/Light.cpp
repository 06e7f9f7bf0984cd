// Light.cpp: range checks of lights.
#include "platform/render/Light.h"

#include <cmath>

#include "platform/base/Errors.h"

// Stores a light's numbers only after checking them: NaN fails the negated comparison, infinity
// fails isfinite, and a throw leaves the old value.
void Light::Intensity(float intensity) {
    if (!(intensity >= 0) || !std::isfinite(intensity))
        throw ContentError("light intensity must be zero or more");
    intensity_ = intensity;
}

void Light::Range(float range) {
    // Zero is refused here too.
    if (!(range > 0) || !std::isfinite(range)) throw ContentError("light range must be positive");
    range_ = range;
}
