// Time.cpp: the engine clocks.
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/base/ModuleState.h"

namespace {

// Holds the frame clocks, which move forward only in AdvanceFrame: it limits the frame's length,
// derives the scaled delta and adds both to running totals. A new time scale therefore shows in
// DeltaTime only from the next AdvanceFrame on.
struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    float scale = 1;
    std::int64_t frames = 0;
};

Clock& C() { return ModuleState<Clock>(); }

}  // namespace

namespace Time {

float DeltaTime() { return C().delta; }
float UnscaledDeltaTime() { return C().unscaledDelta; }
float TimeSinceStart() { return static_cast<float>(C().time); }
float UnscaledTime() { return static_cast<float>(C().unscaledTime); }
float TimeScale() { return C().scale; }
void TimeScale(float scale) { C().scale = std::max(0.0f, scale); }
float FixedDeltaTime() { return 0.02f; }
std::int64_t FrameCount() { return C().frames; }
float MaximumDeltaTime() { return 1.0f / 3.0f; }

void AdvanceFrame(double unscaledSeconds) {
    Clock& c = C();
    // A stall of 2 s counts as 1/3 s and a negative length as 0. At scale 0.5 that stall adds
    // about 0.167 to time and 0.333 to unscaledTime.
    double dt = std::clamp(unscaledSeconds, 0.0, double(MaximumDeltaTime()));
    c.unscaledDelta = static_cast<float>(dt);
    c.delta = c.unscaledDelta * c.scale;
    c.time += c.delta;
    c.unscaledTime += dt;
    ++c.frames;
}

void Reset() { C() = Clock{}; }

}  // namespace Time
