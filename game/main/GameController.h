// GameController.h: the global game state, play counters and the start, end and quit sequences.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/main/Enum.h"
#include "game/main/ExtensionData.h"
#include "game/main/Singleton.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"

class LeaderBoardData;
class PixelTexture;

/// The statics live for the process and survive scene reloads; the component itself is
/// rebuilt by every load of "Main".
class GameController : public Singleton<GameController> {
public:
    static constexpr const char* kName = "GameController";

    // ---- statics ----
    /// Raised on every assignment of State, synchronously, before the assignment returns.
    static inline Event<GameState> OnGameStateChange;
    static inline GameState _state = GameState::Starting;
    static inline float Score = 0;
    /// Level time budget in seconds (from gameTime at scene start).
    static inline float GameTime = 0;
    /// The level being played: the saved level when the scene loaded. Results and events name it.
    static inline int Level = 0;
    /// The level the next load of "Main" plays (the saved level). The settings panel's LEVEL
    /// edits this one, so a change takes effect at the next load and never renames the level
    /// being played; a win raises it unless the player already chose another.
    static inline int NextLevel = 0;
    static inline int Diamond = 0;
    static inline int Coin = 0;
    static inline int Kills = 0;
    static inline int Life = 0;
    static inline int PlayerSkinIdx = 0;
    static inline std::string PlayerName;
    static inline bool IsVibration = false;
    /// The player's sound switch (saved as IsSound); independent of vibration.
    static inline bool IsSound = false;
    /// Motion effects are plain cuts (saved under IsReducedMotion).
    static inline bool IsReducedMotion = false;
    /// Defaults of the saved keys, in key order; a key's type is its default's type.
    static const std::map<Data, DataValue>& Datas();

    static GameState State() { return _state; }
    /// Stores the state and raises OnGameStateChange, also when the value is unchanged.
    static void State(GameState value);
    /// Saved best score.
    static float Best();
    /// Saved win flag.
    static bool IsWin();

    // ---- scene data ----
    bool isStartButton = false;
    bool isNewBest = true;
    bool isPauseButton = false;
    float gameTime = 120;
    float gameOverWaitTime = 0;
    float levelCompletedWaitTime = 0;
    bool isLbhBgColConst = true;
    Color LbhPlayerCol{1, 1, 1, 100.0f / 255};
    Color LbhBotCol{0, 0, 0, 100.0f / 255};
    /// With the constant bands: the names take their entries' colours; false leaves them in the
    /// text's own colour (where a mark beside the name shows the entry's colour).
    bool isLbhNameUseCol = true;
    bool isLbgNameUseCol = true;
    Color LbgPlayerCol{1, 1, 1, 100.0f / 255};
    Color LbgBotCol{0, 0, 0, 0};
    int showFollowLive = 3;
    ::FollowType followType = ::FollowType::None;
    bool isNameUppercase = false;
    Color playerCol{244.0f / 255, 67.0f / 255, 54.0f / 255, 1};
    std::vector<Color> botCols = DefaultBotCols();
    // Identity of the build; not read while the game runs.
    std::string companyName = "Tovalune";
    std::string companyWebSite = "https://tovalune.example";
    std::string productName = "Game Name";
    std::string version = "1.0";
    std::shared_ptr<PixelTexture> icon, iPhoneLaunchScreen, iPadLaunchScreen;
    std::string screenshotName;

    static std::vector<Color> DefaultBotCols();

    // ---- operations ----
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    /// Enters Playing from any state, gives the player character the pointer position, and
    /// swaps the menu for the HUD.
    void Play();
    /// Ends a level that is being played as lost; does nothing outside Playing.
    void GameOver(bool isComplete);
    void GameOver(bool isComplete, std::vector<LeaderBoardData> datas);
    /// Ends a level that is being played as won; does nothing outside Playing.
    void LevelCompleted();
    void LevelCompleted(std::vector<LeaderBoardData> datas);
};
