// WorldText.cpp: size checks of 3D text.
#include "platform/render/WorldText.h"

#include <cmath>

#include "platform/base/Errors.h"

// Both setters check before they store, so a refused size leaves the previous one in place.
void WorldText::FontSize(int size) {
    if (size < 0) throw ContentError("font size " + std::to_string(size) + " is negative");
    fontSize_ = size;
}

void WorldText::CharacterSize(float size) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(size > 0) || !std::isfinite(size)) throw ContentError("character size must be positive");
    characterSize_ = size;
}
