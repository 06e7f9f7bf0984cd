// OpenBoardSearch.cpp: depth-first over food types to send, with a memo of decided states.
#include "game/solver/OpenBoardSearch.h"

#include <algorithm>

#include "game/puzzle/Rules.h"

namespace {

StateKey KeyOf(const Serving& s) {
    StateKeyWriter w;
    s.WriteKey(w);
    return w.Key();
}

}  // namespace

bool OpenBoardSearch::TooFewUnits(const Serving& s, const std::vector<int>& left) {
    std::vector<int> room(left.size(), 0);
    for (std::size_t t = 0; t < left.size(); ++t) room[t] = Rules::kItemsPerUnit * left[t];
    for (const Serving::Seat& seat : s.Seated())
        if (static_cast<std::size_t>(seat.type) < room.size())
            room[static_cast<std::size_t>(seat.type)] += Rules::kItemsPerUnit - seat.shots;
    const std::vector<int> waiting = s.WaitingPerType(static_cast<int>(left.size()));
    for (std::size_t t = 0; t < left.size(); ++t)
        if (waiting[t] > room[t]) return true;
    return false;
}

OpenBoardSearch::Verdict OpenBoardSearch::Check(const Serving& serving,
                                                const std::vector<int>& unitsLeft, long maxNodes) {
    limit_ = maxNodes >= budget_ - nodes_ ? budget_ : nodes_ + std::max(0L, maxNodes);
    std::vector<int> left = unitsLeft;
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

OpenBoardSearch::Result OpenBoardSearch::Search(const Serving& s, std::vector<int>& left) {
    if (s.Won()) return Result::Win;
    const StateKey key = KeyOf(s);
    if (auto it = memo_.find(key); it != memo_.end())
        return it->second ? Result::Win : Result::Lost;
    auto decide = [&](bool win) {
        memo_.emplace(key, win);
        if (!win) ++lost_;
        return win ? Result::Win : Result::Lost;
    };
    if (s.FreeTables() <= 0 || TooFewUnits(s, left)) return decide(false);
    if (nodes_ >= limit_) return Result::OutOfBudget;
    ++nodes_;

    // Types that serve the most at once first: a winnable state is usually won greedily.
    struct Option {
        std::size_t served;
        int type;
        Serving next;
    };
    std::vector<Option> options;
    const std::size_t before = s.BuyersLeft();
    for (std::size_t t = 0; t < left.size(); ++t) {
        if (left[t] <= 0) continue;
        Serving next = s;
        next.Arrive(static_cast<int>(t));
        options.push_back({before - next.BuyersLeft(), static_cast<int>(t), std::move(next)});
    }
    std::stable_sort(options.begin(), options.end(),
                     [](const Option& a, const Option& b) { return a.served > b.served; });
    bool unknown = false;
    for (const Option& o : options) {
        --left[static_cast<std::size_t>(o.type)];
        const Result r = Search(o.next, left);
        ++left[static_cast<std::size_t>(o.type)];
        if (r == Result::Win) return decide(true);
        if (r == Result::OutOfBudget) unknown = true;
    }
    if (unknown) return Result::OutOfBudget;
    return decide(false);
}
