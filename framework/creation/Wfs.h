// Wfs.h: the shared waits of stepped routines (co_await A::Wfs01;).
#pragma once

#include "platform/core/Routine.h"

namespace A {

// Waits are immutable, so one object serves every routine. Note the two swapped names, kept
// because callers rely on them: Wfs05 waits 0.25 s and Wfs025 waits 0.5 s.
inline constexpr WaitSeconds Wfs01{0.1f};
inline constexpr WaitSeconds Wfs02{0.2f};
inline constexpr WaitSeconds Wfs05{0.25f};
inline constexpr WaitSeconds Wfs025{0.5f};
inline constexpr WaitSeconds Wfs1{1.0f};

}  // namespace A
