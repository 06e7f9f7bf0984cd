// Sound.h: the game's sound effects, made in code at start-up, and the call that plays them.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/extensions/EnumInfo.h"
#include "platform/core/Speaker.h"

/// The effects of play, in the order a level meets them.
enum class Sfx : std::int32_t {
    TapAccepted = 0,  // a tapped unit sets off to a table
    TapRefused = 1,   // a tapped unit has no way out or no table
    Arrive = 2,       // a unit arrives at its table
    Served = 3,       // an item lands on a unit's stack
    TableFreed = 4,   // a unit with a full stack leaves its table
    LineEmptied = 5,  // a line has served its last customer
    Won = 6,
    Lost = 7,
    Button = 8,    // any interface button
    CoinTick = 9,  // a step of the result panel's coin count-up
};

template <>
struct EnumInfo<Sfx> {
    static constexpr std::pair<Sfx, std::string_view> entries[] = {
        {Sfx::TapAccepted, "TapAccepted"},
        {Sfx::TapRefused, "TapRefused"},
        {Sfx::Arrive, "Arrive"},
        {Sfx::Served, "Served"},
        {Sfx::TableFreed, "TableFreed"},
        {Sfx::LineEmptied, "LineEmptied"},
        {Sfx::Won, "Won"},
        {Sfx::Lost, "Lost"},
        {Sfx::Button, "Button"},
        {Sfx::CoinTick, "CoinTick"}};
};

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
