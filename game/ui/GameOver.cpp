// GameOver.cpp: filling the game-over and new-best panels.
#include "game/ui/GameOver.h"

// Passes a finished run's results to whichever labels and board are assigned; the unnamed
// parameters are accepted but not used by these panels.
void GameOver::Data(float scoreValue, float bestValue, int,
                    const std::vector<LeaderBoardData>& rows) {
    if (FormatTxt* s = score.Get()) s->Data(scoreValue);
    if (FormatTxt* b = best.Get()) b->Data(bestValue);
    if (LeaderBoard* lb = leaderBoard.Get()) lb->Data(rows);
}

void NewBest::Data(float scoreValue, int, const std::vector<LeaderBoardData>&) {
    if (FormatTxt* s = score.Get()) s->Data(scoreValue);
}
