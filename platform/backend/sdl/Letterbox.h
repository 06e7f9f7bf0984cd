// Letterbox.h: the largest area of a drawable that keeps the game's picture aspect.
#pragma once

#include "platform/math/RectInt.h"
#include "platform/math/Vector2Int.h"

/// The centred viewport of `drawable` pixels with the aspect of `logical` (bars on the two
/// sides that are too long), at least 1x1 when the drawable has any area; an empty rectangle
/// for a drawable or logical size without area.
RectInt Letterbox(Vector2Int drawable, Vector2Int logical);

/// A window point (pixels from the top-left of the drawable) to the viewport's pixels from the
/// bottom-left, as the engine's pointer wants them.
void WindowToViewport(const RectInt& viewport, Vector2Int drawable, float& x, float& y);
