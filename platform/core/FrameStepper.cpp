// FrameStepper.cpp: real time owed, paid out in whole fixed steps.
#include "platform/core/FrameStepper.h"

#include <cmath>

int FrameStepper::Due(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1;
    }
    double dt = now - last_;
    last_ = now;
    if (!(dt > 0)) return 0;  // a clock that stood still or went back owes nothing
    owed_ += dt;
    // A refresh that comes a little early still takes its frame (a fifth of a step of slack),
    // so a 60 Hz display with jitter runs one frame per refresh instead of zero, then two.
    double frames = std::floor((owed_ + 0.2 * step_) / step_);
    if (frames > max_) {
        owed_ = 0;
        return max_;
    }
    owed_ -= frames * step_;
    return static_cast<int>(frames);
}
