// CanvasController.cpp: panel switches, HUD updates, the tutorial pointer and the screen routines.
#include "game/ui/CanvasController.h"

#include <algorithm>

#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "platform/anim/Tween.h"
#include "platform/core/Objects.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

// Drives the game's screens: it hides the panels at start, begins play on the first frame, and
// from then on pushes coins, served buyers and the countdown to whichever HUD parts are assigned.
// The public screen calls only start a routine. That routine waits, looks up its panel, and then
// swaps it in for the HUD or changes the game state and time scale. The tutorial pointer is
// settled anew each frame from the game state, the message flag and the unit set by PointAt. Pause
// and resume work as a pair through the state that the first one saves.
void CanvasController::OnStart() {
    Hide(hud.Get());
    Hide(gameOverComplete.Get());
    Hide(gameOverUnCompleted.Get());
    Hide(newBest.Get());
    Hide(levelCompleted.Get());
    Hide(pause.Get());
    ReadPlayerName();
}

// The order of the tests is a priority: a blocked board hides the pointer, a unit set by PointAt
// comes next, and the level 1 tutorial gets its turn only when neither applies.
void CanvasController::OnFrame() {
    // The pointer never lies over a panel or a message, nor over a board that is not in play.
    if (!(IsPlaying() || IsStarting()) || IsMsgAc)
        Hide(cursor.Get());
    else if (::Food* unit = pointed.Get())
        PlacePointer(unit);
    else if (ExtensionTypeCast::I(::Data::Level) == 1)
        UpdateTutorialPointer();

    if (IsPlaying()) {
        if (hudLeaderBoard) HudLeaderBoard(LeaderBoardData::GetDatas());
        if (hudTime) {
            // Counted only while playing and only with a time display assigned, so PlayTime stands
            // still otherwise. The sum runs on past the limit and only the shown value stops at 0:
            // with a limit of 60 and 61.5 seconds played, the display gets 0, not -1.5.
            time += DT();
            HudTime(std::max(GameController::GameTime - time, 0.0f));
        }
    }

    // Runs once, on the first frame, after OnStart has put the saved name into the input that Play
    // reads back.
    if (!isGameStarted) {
        A::CC()->Play();
        isGameStarted = true;
    }

    // While a won level is shown, the level-completed panel counts this counter up itself.
    if (!IsLevelCompleted()) HudCoin(ExtensionTypeCast::I(::Data::Coin));
    // Runs on the level-completed screen too, so a buyer served or a coin earned as play ends
    // still reaches the bar.
    if (IsPlaying() || IsLevelCompleted()) HudProgress();
}

void CanvasController::CoinFrom(const Vector3& world) {
    UI::Image* picture = coinPicture.Get();
    Camera* cam = A::Cam();
    FormatTxt* counter = hudCoin.Get();
    if (GameController::IsReducedMotion || !picture || !cam || !counter) return;
    Transform* pt = picture->GetTransform();
    const Vector3 from = cam->WorldToScreenPoint(world);
    // The copy goes under the picture's own parent, so the scale taken from the picture means the
    // same for both. The depth from the projection is dropped, as the coin lies flat on the
    // screen.
    SceneObject* copy = Objects::Clone(picture->GetSceneObject(), Vector3(from.x, from.y, 0),
                                       Quaternion::Identity(), pt->Parent());
    Ref<SceneObject> coin(copy);
    Tween::Scale(copy->GetTransform(), pt->LocalScale() * 0.8f, 0.6f);
    // Both tweens last 0.6 seconds, and the end of the move removes the copy. The callback holds a
    // Ref of its own because it runs long after this method has returned.
    Tween::Move(copy->GetTransform(), counter->tf()->Position(), 0.6f).OnComplete([coin] {
        Objects::Destroy(coin);
    });
}

void CanvasController::HudProgress() {
    LevelSpawner* ls = A::LS();
    AllShotManager* shots = ls->ASM.Get();
    if (!shots) return;
    // Redrawn only on a change: the bar's texts would otherwise be laid out again every frame.
    const int served = shots->ServedCount();
    // The remembered count starts at -1, so the first call draws the bar even with 0 served. With
    // 3 of 12 buyers served the text reads "3 / 12".
    if (served != shownServed_) {
        shownServed_ = served;
        const int total = shots->BuyerCount();
        HudLevelBar(GameController::Level, shots->Served(), 0,
                    std::to_string(served) + " / " + std::to_string(total), 1);
    }
    if (ls->TmpCoin != shownRunCoin_) {
        // Remembered even when no label is assigned. The -1 it starts from makes the first call
        // run with 0 coins, which is what hides the label at the start of a level.
        shownRunCoin_ = ls->TmpCoin;
        if (FormatTxt* run = hudRunCoin.Get()) {
            run->Data(static_cast<float>(ls->TmpCoin));
            run->GetSceneObject()->SetActive(ls->TmpCoin > 0);
        }
    }
}

