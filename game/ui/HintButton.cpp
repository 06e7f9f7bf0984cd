// HintButton.cpp: asking the solver on a snapshot of the board, and showing its answer.
#include "game/ui/HintButton.h"

#include "game/puzzle/Board.h"
#include "game/puzzle/Food.h"
#include "game/solver/LiveBoard.h"
#include "game/ui/CanvasController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void HintButton::OnCreate() {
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
}

Food* HintButton::TargetUnit() const { return status_ == Status::Pointing ? unit_.Get() : nullptr; }

void HintButton::Ask() {
    status_ = Status::Waiting;
    unit_.Reset();
    run_.reset();
    Show("");
}

void HintButton::OnFrame() {
    if (status_ == Status::Pointing) {
        // The hint is used up once its unit leaves its cell (tapped, or the level ended).
        Food* f = unit_.Get();
        if (!f || f->targetTable || !f->MyGrid || !IsPlaying()) {
            status_ = Status::Idle;
            unit_.Reset();
            A::CC()->PointAt(nullptr);
        }
        return;
    }
    if (status_ != Status::Waiting) return;
    if (!IsPlaying()) {
        status_ = Status::Idle;
        run_.reset();
        return;
    }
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
        run_.emplace(*board, nodeBudget);
    }
    switch (run_->Step(nodesPerFrame)) {
        case SolverRun::State::Running:
            return;
        case SolverRun::State::Solved: {
            const std::vector<Tap>& taps = run_->Taps();
            Food* f = taps.empty() ? nullptr : Board::UnitAt(taps[0].row, taps[0].column);
            if (f) {
                status_ = Status::Pointing;
                target_ = taps[0];
                unit_ = Ref<Food>(f);
                A::CC()->PointAt(f);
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
}
