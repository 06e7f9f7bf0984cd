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

/// The solver's winning taps for the level laid out in the loaded scene, searched for at most
/// budgetSeconds; empty with `problem` set when no level is laid out or no win is found.
std::vector<Tap> SolveLaidOutLevel(std::string& problem, double budgetSeconds = 10);

class Autoplay {
public:
    /// When the next tap goes in. Settled: once the board is at rest (Board::Settled), so each
    /// tap meets the board the rules model describes; the autoplay's pace. Eager: as soon as
    /// the game would take it: no search running, a table free, the unit on its cell with a way
    /// out, and every unit of its type tapped before already at its table (so units of one type
    /// arrive in tap order, which decides who is served first).
    enum class Pace { Settled, Eager };

    Autoplay() = default;
    /// Plays these taps on every level instead of solving it (used to check a solution).
    explicit Autoplay(std::vector<Tap> fixedPlan) : fixed_(std::move(fixedPlan)), hasFixed_(true) {}

    /// Solver time per level (seconds); a level not decided within it is a Problem().
    void SetBudget(double seconds) { budgetSeconds_ = seconds; }
    void SetPace(Pace pace) { pace_ = pace; }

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
    bool ReadyFor(const Tap& t) const;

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
    Pace pace_ = Pace::Settled;
    std::vector<Ref<Food>> tapped_;  // units sent out so far on this level, for Eager
};

/// "undecided within N s", the words both tools use for a solver out of time.
std::string UndecidedWithin(double seconds);

/// The process's monotonic clock in seconds: what both tools time the solver by.
double SteadySeconds();