// Points at the first of the level's tutorial foods while the tutorial is active. With an empty
// list the pointer is left as it was, neither moved nor hidden.
void CanvasController::UpdateTutorialPointer() {
    SceneObject* pointer = cursor.Get();
    if (!pointer) return;
    if (!IsTtrAc) {
        pointer->SetActive(false);
        return;
    }
    const auto& foods = A::LS()->TutorialFoods;
    if (foods.empty()) return;
    PlacePointer(At(foods, 0).Get());
}

void CanvasController::PlacePointer(::Food* unit) {
    SceneObject* pointer = cursor.Get();
    Camera* cam = A::Cam();
    if (!pointer || !cam || !unit) return;
    Vector3 screen = cam->WorldToScreenPoint(unit->cursorPoint->Position());
    // Moved before it is switched on, so it never appears at its previous place. OnFrame repeats
    // this each frame, which keeps the pointer on a unit that moves.
    pointer->GetTransform()->Position(Vector3(screen.x, screen.y, 0));
    pointer->SetActive(true);
}

// Takes effect at once instead of on the next frame. The unit is also remembered, since OnFrame
// would otherwise hand the pointer back to the tutorial.
void CanvasController::PointAt(::Food* unit) {
    pointed = Ref<::Food>(unit);
    if (unit)
        PlacePointer(unit);
    else
        Hide(cursor.Get());
}

// ---------------------------------------------------------------- panels

void CanvasController::Hide(SceneObject* o) {
    if (o) o->SetActive(false);
}
void CanvasController::Show(SceneObject* o) {
    if (o) o->SetActive(true);
}
// Switches the component's whole scene object, so everything else on that object goes with it.
void CanvasController::Hide(Component* c) {
    if (c) c->GetSceneObject()->SetActive(false);
}
void CanvasController::Show(Component* c) {
    if (c) c->GetSceneObject()->SetActive(true);
}
void CanvasController::ShowHud() {
    Hide(menu.Get());
    Show(hud.Get());
}

// ---------------------------------------------------------------- HUD

void CanvasController::HudScore(float score) { FtData(hudScore.Get(), score); }
void CanvasController::HudBest(float best) { FtData(hudBest.Get(), best); }
void CanvasController::HudCoin(int coin) { FtData(hudCoin.Get(), static_cast<float>(coin)); }
void CanvasController::HudDiamond(int diamond) {
    FtData(hudDiamond.Get(), static_cast<float>(diamond));
}
void CanvasController::HudKills(int kills) { FtData(hudKills.Get(), static_cast<float>(kills)); }
void CanvasController::HudLife(int life) { FtData(hudLife.Get(), static_cast<float>(life)); }

void CanvasController::FtData(FormatTxt* txt, float data) {
    if (txt) txt->Data(data);
}

void CanvasController::HudTime(float seconds) {
    if (::HudTime* t = hudTime.Get()) t->Data(seconds);
}

void CanvasController::HudLevelBar(int level, float progressScore, float progressBest,
                                   const std::string& progressText, int stage) {
    if (LevelBar* bar = hudLevelBar.Get())
        bar->Data(level, progressScore, progressBest, progressText, stage);
}

void CanvasController::HudLeaderBoard(const std::vector<LeaderBoardData>& datas) {
    if (LeaderBoard* board = hudLeaderBoard.Get()) board->Data(datas);
}

// ---------------------------------------------------------------- name and play

void CanvasController::ReadPlayerName() {
    SceneObject* o = SceneObject::Find("PlayerName");
    if (!o) return;
    UI::InputField* input = o->Get<UI::InputField>();
    if (!input) return;
    playerNameInp = Ref<UI::InputField>(input);
    GameController::PlayerName = ExtensionTypeCast::Str(::Data::PlayerName);
    input->SetText(GameController::PlayerName);
}

void CanvasController::Play() {
    // Without an input the name already held is kept, and that is what gets saved and put in the
    // player's row.
    if (UI::InputField* input = playerNameInp.Get()) GameController::PlayerName = input->GetText();
    ExtensionData::Set(::Data::PlayerName, GameController::PlayerName);
    // Every character gets its row (bots their names) before the player's own row is made.
    LeaderBoardData::SetDatas();
    LeaderBoardData::SetPlayerData(GameController::PlayerName);
    A::GC()->Play();
}

