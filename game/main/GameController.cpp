// GameController.cpp: scene start, per-frame start and resume taps, and the end-of-level paths.
#include "game/main/GameController.h"

#include "framework/creation/GameHost.h"
#include "framework/extensions/AField.h"
#include "game/main/LeaderBoardData.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/BotSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Character.h"
#include "game/ui/Sound.h"
#include "platform/core/Application.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"

// Built on first use, so it is ready for whoever calls first. The literal fixes the key's type:
// 0.0f makes Score a float and 1 makes Level an int, and Set and Get hold callers to it. The
// player name is an explicit std::string because older variant rules would turn a bare literal
// into a bool.
const std::map<Data, DataValue>& GameController::Datas() {
    static const std::map<Data, DataValue> datas = {
        {Data::IsWin, true},
        {Data::Score, 0.0f},
        {Data::Best, 0.0f},
        {Data::Level, 1},
        {Data::Diamond, 0},
        {Data::Coin, 0},
        {Data::PlayerName, std::string("Player")},
        {Data::IsVibration, true},
        {Data::PlayerSkinIdx, 0},
        {Data::LevelIdx, -1},
        {Data::IsSound, true},
        // Stored as 0/1; any other stored value reads as the default (off).
        {Data::IsReducedMotion, false},
    };
    return datas;
}

std::vector<Color> GameController::DefaultBotCols() {
    static const int rgb[][3] = {{233, 30, 99},   {156, 39, 176}, {103, 58, 183}, {63, 81, 181},
                                 {33, 150, 243},  {3, 169, 244},  {0, 188, 212},  {0, 150, 136},
                                 {76, 175, 80},   {139, 195, 74}, {205, 220, 57}, {255, 235, 59},
                                 {255, 193, 7},   {255, 152, 0},  {255, 87, 34},  {121, 85, 72},
                                 {158, 158, 158}, {96, 125, 139}};
    std::vector<Color> out;
    // Channels go from 0..255 to 0..1, so 233 becomes about 0.914; alpha is 1 throughout.
    for (const auto& c : rgb)
        out.emplace_back(static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f,
                         static_cast<float>(c[2]) / 255.0f, 1.0f);
    return out;
}

void GameController::State(GameState value) {
    // Stored before the raise, so a handler that asks State() already gets the new value.
    _state = value;
    OnGameStateChange.Raise(_state);
}

float GameController::Best() { return ExtensionData::Get<float>(Data::Best); }
bool GameController::IsWin() { return ExtensionData::Get<bool>(Data::IsWin); }

void GameController::OnCreate() {
    Application::TargetFrameRate(60);
    // The framework's timed helpers run on the controller and reach its fields by name (the
    // settings panel edits the same fields), so make both known once.
    static const bool registered = [] {
        // Registration runs once per process but the component is rebuilt by each load, so a
        // function that looks up the current instance is handed over; a captured this would dangle
        // after a reload.
        GameHost::Controller([] { return static_cast<Behaviour*>(A::GC()); });
        A::RegisterStaticField<GameController>("Score", &Score);
        A::RegisterStaticField<GameController>("GameTime", &GameTime);
        // The name "Level" is bound to NextLevel, so an edit by name never touches the level being
        // played.
        A::RegisterStaticField<GameController>("Level", &NextLevel);
        A::RegisterStaticField<GameController>("Diamond", &Diamond);
        A::RegisterStaticField<GameController>("Coin", &Coin);
        A::RegisterStaticField<GameController>("Kills", &Kills);
        A::RegisterStaticField<GameController>("Life", &Life);
        A::RegisterStaticField<GameController>("PlayerSkinIdx", &PlayerSkinIdx);
        A::RegisterStaticField<GameController>("PlayerName", &PlayerName);
        A::RegisterStaticField<GameController>("IsVibration", &IsVibration);
        A::RegisterStaticField<GameController>("IsSound", &IsSound);
        A::RegisterStaticField<GameController>("IsReducedMotion", &IsReducedMotion);
        // Member pointers, not addresses, because these fields live in a component that does not
        // outlast its scene.
        A::RegisterField("gameTime", &GameController::gameTime);
        A::RegisterField("gameOverWaitTime", &GameController::gameOverWaitTime);
        A::RegisterField("levelCompletedWaitTime", &GameController::levelCompletedWaitTime);
        A::RegisterField("isNewBest", &GameController::isNewBest);
        return true;
    }();
    (void)registered;
}

