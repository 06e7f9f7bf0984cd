// Time.h: frame timing: scaled and unscaled delta, time since start, time scale, fixed step.
#pragma once

#include <cstdint>

namespace Time {

/// Seconds the last frame took, times the time scale (0 while paused).
float DeltaTime();
/// Seconds the last frame took, ignoring the time scale.
float UnscaledDeltaTime();
/// Scaled seconds since the engine started.
float TimeSinceStart();
/// Unscaled seconds since the engine started.
float UnscaledTime();
float TimeScale();
/// Values below 0 are treated as 0.
void TimeScale(float scale);
/// Scaled seconds per physics step (0.02).
float FixedDeltaTime();
/// Frames run so far (the current frame's number during a frame, from 1).
std::int64_t FrameCount();
/// A frame longer than this is cut to it, so a stall does not teleport everything (seconds).
float MaximumDeltaTime();

/// Engine-internal: advances the clocks at the start of a frame.
void AdvanceFrame(double unscaledSeconds);
/// Engine-internal (Engine::Reset): back to time 0, scale 1.
void Reset();

}  // namespace Time
