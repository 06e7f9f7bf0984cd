// GameProbe.h: what the headless driver reads from and does to a running game.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

class Food;

namespace GameProbe {

/// The `GameState` value's name ("Playing", ...).
std::string StateName();
std::vector<std::string> StateNames();
std::vector<std::string> ButtonNames();

/// Screen point (pixels from the bottom-left) of the unit standing at board row `row` (0 is the
/// exit row) and column `column` (0 is the left-most used column); nullopt when no unit stands
/// there or the board is not laid out.
std::optional<Vector3> UnitScreenPoint(int row, int column);

/// The unit standing at that board position, or nullptr.
::Food* UnitAt(int row, int column);

/// The centre (screen pixels from the bottom-left) of the first active, interactable button
/// (UIButton) of that `UIButtonType` name that a press at its centre would reach (not one
/// covered by a panel), in scene order; nullopt when none is showing.
std::optional<Vector3> ButtonScreenPoint(const std::string& type);

/// The centre of the HUD's hint button when a press would reach it; nullopt otherwise.
std::optional<Vector3> HintButtonPoint();

/// Nothing is moving or pending on the board: no unit walking or serving, no line moving, no
/// lift sliding, no search running. Taps planned on the rules model are played only then.
bool Settled();

/// The state dump: frame, state, level, asset, tmpCoin, saved, board, tables, lines, lifts,
/// events.
nlohmann::ordered_json Dump(long frame);

}  // namespace GameProbe