void GameController::OnStart() {
    using namespace ExtensionTypeCast;
    GameTime = gameTime;
    // The score carries over from level to level: a win saves the running score, while a loss or
    // quitting saves 0, so the next scene starts from there.
    Score = F(Data::Score);
    Coin = I(Data::Coin);
    Diamond = I(Data::Diamond);
    Level = I(Data::Level);
    NextLevel = Level;
    IsVibration = B(Data::IsVibration);
    IsSound = B(Data::IsSound);
    IsReducedMotion = B(Data::IsReducedMotion);
    PlayerSkinIdx = I(Data::PlayerSkinIdx);
    Kills = 0;
    Life = 1;
    // Raised only after the counters above are loaded, so handlers see this scene's values and not
    // those of the last one.
    State(GameState::Starting);

    CanvasController* cc = A::CC();
    cc->FtData(cc->hudScore.Get(), Score);
    cc->FtData(cc->hudBest.Get(), F(Data::Best));
    cc->FtData(cc->hudCoin.Get(), static_cast<float>(Coin));
    cc->FtData(cc->hudDiamond.Get(), static_cast<float>(Diamond));
    cc->FtData(cc->hudKills.Get(), static_cast<float>(Kills));
    cc->FtData(cc->hudLife.Get(), static_cast<float>(Life));
    cc->HudLevelBar(Level, 0, 0, "", 1);

    // Comes last, so the spawner starts with Level, the Starting state and the HUD already set.
    A::LS()->Init();
}

void GameController::OnFrame() {
    // Play() leaves Starting at once, so the tap that starts the level cannot also pass the pause
    // test below.
    if (IsStarting() && !isStartButton && IsDown()) Play();
    if (IsPause() && !isPauseButton && IsDown()) {
        CanvasController* cc = A::CC();
        cc->StartRoutine(cc->ResumeCor(0));
    }
}

void GameController::OnQuit() {
    // The time scale is global, so a quit during a pause must not leave it at 0.
    Time::TimeScale(1);
    // A run's score does not outlive the session; the saved level and best are left alone.
    ExtensionData::Set(Data::Score, 0.0f);
}

void GameController::Play() {
    // State handlers run here, while the menu still shows and before the player has the pointer
    // position.
    State(GameState::Playing);
    // Without a player character there is nobody to hand the pointer to; the swap of screens
    // still happens.
    if (::Player* player = A::Player()) player->mp = MP();
    CanvasController* cc = A::CC();
    cc->Hide(cc->menu.Get());
    cc->Show(cc->hud.Get());
}

namespace {
// The rows as they stand at this moment of the frame, not as the last frame left them.
std::vector<LeaderBoardData> CurrentRows() {
    // Looked up rather than taken from A::BS(), which would create a spawner in a scene that has
    // none; without one the rows are used as they are.
    if (BotSpawner* bots = Objects::FindFirst<BotSpawner>()) bots->Scores();
    return LeaderBoardData::GetDatas();
}
}  // namespace

// The rows are gathered before the Playing test, so the bots' scores are refreshed even when the
// call then does nothing.
void GameController::GameOver(bool isComplete) { GameOver(isComplete, CurrentRows()); }

void GameController::GameOver(bool isComplete, std::vector<LeaderBoardData> datas) {
    // The state leaves Playing just below, so a second end in the same frame, lost or won, stops
    // at this test and the results are saved once.
    if (!IsPlaying()) return;
    LeaderBoardData::RemoveNames();
    State(GameState::GameOver);
    A::Vibrate(Vib::Error);
    A::Sound(Sfx::Lost);
    ExtensionData::Set(Data::IsWin, false);
    // Only the saved score is cleared; the static Score keeps its value for the comparison and the
    // result screens below.
    ExtensionData::Set(Data::Score, 0.0f);
    CanvasController* cc = A::CC();
    // A tie is no new best: with 50 saved, a score of 50 takes the ordinary path and 51 is stored.
    if (Best() < Score) {
        ExtensionData::Set(Data::Best, Score);
        // With isNewBest off the new best is still saved, and the ordinary path below reads it
        // back through Best(), where it equals Score.
        if (isNewBest) {
            cc->StartRoutine(cc->NewBestCor(gameOverWaitTime, Score, Level, std::move(datas)));
            // The rows have been moved into the routine, so falling through would start a second
            // one with an emptied list.
            return;
        }
    }
    cc->StartRoutine(
        cc->GameOverCor(gameOverWaitTime, Score, Best(), Level, std::move(datas), isComplete));
}

void GameController::LevelCompleted() { LevelCompleted(CurrentRows()); }

void GameController::LevelCompleted(std::vector<LeaderBoardData> datas) {
    if (!IsPlaying()) return;
    State(GameState::LevelCompleted);
    A::Vibrate(Vib::Success);
    A::Sound(Sfx::Won);
    ExtensionData::Set(Data::IsWin, true);
    ExtensionData::Set(Data::Score, Score);
    // A level chosen in the settings during play is the next one; otherwise the one after this.
    // Saturates: a saved level at the int maximum stays there rather than wrapping below 1.
    if (NextLevel == Level) NextLevel = MathUtil::SaturatingAdd(Level, 1);
    ExtensionData::Set(Data::Level, NextLevel);
    CanvasController* cc = A::CC();
    // Level, not NextLevel, is passed, so the result names the level just finished.
    cc->StartRoutine(cc->LevelCompletedCor(levelCompletedWaitTime, Level, std::move(datas)));
}
