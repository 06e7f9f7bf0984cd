// ANames.h: the pool of bot names of the leaderboard.
#pragma once

#include <string>
#include <vector>

namespace A {
/// 200 distinct one-word names (given names and surnames mixed), built on first use.
const std::vector<std::string>& Names();
}  // namespace A
