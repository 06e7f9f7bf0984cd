// Autoplay.cpp: the solver's plan for the laid-out level, fed to the game tap by tap.
#include "apps/driver/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include "apps/driver/GameProbe.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/puzzle/Board.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/GridManager.h"
#include "game/puzzle/LevelSpawner.h"
#include "game/solver/LiveBoard.h"
#include "game/solver/Solver.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace {

// The laid-out level, or nullptr with problem set.
const LevelInfo* LaidOutLevel(GridManager*& gm, std::string& problem) {
    LevelSpawner* ls = Objects::FindFirst<LevelSpawner>();
    gm = Objects::FindFirst<GridManager>();
    if (!ls || !gm || ls->levelIndex < 0 ||
        ls->levelIndex >= static_cast<int>(ls->levelInfos.size())) {
        problem = "no level is laid out";
        return nullptr;
    }
    return &ls->levelInfos[static_cast<std::size_t>(ls->levelIndex)];
}

}  // namespace

std::vector<Tap> SolveLaidOutLevel(std::string& problem, double budgetSeconds) {
    GridManager* gm = nullptr;
    const LevelInfo* info = LaidOutLevel(gm, problem);
    if (!info) return {};
    SolveResult r;
    try {
        ModelLevel model =
            ModelLevel::FromLevel(*info, static_cast<int>(gm->TableGridsGrids.size()));
        r = Solve(model, 2000000, budgetSeconds, SteadySeconds);
    } catch (const std::exception& e) {
        problem = "the solver cannot read " + info->source + ": " + e.what();
        return {};
    }
    if (r.outOfTime) {
        problem = "the solver gave up on " + info->source + ": " + UndecidedWithin(budgetSeconds);
        return {};
    }
    if (!r.solved) {
        problem = r.exhausted ? info->source + " cannot be won: " + r.reason
                              : "the solver found no win for " + info->source;
        return {};
    }
    return r.taps;
}

void Autoplay::Plan() {
    plan_.clear();
    next_ = 0;
    problem_.clear();
    if (hasFixed_) {
        GridManager* gm = nullptr;
        if (LaidOutLevel(gm, problem_)) plan_ = fixed_;
        return;
    }
    plan_ = SolveLaidOutLevel(problem_, budgetSeconds_);
}

std::string UndecidedWithin(double seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "undecided within %g s", seconds);
    return buf;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::optional<Vector3> Autoplay::ReplayButtonPoint() {
    UI::Canvas::UpdateLayouts();
    for (UI::Button* b : Objects::FindAll<UI::Button>()) {
        if (b->GetSceneObject()->Name() != "ReplayButton" || !b->IsActiveAndEnabled()) continue;
        if (UI::UiRect* rt = b->Get<UI::UiRect>()) return Vector3(rt->ScreenRect().Center());
    }
    problem_ = "no Replay button is showing after the loss";
    return std::nullopt;
}

bool Autoplay::ReadyFor(const Tap& t) const {
    if (pace_ == Pace::Settled) return Board::Settled();
    GridManager* gm = Objects::FindFirst<GridManager>();
    Food* unit = Board::UnitAt(t.row, t.column);
    if (!gm || gm->Finding() || gm->HaveEmptyTable() || !unit || !unit->MyGrid) return false;
    for (const Ref<Food>& f : tapped_)
        if (const Food* u = f.Get(); u && u->foodType == unit->foodType && !u->imhere) return false;
    // A way out over the cells as they stand now: the rules model of the board as it is.
    std::optional<ModelLevel> now = LiveBoard::Snapshot();
    if (!now) return false;
    const std::vector<Tap> moves = BoardModel(*now).Moves();
    return std::find(moves.begin(), moves.end(), t) != moves.end();
}

std::optional<Vector3> Autoplay::Step() {
    GameState s = GameController::State();
    LevelSpawner* ls = Objects::FindFirst<LevelSpawner>();
    std::uint64_t id = ls ? ls->InstanceId() : 0;
    if (id != levelObject_ && s == GameState::Playing && ls) {
        // A fresh load of the scene: a new level (or a retry).
        levelObject_ = id;
        ended_ = false;
        counted_ = false;
        replayWait_ = 0;
        tapped_.clear();
        Plan();
    }
    if (s == GameState::LevelCompleted || s == GameState::GameOver) {
        ended_ = true;
        if (!counted_) {
            counted_ = true;
            (s == GameState::LevelCompleted ? won_ : lost_) += 1;
        }
        // The completed level reloads by itself; a lost one waits for the player to press
        // Replay, which we do through the pointer once its panel has been up for a second.
        if (s == GameState::GameOver && ++replayWait_ >= 60 && replayWait_ % 60 == 0)
            return ReplayButtonPoint();
        return std::nullopt;
    }
    if (s != GameState::Playing) return std::nullopt;
    // The unit of the last tap must have set out; otherwise the tap hit something else or was
    // refused, and the rest of the plan no longer fits the board.
    if (Food* last = lastTapped_.Get(); last && !last->targetTable && lastWait_++ > 30) {
        problem_ = "tap " + std::to_string(next_) + " at row " +
                   std::to_string(plan_[next_ - 1].row) + ", column " +
                   std::to_string(plan_[next_ - 1].column) + " did not send that unit out";
        lastTapped_.Reset();
        return std::nullopt;
    }
    if (next_ >= plan_.size() || !ReadyFor(plan_[next_])) return std::nullopt;
    const Tap& t = plan_[next_++];
    lastTapped_ = Ref<Food>(Board::UnitAt(t.row, t.column));
    tapped_.push_back(lastTapped_);
    lastWait_ = 0;
    std::optional<Vector3> p = Board::TapPoint(t.row, t.column);
    if (!p)
        problem_ =
            "no unit at row " + std::to_string(t.row) + ", column " + std::to_string(t.column);
    return p;
}
