// DebugLines.cpp: the one list of debug lines.
#include "platform/render/DebugLines.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace DebugLines {
namespace {

// Keeps one shared list of debug lines, created on first use, which Add fills and EndOfFrame
// prunes by unscaled time.
std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines;
    return lines;
}

}  // namespace

void Add(const DebugLine& line) { Lines().push_back(line); }
const std::vector<DebugLine>& All() { return Lines(); }
void Clear() { Lines().clear(); }

void EndOfFrame() {
    const float now = Time::UnscaledTime();
    // Lines that stay keep their drawing order.
    std::erase_if(Lines(), [now](const DebugLine& l) { return l.until <= now; });
}

}  // namespace DebugLines
