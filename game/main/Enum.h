// Enum.h: the game-wide enumerations: play state, saved keys, label following, haptics, buttons.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/extensions/EnumInfo.h"

/// The one global state of play (GameController::State).
enum class GameState : std::int32_t {
    Starting = 0,
    Playing = 1,
    Pause = 2,
    LevelCompleted = 3,
    GameOver = 4,
    Settings = 5,
    Shifting = 6,
};

/// Keys of the saved data. The preference-store key is the member's name, spelled as here.
enum class Data : std::int32_t {
    IsWin = 0,
    Score = 1,
    Best = 2,
    Level = 3,
    Diamond = 4,
    Coin = 5,
    PlayerName = 6,
    IsVibration = 7,
    PlayerSkinIdx = 8,
    LevelIdx = 9,
    IsSound = 10,
    /// Motion effects (hops, arcs, particles, camera moves) become plain cuts.
    IsReducedMotion = 11,
};

/// How characters' name labels follow them on screen.
enum class FollowType : std::int32_t {
    None = 0,
    Hud = 1,
    HudPointer = 2,
    HudPointerOff = 3,
    Follow = 4,
    FollowPointer = 5,
    FollowPointerOff = 6,
};

/// Haptic kinds.
enum class Vib : std::int32_t {
    Success = 0,
    Warning = 1,
    Error = 2,
    Light = 3,
    Medium = 4,
    Heavy = 5,
};

/// What a UI button does when pressed.
enum class UIButtonType : std::int32_t {
    Pause = 0,
    Settings = 1,
    Replay = 2,
    Resume = 3,
    Play = 4,
    Save = 5,
    Done = 6,
    Clear = 7,
};

template <>
struct EnumInfo<GameState> {
    static constexpr std::pair<GameState, std::string_view> entries[] = {
        {GameState::Starting, "Starting"}, {GameState::Playing, "Playing"},
        {GameState::Pause, "Pause"},       {GameState::LevelCompleted, "LevelCompleted"},
        {GameState::GameOver, "GameOver"}, {GameState::Settings, "Settings"},
        {GameState::Shifting, "Shifting"}};
};

template <>
struct EnumInfo<Data> {
    static constexpr std::pair<Data, std::string_view> entries[] = {
        {Data::IsWin, "IsWin"},
        {Data::Score, "Score"},
        {Data::Best, "Best"},
        {Data::Level, "Level"},
        {Data::Diamond, "Diamond"},
        {Data::Coin, "Coin"},
        {Data::PlayerName, "PlayerName"},
        {Data::IsVibration, "IsVibration"},
        {Data::PlayerSkinIdx, "PlayerSkinIdx"},
        {Data::LevelIdx, "LevelIdx"},
        {Data::IsSound, "IsSound"},

        {Data::IsReducedMotion, "IsReducedMotion"}};
};

template <>
struct EnumInfo<FollowType> {
    static constexpr std::pair<FollowType, std::string_view> entries[] = {
        {FollowType::None, "None"},
        {FollowType::Hud, "Hud"},
        {FollowType::HudPointer, "HudPointer"},
        {FollowType::HudPointerOff, "HudPointerOff"},
        {FollowType::Follow, "Follow"},
        {FollowType::FollowPointer, "FollowPointer"},
        {FollowType::FollowPointerOff, "FollowPointerOff"}};
};

template <>
struct EnumInfo<Vib> {
    static constexpr std::pair<Vib, std::string_view> entries[] = {
        {Vib::Success, "Success"}, {Vib::Warning, "Warning"}, {Vib::Error, "Error"},
        {Vib::Light, "Light"},     {Vib::Medium, "Medium"},   {Vib::Heavy, "Heavy"}};
};

template <>
struct EnumInfo<UIButtonType> {
    static constexpr std::pair<UIButtonType, std::string_view> entries[] = {
        {UIButtonType::Pause, "Pause"},   {UIButtonType::Settings, "Settings"},
        {UIButtonType::Replay, "Replay"}, {UIButtonType::Resume, "Resume"},
        {UIButtonType::Play, "Play"},     {UIButtonType::Save, "Save"},
        {UIButtonType::Done, "Done"},     {UIButtonType::Clear, "Clear"}};
};

/// Store key of a saved value: the member's name ("" for a value outside the list).
constexpr std::string_view DataKey(Data key) {
    for (const auto& [value, name] : EnumInfo<Data>::entries)
        if (value == key) return name;
    return {};
}
