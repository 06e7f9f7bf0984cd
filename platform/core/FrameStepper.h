// FrameStepper.h: fixed 1/60 s game frames driven by a display's refresh callbacks.
#pragma once

/// A window or browser calls back at its own refresh rate (60, 90, 120 Hz, or slower when the
/// machine is busy); the game steps exactly 1/60 s per frame so that play is the same on every
/// screen. Due() says how many game frames each callback runs: about one per 1/60 s of real time,
/// never more than `maxPerCallback`, and a long gap (a hidden tab) is dropped rather than played
/// back in a burst. Pure arithmetic: no clock of its own.
class FrameStepper {
public:
    explicit FrameStepper(double step = 1.0 / 60.0, int maxPerCallback = 4)
        : step_(step), max_(maxPerCallback) {}

    /// `now` in seconds on any monotonic clock. The first call runs one frame at once.
    int Due(double now);

    double Step() const { return step_; }

private:
    double step_;
    int max_;
    bool started_ = false;
    double last_ = 0;
    double owed_ = 0;  // real time not yet played, in seconds (slightly negative after rounding up)
};
