// StopSignals.h: SIGTERM, SIGINT and SIGHUP ask a run to stop after its frame, as quitting does.
#pragma once

namespace StopSignals {

/// Catches SIGTERM, SIGINT and SIGHUP from now on (replacing whatever caught them before): the
/// first one is noted for the frame loop to see, a second one ends the process at once with
/// 128 + its number. Clears a signal noted earlier.
void Install();

/// The number of the stop signal caught since Install, or 0.
int Caught();

/// The exit status of a run stopped by `signal`: 128 + its number, as a shell reports it.
constexpr int ExitStatus(int signal) { return 128 + signal; }

}  // namespace StopSignals
