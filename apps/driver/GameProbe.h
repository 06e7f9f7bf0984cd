// GameProbe.h: what the headless driver reads from and does to a running game (the board itself
// is read through Board).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace GameProbe {

/// The `GameState` value's name ("Playing", ...).
std::string StateName();
std::vector<std::string> StateNames();
std::vector<std::string> ButtonNames();

/// The centre (screen pixels from the bottom-left) of the first active, interactable button
/// (UIButton) of that `UIButtonType` name that a press at its centre would reach (not one
/// covered by a panel), in scene order; nullopt when none is showing.
std::optional<Vector3> ButtonScreenPoint(const std::string& type);

/// The centre of the index-th input field, in scene order, that a press at its centre would
/// reach; nullopt when fewer are showing.
std::optional<Vector3> InputFieldPoint(int index);

/// The centre of the HUD's hint button when a press would reach it; nullopt otherwise.
std::optional<Vector3> HintButtonPoint();

/// The state dump: frame, state, level, asset, tmpCoin, saved, board, tables, lines, lifts,
/// events, sounds.
nlohmann::ordered_json Dump(long frame);

}  // namespace GameProbe
