// Character.h: figures that take part in a round (player and bots), each carrying its leaderboard
// row.
#pragma once

#include <optional>

#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "platform/math/Color.h"

/// The tap puzzle places no characters; the leaderboard and the facade work with none.
class Character : public MB {
public:
    /// Its row; empty until the character is named.
    std::optional<LeaderBoardData> data;

    /// Makes the character a child of the bot spawner.
    void Init();
    /// Stores the row. Name labels on screen come with the waypoint layer; without a follow
    /// type nothing is shown in any case.
    void CreateName(LeaderBoardData lbd);
    /// Clears the name label (nothing with the follow type None).
    void RemoveName();
    void UpdatePlace(int) {}
    void UpdateColor(Color) {}
};

/// The player's figure: remembers the pointer position of each press in mp.
class Player : public Character {
public:
    void Update() override;
};

/// A bot figure, parented to the spawner before its first frame.
class Bot : public Character {
public:
    void Start() override { Init(); }
};
