// DebugLines.h: the debug lines collected for a debug overlay, pruned by the frame loop.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

/// One collected line, in world units. `until` is the unscaled time (Time::UnscaledTime) at
/// which it stops being shown; a line whose time has passed is dropped at the end of a frame,
/// so a line drawn with until = now lives through the end of the frame it was drawn in.
struct DebugLine {
    Vector3 a;
    Vector3 b;
    Color col;
    float until = 0;
};

namespace DebugLines {

/// Appends a line (amortised, no other allocation).
void Add(const DebugLine& line);
/// The lines being shown, in drawing order. Valid until the next Add or frame end.
const std::vector<DebugLine>& All();
void Clear();
/// Engine-internal: the frame's end drops the lines whose time has passed.
void EndOfFrame();

}  // namespace DebugLines
