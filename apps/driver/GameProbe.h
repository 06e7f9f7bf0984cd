// GameProbe.h: what the headless driver reads from and does to a running game (the board itself
// is read through Board).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace GameProbe {

/// The `GameState` value's name ("Playing", ...).
std::string StateName();
std::vector<std::string> StateNames();
std::vector<std::string> ButtonNames();

/// Clicks the first active button of that type; "" on success, else why not.
std::string ClickButton(const std::string& type);

/// The state dump: frame, state, level, asset, tmpCoin, saved, board, tables, lines, lifts,
/// events.
nlohmann::ordered_json Dump(long frame);

}  // namespace GameProbe
