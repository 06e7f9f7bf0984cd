// Outline.cpp: outline width checks.
#include "platform/render/Outline.h"

#include <cmath>

#include "platform/base/Errors.h"

// Stores a width only after checks; the negated comparison also catches NaN, which fails every
// ordering.
void Outline::OutlineWidth(float width) {
    if (!(width >= 0) || !std::isfinite(width))
        throw ContentError("outline width must be a finite value of zero or more");
    width_ = width;
}
