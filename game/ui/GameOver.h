// GameOver.h: the game-over and new-best result panels.
#pragma once

#include <vector>

#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoard.h"
#include "platform/core/CloneMap.h"

/// Game-over panel (one for a completed run, one for a failed one).
class GameOver : public MB {
public:
    Ref<FormatTxt> score;
    Ref<FormatTxt> best;
    Ref<LeaderBoard> leaderBoard;
    void OnCloned(const CloneMap& map) override {
        map.Remap(score);
        map.Remap(best);
        map.Remap(leaderBoard);
    }

    /// Writes score and best and fills the board (each when assigned); level is not shown.
    void Data(float score, float best, int level, const std::vector<LeaderBoardData>& rows);
};

/// New-best panel.
class NewBest : public MB {
public:
    Ref<FormatTxt> score;
    void OnCloned(const CloneMap& map) override { map.Remap(score); }

    void Data(float score, int level, const std::vector<LeaderBoardData>& rows);
};
