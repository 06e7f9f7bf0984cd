// CanvasController.h: the game's screens: menu, HUD, pause and the result panels, and their
// routines.
#pragma once

#include <string>
#include <vector>

#include "game/main/Enum.h"
#include "game/main/Singleton.h"
#include "platform/core/Routine.h"

class CloneMap;
class Food;
class FormatTxt;
class GameOver;
class HudTime;
class LeaderBoard;
class LeaderBoardData;
class LevelBar;
class LevelCompleted;
class NewBest;
namespace UI {
class Image;
class InputField;
}  // namespace UI

/// Kinds of tutorial; nothing depends on them.
enum class TutorialType : std::int32_t { Line = 0, Infinity = 1, TapToPlay = 2, InputName = 3 };

/// Starts play on its first frame, keeps the HUD up to date, and swaps panels in timed routines.
/// Every reference may be unassigned: what it would show is then skipped without a message.
/// Waits are in scaled time, so while paused only a 0-second wait ends.
class CanvasController : public Singleton<CanvasController> {
public:
    static constexpr const char* kName = "CanvasController";

    Ref<SceneObject> menu;
    Ref<SceneObject> hud;
    Ref<::GameOver> gameOverComplete;
    Ref<::GameOver> gameOverUnCompleted;
    Ref<::NewBest> newBest;
    Ref<::LevelCompleted> levelCompleted;
    Ref<SceneObject> pause;
    Ref<::HudTime> hudTime;
    Ref<FormatTxt> hudKills;
    Ref<FormatTxt> hudScore;
    Ref<FormatTxt> hudBest;
    Ref<FormatTxt> hudDiamond;
    /// Also where the level-completed coins fly to.
    Ref<FormatTxt> hudCoin;
    Ref<FormatTxt> hudLife;
    /// Coins earned in the running level (banked only at the win); hidden while none.
    Ref<FormatTxt> hudRunCoin;
    /// The coin picture that served buyers' coins are copied from.
    Ref<UI::Image> coinPicture;
    Ref<LevelBar> hudLevelBar;
    Ref<LeaderBoard> hudLeaderBoard;
    /// Tutorial pointer (on level 1).
    Ref<SceneObject> cursor;
    /// Tutorial pointer active: cleared by a unit that starts to walk, set again on arrival.
    bool IsTtrAc = false;
    /// A message is showing over the board (set by whoever shows it); the pointer hides.
    bool IsMsgAc = false;

    void OnStart() override;
    void OnFrame() override;
    void OnCloned(const CloneMap& map) override;

    // ---- panel switches (nothing for an unassigned reference) ----
    void Hide(SceneObject* o);
    void Show(SceneObject* o);
    void Hide(Component* c);
    void Show(Component* c);
    /// Hides the menu and shows the HUD.
    void ShowHud();

    // ---- HUD forwarding ----
    void HudScore(float score);
    void HudBest(float best);
    void HudCoin(int coin);
    void HudDiamond(int diamond);
    void HudKills(int kills);
    void HudLife(int life);
    void FtData(FormatTxt* txt, float data);
    void HudTime(float seconds);
    void HudLevelBar(int level, float progressScore, float progressBest,
                     const std::string& progressText, int stage);
    void HudLeaderBoard(const std::vector<LeaderBoardData>& datas);
    /// The level bar filled with the share of buyers served, and the running level's coins.
    void HudProgress();
    /// A coin flies from this world point (a served buyer) to the coin counter, a copy of
    /// `coinPicture`; nothing under reduced motion or without the picture.
    void CoinFrom(const Vector3& world);

    // ---- player name and start of play ----
    /// Shows the saved name in the input of the object "PlayerName", when there is one.
    void ReadPlayerName();
    /// Takes the name from the input, saves it, gives the player its row, and starts play.
    void Play();

    // ---- screen operations: each starts its routine and returns ----
    void GameOver(float time, float score, float best, int level, std::vector<LeaderBoardData> rows,
                  bool isComplete);
    void NewBest(float time, float score, int level, std::vector<LeaderBoardData> rows);
    void LevelCompleted(float time, int level, std::vector<LeaderBoardData> rows);
    void Pause(float time);
    void Resume(float time);
    void Replay(float time);

    Routine GameOverCor(float time, float score, float best, int level,
                        std::vector<LeaderBoardData> rows, bool isComplete);
    Routine NewBestCor(float time, float score, int level, std::vector<LeaderBoardData> rows);
    Routine LevelCompletedCor(float time, int level, std::vector<LeaderBoardData> rows);
    Routine PauseCor(float time);
    Routine ResumeCor(float time);
    Routine ReplayCor(float time);

    /// Puts the tutorial pointer over this unit on any level, until called with nullptr (which
    /// hides the pointer and gives level 1 its tutorial back).
    void PointAt(::Food* unit);

    /// Seconds of play counted by the countdown.
    float PlayTime() const { return time; }

private:
    void UpdateTutorialPointer();
    void PlacePointer(::Food* unit);

    GameState tmpGs = GameState::Starting;
    Ref<UI::InputField> playerNameInp;
    Ref<::Food> pointed;
    float time = 0;
    bool isGameStarted = false;
    int shownServed_ = -1;
    int shownRunCoin_ = -1;
};
