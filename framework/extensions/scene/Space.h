// Space.h: the frame a turn or a move is measured in.
#pragma once

/// Self: the object's own axes (rotation only, as Transform::Translate measures); World: the
/// world axes.
enum class Space { World = 0, Self = 1 };
