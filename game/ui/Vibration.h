// Vibration.h: the bridge to the device's vibrator service.
#pragma once

#include <vector>

/// Reaches the vibrator of the backend the engine runs on (nothing without a backend). Calls
/// return at once.
namespace Vibration {

/// One vibration of `milliseconds`.
void Vibrate(long milliseconds);
/// Alternating off and on durations, starting with an off time; rep -1 plays it once.
void Vibrate(const std::vector<long>& pattern, int rep);
void Cancel();
/// Asked anew on every call.
bool HasVibrator();
/// The standard one-shot vibration of the device.
void Vibrate();

}  // namespace Vibration
