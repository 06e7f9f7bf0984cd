// LineVisual.cpp: width checks and bounds of polylines.
#include "platform/render/LineVisual.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/core/Transform.h"

namespace {
// Checks line widths before they are stored and computes a polyline's local box; the negated
// comparison also refuses NaN.
void CheckWidth(float w) {
    if (!(w >= 0)) throw ContentError("line width must be zero or positive");
}
}  // namespace

void LineVisual::StartWidth(float w) {
    CheckWidth(w);
    startWidth_ = w;
}

void LineVisual::EndWidth(float w) {
    CheckWidth(w);
    endWidth_ = w;
}

::Bounds LineVisual::LocalBounds() const {
    if (positions_.empty()) return ::Bounds();
    const Transform* t = GetTransform();
    // World points go through the inverse transform; without a transform they are used unchanged.
    auto local = [&](const Vector3& p) {
        return UseWorldSpace() && t ? t->InverseTransformPoint(p) : p;
    };
    ::Bounds b(local(positions_[0]), Vector3::Zero());
    for (const Vector3& p : positions_) b.Encapsulate(local(p));
    b.Expand(std::max(startWidth_, endWidth_));
    return b;
}
