// HintButton.cpp: asking the solver on a snapshot of the board, and showing its answer.
#include "game/ui/HintButton.h"

#include "game/main/GameController.h"
#include "game/puzzle/Board.h"
#include "game/solver/LiveBoard.h"
#include "game/ui/CanvasController.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void HintButton::OnCreate() {
    if (UI::Image* img = Get<UI::Image>()) restColor_ = img->GetColor();
    if (UI::Button* b = Get<UI::Button>())
        listener_ = b->OnClick().AddListener([self = Ref<HintButton>(this)] {
            if (HintButton* h = self.Get()) h->Ask();
        });
    Show("");
}

void HintButton::OnTeardown() {
    if (UI::Button* b = Get<UI::Button>()) b->OnClick().RemoveListener(listener_);
}

void HintButton::OnCloned(const CloneMap& map) { map.Remap(message); }

void HintButton::Show(const std::string& text) {
    if (UI::Text* t = message.Get()) {
        t->SetText(text);
        t->GetSceneObject()->SetActive(!text.empty());
    }
    A::CC()->IsMsgAc = !text.empty();
}

void HintButton::Pulse(bool on) {
    // A steady highlight under reduced motion, else a beat of the button's size: the press was
    // taken and the hint is on its way.
    if (!on) {
        tf()->LocalScale(Vector3::One());
        if (UI::Image* img = Get<UI::Image>()) img->SetColor(restColor_);
        return;
    }
    if (UI::Image* img = Get<UI::Image>())
        img->SetColor(Color::Lerp(restColor_, Color::White(), 0.45f));
    const float beat = GameController::IsReducedMotion
                           ? 0.0f
                           : 0.5f - 0.5f * std::cos(Time::UnscaledTime() * 2 * MathUtil::PI * 1.6f);
    tf()->LocalScale(Vector3::One() * (1 + 0.12f * beat));
}

Food* HintButton::TargetUnit() const { return status_ == Status::Pointing ? unit_.Get() : nullptr; }

void HintButton::Ask() {
    // After the level's end there is nothing to hint at.
    if (IsLevelCompleted() || IsGameOver()) return;
    status_ = Status::Waiting;
    unit_.Reset();
    run_.reset();
    Show("");
}

void HintButton::OnFrame() {
    const bool ended = IsLevelCompleted() || IsGameOver();
    Pulse(status_ == Status::Waiting && !ended);
    if (status_ == Status::Pointing) {
        // The hint is used up once its unit leaves its cell (tapped, or the level ended); a
        // pause only hides the pointer meanwhile.
        Food* f = unit_.Get();
        if (!f || Board::TableOf(f) || !Board::CellOf(f) || ended) {
            status_ = Status::Idle;
            unit_.Reset();
            A::CC()->PointAt(nullptr);
        }
        return;
    }
    if (status_ != Status::Waiting) return;
    if (ended) {
        status_ = Status::Idle;
        run_.reset();
        Pulse(false);
        return;
    }
    // A press made while play is held waits for play to go on: it is never lost.
    if (!IsPlaying()) return;
    if (!Board::Settled()) {
        run_.reset();  // the board moved: what was searched no longer applies
        return;
    }
    if (!run_) {
        std::optional<ModelLevel> board = LiveBoard::Snapshot();
        if (!board) {
            status_ = Status::Idle;
            return;
        }
        run_.emplace(*board, nodeBudget, std::nullopt, &memory_);
    }
    switch (run_->Step(nodesPerFrame)) {
        case SolverRun::State::Running:
            return;
        case SolverRun::State::Solved: {
            const std::vector<Tap>& taps = run_->Taps();
            Ref<Food> unit = taps.empty() ? nullptr : Board::HandleAt(taps[0].row, taps[0].column);
            if (unit) {
                status_ = Status::Pointing;
                target_ = taps[0];
                unit_ = unit;
                A::CC()->PointAt(unit.Get());
            } else {
                status_ = Status::NoWay;
                Show(kNoWay);
            }
            break;
        }
        case SolverRun::State::NoWin:
            status_ = Status::NoWay;
            Show(kNoWay);
            break;
        case SolverRun::State::OutOfBudget:
        case SolverRun::State::OutOfTime:
            status_ = Status::Unknown;
            Show(kUnknown);
            break;
    }
    run_.reset();
    Pulse(false);
}
