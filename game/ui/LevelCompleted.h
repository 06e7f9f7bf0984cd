// LevelCompleted.h: the won-level panel: coin fly-in, count-up, saved total and the next level.
#pragma once

#include <cstdint>
#include <vector>

#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoard.h"
#include "platform/core/CloneMap.h"

namespace UI {
class Image;
class Text;
}  // namespace UI

class LevelCompleted : public MB {
public:
    Ref<FormatTxt> level;
    Ref<LeaderBoard> leaderBoard;
    /// Seconds from showing the panel to loading the next level; 0 or less: no reload.
    float time = 1;
    /// Shows the coins earned in the level.
    Ref<UI::Text> tmpTxt;
    /// The coin picture copied for the fly-in.
    Ref<UI::Image> CoinIcon;
    /// Where the player finished among the round's rows ("PLACE 2 OF 5"); may be unassigned.
    Ref<UI::Text> placeTxt;

    /// Called right after the panel is shown.
    void DataLC(int level, const std::vector<LeaderBoardData>& rows);
    void OnCloned(const CloneMap& map) override;

    /// The first time the panel is shown: earned coins shown, fly-in started, saved total read.
    void OnStart() override;
    /// Counts the HUD coins up once the first coin landed, and saves the new total.
    void OnFrame() override;

    Routine AnimatedCoinCountCor();
    Routine WaitAndMoveCoinsCor(Ref<SceneObject> image);

    /// Coins earned in the level (one per serving).
    static int TmpCoin();
    bool IsFirstCoinIn() const { return isFirstCoinIn; }

private:
    bool isFirstCoinIn = false;
    int startCoinNum = 0;
    float tmr = 0;
    int shownCoins_ = 0;               // what the count-up last showed
    std::int64_t lastTickFrame_ = -1;  // the frame of the last tick
};
