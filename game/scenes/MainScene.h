// MainScene.h: the builder of the game scene "Main": the board's placeholder pool, tables, lines,
// lifts.
#pragma once

/// Builds every object of "Main" (called by the scene manager inside a creation scope).
void BuildMainScene();
/// Registers the builder of "Main" with the scene manager (idempotent).
void RegisterMainScene();
