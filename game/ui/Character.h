// Character.h: figures that take part in a round (player and bots), each carrying its leaderboard
// row, a name marker and score pop-ups.
#pragma once

#include <optional>

#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "platform/math/Color.h"

class WorldText;
namespace UI {
class WaypointMarker;
}  // namespace UI

/// The tap puzzle places no figures on the board; the leaderboard and the facade work with any
/// number of characters, none included.
class Character : public MB {
public:
    Character() = default;
    /// A copy finds its own marker and label again.
    Character(const Character& other) : MB(other), data(other.data) {}

    /// Its row; empty until the character is named.
    std::optional<LeaderBoardData> data;

    /// Makes the character a child of the bot spawner.
    void Init();
    /// Stores the row and, unless the follow type is None, shows the name: on the character's
    /// waypoint marker (which it must carry: MissingReferenceError otherwise) and, for Follow
    /// and FollowPointer, on a floating label from "Main/FollowName" that follows it.
    void CreateName(LeaderBoardData lbd);
    /// Clears the shown name (nothing with the follow type None).
    void RemoveName();
    /// A "+dScore" pop-up from "Main/AddScore" at pos (the character's position when pos is the
    /// zero vector), under the game controller's object, destroyed after `time` seconds.
    void AddScore(const Vector3& pos, int dScore, float time);
    void UpdatePlace(int) {}
    void UpdateColor(Color) {}

    /// The floating name label, when one was made.
    WorldText* FollowLabel() const { return followTmp.Get(); }

private:
    Ref<UI::WaypointMarker> marker;
    Ref<WorldText> followTmp;
};

/// The player's figure: remembers the pointer position of each press in mp.
class Player : public Character {
public:
    void OnFrame() override;
};

/// A bot figure, parented to the spawner before its first frame.
class Bot : public Character {
public:
    void OnStart() override { Init(); }
};

/// Keeps its object on a target's position, each frame.
class Follow : public MB {
public:
    Ref<Transform> followTf;
    void OnFrame() override;
    void OnCloned(const CloneMap& map) override;
};
