// Letterbox.cpp: aspect-keeping viewport arithmetic.
#include "platform/backend/sdl/Letterbox.h"

#include <algorithm>

RectInt Letterbox(Vector2Int drawable, Vector2Int logical) {
    if (drawable.x < 1 || drawable.y < 1 || logical.x < 1 || logical.y < 1) return RectInt();
    // Compare in 64 bits: w * ly against h * lx decides which side gets the bars.
    const long long dw = drawable.x, dh = drawable.y, lw = logical.x, lh = logical.y;
    long long w = dw, h = dh;
    if (dw * lh > dh * lw)
        w = std::max(1LL, dh * lw / lh);
    else
        h = std::max(1LL, dw * lh / lw);
    return RectInt(int((dw - w) / 2), int((dh - h) / 2), int(w), int(h));
}

void WindowToViewport(const RectInt& viewport, Vector2Int drawable, float& x, float& y) {
    const float fromBottom = float(drawable.y) - y;
    x -= float(viewport.x);
    y = fromBottom - float(viewport.y);
}
