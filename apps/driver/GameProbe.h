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
/// Watches the game scene's state for `until`: a state is reached when the game scene is in it
/// at the end of a frame, or entered it during that frame (the game scene's Starting lasts less
/// than a frame). The loading scene has no game state, so nothing is reached before the game
/// scene exists.
class StateWatch {
public:
    StateWatch();
    ~StateWatch();
    StateWatch(const StateWatch&) = delete;
    StateWatch& operator=(const StateWatch&) = delete;
    bool Reached(const std::string& state) const;
    /// Forgets what was entered before the next frame.
    void NextFrame() { entered_.clear(); }

private:
    int handler_;
    std::vector<std::string> entered_;
};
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
