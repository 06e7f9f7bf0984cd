// Enum.h: the game-wide enumerations: play state, saved keys, label following, haptics, buttons.
#pragma once

#include <string_view>

#include "game/main/ListedEnum.h"

// clang-format off
/// The one global state of play (GameController::State).
#define GAME_STATE_MEMBERS(M, E) \
    M(E, Starting, 0) M(E, Playing, 1) M(E, Pause, 2) M(E, LevelCompleted, 3) M(E, GameOver, 4) \
    M(E, Settings, 5) M(E, Shifting, 6)
LISTED_ENUM(GameState, GAME_STATE_MEMBERS);

/// Keys of the saved data. The preference-store key is the member's name, spelled as here.
/// IsReducedMotion: motion effects (hops, arcs, particles, camera moves) become plain cuts.
#define DATA_MEMBERS(M, E) \
    M(E, IsWin, 0) M(E, Score, 1) M(E, Best, 2) M(E, Level, 3) M(E, Diamond, 4) M(E, Coin, 5) \
    M(E, PlayerName, 6) M(E, IsVibration, 7) M(E, PlayerSkinIdx, 8) M(E, LevelIdx, 9) \
    M(E, IsSound, 10) M(E, IsReducedMotion, 11)
LISTED_ENUM(Data, DATA_MEMBERS);

/// How characters' name labels follow them on screen.
#define FOLLOW_TYPE_MEMBERS(M, E) \
    M(E, None, 0) M(E, Hud, 1) M(E, HudPointer, 2) M(E, HudPointerOff, 3) M(E, Follow, 4) \
    M(E, FollowPointer, 5) M(E, FollowPointerOff, 6)
LISTED_ENUM(FollowType, FOLLOW_TYPE_MEMBERS);

/// Haptic kinds.
#define VIB_MEMBERS(M, E) \
    M(E, Success, 0) M(E, Warning, 1) M(E, Error, 2) M(E, Light, 3) M(E, Medium, 4) M(E, Heavy, 5)
LISTED_ENUM(Vib, VIB_MEMBERS);

/// What a UI button does when pressed.
#define UI_BUTTON_TYPE_MEMBERS(M, E) \
    M(E, Pause, 0) M(E, Settings, 1) M(E, Replay, 2) M(E, Resume, 3) M(E, Play, 4) M(E, Save, 5) \
    M(E, Done, 6) M(E, Clear, 7)
LISTED_ENUM(UIButtonType, UI_BUTTON_TYPE_MEMBERS);
// clang-format on

/// Store key of a saved value: the member's name ("" for a value outside the list).
constexpr std::string_view DataKey(Data key) {
    for (const auto& [value, name] : EnumInfo<Data>::entries)
        if (value == key) return name;
    return {};
}
