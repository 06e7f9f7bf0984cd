// HintButton.h: the HUD's hint: a winning tap from the board as it stands, or word that there
// is none.
#pragma once

#include <optional>
#include <string>

#include "game/main/MB.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"
#include "platform/math/Color.h"

class Food;
namespace UI {
class Text;
}  // namespace UI

/// Binds itself to the click of the UI::Button on its object. A press asks for a hint; once the
/// board is at rest (the rules model matches the game only then) a solver run on a snapshot of
/// the board looks for a winning sequence, nodesPerFrame states per frame, and the tutorial
/// pointer shows the unit of its first tap until that unit leaves its cell. When the search
/// proves that no winning sequence exists, the message "No way to win from here — replay?" is
/// shown instead. The search reads the scene and never changes it; a board that stops being at
/// rest meanwhile (a tap) starts it over once it rests again. The search's table memory is kept
/// for the next hint (see SolverMemory). Costs: see the hint benchmarks.
class HintButton : public MB {
public:
    enum class Status {
        Idle,      // nothing asked
        Waiting,   // asked; waiting for the board to come to rest, or searching
        Pointing,  // the pointer shows the unit of Target()
        NoWay,     // no winning sequence exists from here
        Unknown,   // the search ran out of its budget without an answer
    };

    static constexpr const char* kNoWay = "No way to win from here \u2014 replay?";
    static constexpr const char* kUnknown = "No hint found \u2014 try a tap";

    /// The message label (hidden while there is nothing to say).
    Ref<UI::Text> message;
    /// Solver states expanded per hint at most, and per frame.
    long nodeBudget = 300000;
    long nodesPerFrame = 150;

    void OnCreate() override;
    void OnTeardown() override;
    void OnFrame() override;
    void OnCloned(const CloneMap& map) override;

    /// What a press does.
    void Ask();
    Status GetStatus() const { return status_; }
    /// The hinted tap (valid while Pointing).
    const Tap& Target() const { return target_; }
    /// The hinted unit while Pointing, else nullptr.
    Food* TargetUnit() const;

private:
    void Show(const std::string& text);
    /// While a press waits for its answer the button beats (or, under reduced motion, stays
    /// lit); off restores its look.
    void Pulse(bool on);

    Color restColor_ = Color::White();

    Status status_ = Status::Idle;
    // Declared before the search that draws on it: a search's tables give their memory back
    // here when it ends, so no frame hands pages to the system or faults new ones in again.
    SolverMemory memory_;
    std::optional<SolverRun> run_;
    Tap target_;
    Ref<Food> unit_;
    int listener_ = 0;
};
