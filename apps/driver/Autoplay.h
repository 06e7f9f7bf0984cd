// Autoplay.h: plays the solver's taps through the real pointer path, one tap per board at rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/solver/BoardModel.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class Food;

class Autoplay {
public:
    Autoplay() = default;
    /// Plays these taps on every level instead of solving it (used to check a solution).
    explicit Autoplay(std::vector<Tap> fixedPlan) : fixed_(std::move(fixedPlan)), hasFixed_(true) {}

    /// Solver time per level (seconds); a level not decided within it is a Problem().
    void SetBudget(double seconds) { budgetSeconds_ = seconds; }

    /// Call once before each frame. Returns where to tap in that frame, if anywhere. At a new
    /// level it solves the laid-out board; after a loss it asks for a replay.
    std::optional<Vector3> Step();
    /// True from the frame the level is won or lost until the next level starts.
    bool LevelEnded() const { return ended_; }
    /// Levels finished so far, by outcome.
    int Won() const { return won_; }
    int Lost() const { return lost_; }
    /// Why the last plan could not be made or played ("" when all went to plan).
    const std::string& Problem() const { return problem_; }
    /// Taps of the current plan played so far, and in all.
    std::size_t Played() const { return next_; }
    std::size_t Planned() const { return plan_.size(); }

private:
    void Plan();
    std::optional<Vector3> ReplayButtonPoint();

    std::uint64_t levelObject_ = 0;  // instance id of the LevelSpawner the plan was made for
    std::vector<Tap> fixed_;
    bool hasFixed_ = false;
    std::vector<Tap> plan_;
    std::size_t next_ = 0;
    bool ended_ = false;
    bool counted_ = false;
    int won_ = 0;
    int lost_ = 0;
    long replayWait_ = 0;
    std::string problem_;
    Ref<Food> lastTapped_;  // the unit the last tap was meant for
    int lastWait_ = 0;
    double budgetSeconds_ = 10;
};

/// "undecided within N s", the words both tools use for a solver out of time.
std::string UndecidedWithin(double seconds);
