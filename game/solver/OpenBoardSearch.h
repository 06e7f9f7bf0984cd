// OpenBoardSearch.h: the lines and tables alone, as if every unit still to come were in reach.
#pragma once

#include "game/solver/Serving.h"
#include "game/solver/StateKey.h"
#include "game/solver/StateTable.h"

/// A relaxation of the puzzle that proves states lost: the board's walls and queues are
/// dropped, so any unit still to come (by food type) may be sent to a free table at any time.
/// Every tap order the real board allows is one this search tries too, so a state it finds
/// lost is lost on the real board; one it finds winnable may still be lost there.
///
/// Results are remembered by the state of the lines and tables. Within one search every state
/// of the lines and tables comes with the same units still to come (they follow from the
/// buyers served and the units seated), so the memo is valid for the units left that the first
/// call gave for a state; callers keep to one root board per instance.
class OpenBoardSearch {
public:
    enum class Verdict { Winnable, Lost, Unknown };

    /// nodeBudget: states this instance may expand over all its calls; past it, Check answers
    /// Unknown for anything it has not decided yet.
    /// pool: where the memo's memory comes from and goes back to (none: its own).
    using Memo = StateTable<LinesKey>;
    explicit OpenBoardSearch(long nodeBudget, Memo::Pool* pool = nullptr)
        : budget_(nodeBudget), memo_(pool) {}

    /// `unitsLeft[t]`: units of type t still to come. Expands at most maxNodes states in this
    /// call; a call cut short answers Unknown but keeps what it decided, so asking again goes
    /// on from there.
    Verdict Check(const Serving& serving, const Serving::PerType& unitsLeft, long maxNodes);

    long Nodes() const { return nodes_; }
    /// The whole budget is spent: every undecided state stays Unknown.
    bool Exhausted() const { return nodes_ >= budget_; }
    /// States proven lost so far (a part of the proof of an unwinnable board).
    long LostStates() const { return lost_; }

private:
    enum class Result { Win, Lost, OutOfBudget };
    static constexpr std::uint8_t kWin = 1, kLost = 2;
    Result Search(const Serving& s, Serving::PerType& left);

    long budget_;
    long limit_ = 0;  // of this call
    long nodes_ = 0;
    long lost_ = 0;
    Memo memo_;  // kWin or kLost
};
