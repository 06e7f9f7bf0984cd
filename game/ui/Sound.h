// Sound.h: the game's sound effects, made in code at start-up, and the call that plays them.
#pragma once

#include "game/main/ListedEnum.h"
#include "platform/core/Speaker.h"

// clang-format off
/// The effects of play, in the order a level meets them: a tapped unit sets off to a table
/// (TapAccepted) or has no way out or no table (TapRefused); a unit arrives at its table; an item
/// lands on a unit's stack (Served); a unit with a full stack leaves its table (TableFreed); a
/// line has served its last customer (LineEmptied); the level is won or lost; any interface
/// button; a step of the result panel's coin count-up (CoinTick).
#define SFX_MEMBERS(M, E) \
    M(E, TapAccepted, 0) M(E, TapRefused, 1) M(E, Arrive, 2) M(E, Served, 3) \
    M(E, TableFreed, 4) M(E, LineEmptied, 5) M(E, Won, 6) M(E, Lost, 7) M(E, Button, 8) \
    M(E, CoinTick, 9)
LISTED_ENUM(Sfx, SFX_MEMBERS);
// clang-format on

namespace SoundBank {

/// Synthesises every effect (a few milliseconds, once per process); the boot calls it, so no
/// effect is made in the middle of play. Later calls do nothing.
void Build();
/// The effect's clip, named as its Sfx member; built on first use if Build has not run. Lives
/// for the process.
const SoundClip& Clip(Sfx s);

}  // namespace SoundBank

namespace A {

/// Plays the effect on the backend's speaker; nothing while the player's sound setting
/// (GameController::IsSound) is off, without a backend, or for a value outside the effects.
void Sound(Sfx s);

}  // namespace A
