// Text.cpp: size checks of interface text.
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/base/Errors.h"

namespace UI {

// Guards the sizes of interface text: each setter checks its input and throws ContentError before
// storing anything, so a refused call leaves the old values in place.
void Text::FontSize(int size) {
    if (size < 1)
        throw ContentError("text font size " + std::to_string(size) + " must be at least 1");
    fontSize_ = size;
}

void Text::RimWidth(float width) {
    // The negated comparison also refuses NaN, which fails every ordering test; isfinite is there
    // for infinity.
    if (!(width >= 0) || !std::isfinite(width))
        throw ContentError("text rim width " + std::to_string(width) + " must be 0 or more");
    rimWidth_ = width;
}

void Text::BestFitSizes(int minSize, int maxSize) {
    if (minSize < 1 || maxSize < minSize)
        throw ContentError("best-fit sizes " + std::to_string(minSize) + ".." +
                           std::to_string(maxSize) + " need 1 <= min <= max");
    minSize_ = minSize;
    maxSize_ = maxSize;
}

}  // namespace UI