// ---------------------------------------------------------------- screens

void CanvasController::GameOver(float t, float score, float best, int level,
                                std::vector<LeaderBoardData> rows, bool isComplete) {
    // The rows are moved into the routine, which takes them by value: it outlives this call, so a
    // reference to them would dangle after the wait.
    StartRoutine(GameOverCor(t, score, best, level, std::move(rows), isComplete));
}
void CanvasController::NewBest(float t, float score, int level, std::vector<LeaderBoardData> rows) {
    StartRoutine(NewBestCor(t, score, level, std::move(rows)));
}
void CanvasController::LevelCompleted(float t, int level, std::vector<LeaderBoardData> rows) {
    StartRoutine(LevelCompletedCor(t, level, std::move(rows)));
}
void CanvasController::Pause(float t) { StartRoutine(PauseCor(t)); }
void CanvasController::Resume(float t) { StartRoutine(ResumeCor(t)); }
void CanvasController::Replay(float t) { StartRoutine(ReplayCor(t)); }

Routine CanvasController::GameOverCor(float t, float score, float best, int level,
                                      std::vector<LeaderBoardData> rows, bool isComplete) {
    co_await WaitSeconds(t);
    ::GameOver* panel = isComplete ? gameOverComplete.Get() : gameOverUnCompleted.Get();
    // Checked before anything is hidden, so a missing panel leaves the HUD on screen instead of an
    // empty picture.
    if (!panel) co_return;
    Hide(hud.Get());
    Show(panel);
    panel->Data(score, best, level, rows);
}

Routine CanvasController::NewBestCor(float t, float score, int level,
                                     std::vector<LeaderBoardData> rows) {
    co_await WaitSeconds(t);
    ::NewBest* panel = newBest.Get();
    if (!panel) co_return;
    Hide(hud.Get());
    Show(panel);
    panel->Data(score, level, rows);
}

Routine CanvasController::LevelCompletedCor(float t, int level, std::vector<LeaderBoardData> rows) {
    co_await WaitSeconds(t);
    ::LevelCompleted* panel = levelCompleted.Get();
    if (!panel) co_return;
    Hide(hud.Get());
    Show(panel);
    panel->DataLC(level, rows);
}

// The state is tested after the wait, not when Pause is called, because play may end in between.
// The same test turns away a second pause, which would otherwise save Pause as the state to return
// to.
Routine CanvasController::PauseCor(float t) {
    co_await WaitSeconds(t);
    SceneObject* panel = pause.Get();
    // Only play pauses: a level that has ended goes on to its result panel and the next level
    // or the replay, which a held time scale under that panel would stop for good.
    if (!panel || !IsPlaying()) co_return;
    Show(panel);
    Time::TimeScale(0);
    // Must come before the state is overwritten on the next line, as ResumeCor puts this value
    // back.
    tmpGs = GameController::State();
    GameController::State(GameState::Pause);
}

Routine CanvasController::ResumeCor(float t) {
    co_await WaitSeconds(t);
    SceneObject* panel = pause.Get();
    // Outside a pause the saved state is stale, so a late or repeated resume must not restore it.
    if (!panel || !IsPause()) co_return;
    Hide(panel);
    Time::TimeScale(1);
    GameController::State(tmpGs);
}

Routine CanvasController::ReplayCor(float t) {
    co_await WaitSeconds(t);
    // A replay can be asked for from the pause panel, where the scale is 0. It is set back before
    // loading, so the new scene does not begin with time stopped.
    Time::TimeScale(1);
    Scenes::Load("Main");
}

// Covers each Ref member of the class, private ones included. A new Ref member needs its line here
// too, or a clone would keep pointing at the original's object.
void CanvasController::OnCloned(const CloneMap& map) {
    for (Ref<SceneObject>* r : {&menu, &hud, &pause, &cursor}) map.Remap(*r);
    for (Ref<FormatTxt>* r :
         {&hudKills, &hudScore, &hudBest, &hudDiamond, &hudCoin, &hudLife, &hudRunCoin})
        map.Remap(*r);
    map.Remap(gameOverComplete);
    map.Remap(gameOverUnCompleted);
    map.Remap(newBest);
    map.Remap(levelCompleted);
    map.Remap(hudTime);
    map.Remap(hudLevelBar);
    map.Remap(hudLeaderBoard);
    map.Remap(playerNameInp);
    map.Remap(pointed);
    map.Remap(coinPicture);
}
