// Text.cpp: size checks of interface text.
#include "platform/ui/Text.h"

#include "platform/core/Errors.h"

namespace UI {

// Rejects unusable text sizes with a ContentError before storing anything, so a failed call leaves
// the previous sizes in place.
void Text::FontSize(int size) {
    if (size < 1)
        throw ContentError("text font size " + std::to_string(size) + " must be at least 1");
    fontSize_ = size;
}

void Text::BestFitSizes(int minSize, int maxSize) {
    // The pair is checked together, so minimum and maximum never end up crossed.
    if (minSize < 1 || maxSize < minSize)
        throw ContentError("best-fit sizes " + std::to_string(minSize) + ".." +
                           std::to_string(maxSize) + " need 1 <= min <= max");
    minSize_ = minSize;
    maxSize_ = maxSize;
}

}  // namespace UI
