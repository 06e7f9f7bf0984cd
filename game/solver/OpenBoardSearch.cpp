// OpenBoardSearch.cpp: depth-first over food types to send, with a memo of decided states.
#include "game/solver/OpenBoardSearch.h"

#include <algorithm>
#include <array>

#include "game/puzzle/Rules.h"

namespace {

LinesKey KeyOf(const Serving& s) {
    KeyWriter<LinesKey> w;
    s.WriteKey(w);
    return w.Key();
}

}  // namespace

OpenBoardSearch::Verdict OpenBoardSearch::Check(const Serving& serving,
                                                const Serving::PerType& unitsLeft, long maxNodes) {
    limit_ = maxNodes >= budget_ - nodes_ ? budget_ : nodes_ + std::max(0L, maxNodes);
    Serving::PerType left = unitsLeft;
    switch (Search(serving, left)) {
        case Result::Win:
            return Verdict::Winnable;
        case Result::Lost:
            return Verdict::Lost;
        case Result::OutOfBudget:
            break;
    }
    return Verdict::Unknown;
}

OpenBoardSearch::Result OpenBoardSearch::Search(const Serving& s, Serving::PerType& left) {
    if (s.Won()) return Result::Win;
    // States lost by counting alone are told again rather than remembered: a few sums cost
    // less than a look-up, and they are most of the states a search meets, so the memo stays a
    // fraction of the size. Lost: every table taken, or more buyers of some type than its units
    // to come and its units at tables could ever take.
    if (s.FreeTables() <= 0) {
        ++lost_;
        return Result::Lost;
    }
    const Serving::PerType waiting = s.WaitingPerType(), room = s.RoomPerType();
    for (std::size_t t = 0; t < left.size(); ++t)
        if (waiting[t] > Rules::kItemsPerUnit * left[t] + room[t]) {
            ++lost_;
            return Result::Lost;
        }
    const LinesKey key = KeyOf(s);
    if (const std::uint8_t known = memo_.Find(key))
        return known == kWin ? Result::Win : Result::Lost;
    auto decide = [&](bool win) {
        memo_.Insert(key, win ? kWin : kLost);
        if (!win) ++lost_;
        return win ? Result::Win : Result::Lost;
    };
    if (nodes_ >= limit_) return Result::OutOfBudget;
    ++nodes_;

    // Types that serve the most at once first: a winnable state is usually won greedily. At
    // most one option per food type, kept on the stack and sorted by insertion (stable).
    struct Option {
        std::size_t served;
        int type;
    };
    std::array<Option, Serving::kMaxType + 1> options{};
    std::size_t count = 0;
    const std::size_t before = s.BuyersLeft();
    for (std::size_t t = 0; t < left.size(); ++t) {
        // A unit that the units of its type already at tables would leave no buyer for is
        // never served: it only takes a table, and with no board there is nothing it clears.
        if (left[t] <= 0 || waiting[t] <= room[t]) continue;
        Serving next = s;
        next.Arrive(static_cast<int>(t));
        const Option o{before - next.BuyersLeft(), static_cast<int>(t)};
        std::size_t at = count++;
        for (; at > 0 && options[at - 1].served < o.served; --at) options[at] = options[at - 1];
        options[at] = o;
    }
    bool unknown = false;
    for (std::size_t k = 0; k < count; ++k) {
        const Option& o = options[k];
        Serving next = s;  // again rather than kept: most options are cut by the memo at once
        next.Arrive(o.type);
        --left[static_cast<std::size_t>(o.type)];
        const Result r = Search(next, left);
        ++left[static_cast<std::size_t>(o.type)];
        if (r == Result::Win) return decide(true);
        if (r == Result::OutOfBudget) unknown = true;
    }
    if (unknown) return Result::OutOfBudget;
    return decide(false);
}
