// Statics.h: the game's process-wide values, put back to what a fresh process holds.
#pragma once

/// The game state and its handlers, the play counters, the player's name, the camera's zoom
/// flag and what the services and their packages hold (ResetServiceStatics): everything of the
/// game that survives a scene load. A headless session calls this at
/// its start and end, so one run cannot leak into the next; the game itself never does.
void ResetStatics();
