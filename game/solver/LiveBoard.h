// LiveBoard.h: the running "Main" scene's board as the rules model sees it.
#pragma once

#include <optional>

#include "game/solver/BoardModel.h"

/// The laid-out board as a rules model; it creates or changes nothing. Where things stand is
/// read through BoardSnapshot (rows and columns as Board's); compare it with the game only while
/// Board::Settled().
namespace LiveBoard {

/// The board as it stands, for the solver: the units on their cells, the buyers still waiting
/// in each line, the units still in each lift, and the units at tables with the items they have
/// been given. nullopt when no level is laid out.
std::optional<ModelLevel> Snapshot();

}  // namespace LiveBoard
