// Serving.cpp: handing out line heads to the units at tables.
#include "game/solver/Serving.h"

#include <stdexcept>

#include "game/puzzle/Rules.h"

// Plays out the serving of buyer lines by seated units until no unit can take a line head. The
// constructor checks the limits, builds per-type counts for every place in every line, and stores
// both in a block that copies share; after that only the head positions and the seats change. Both
// the constructor and Arrive end in Settle, so the queries below read a settled state.
Serving::Serving(Lines lines, int tables, const std::vector<Seat>& seated) : tables_(tables) {
    if (tables_ < 0 || tables_ > kMaxTables || static_cast<int>(seated.size()) > tables_)
        throw std::length_error("the solver handles 0 to 8 tables");
    if (lines.size() > kMaxLines) throw std::length_error("too many buyer lines for the solver");
    auto fixed = std::make_shared<Fixed>();
    for (const auto& line : lines) {
        if (line.size() > kMaxBuyersPerLine)
            throw std::length_error("a buyer line is too long for the solver");
        // One entry more than there are buyers: a line served to its end has its head at
        // line.size() and must still read a row, all zeros.
        std::vector<PerType> from(line.size() + 1, PerType{});
        for (std::size_t j = line.size(); j-- > 0;) {
            const int t = line[j];
            if (t < 0 || t > kMaxType)
                throw std::length_error("a buyer's food type is out of range");
            from[j] = from[j + 1];
            ++from[j][static_cast<std::size_t>(t)];
        }
        fixed->waitingFrom.push_back(std::move(from));
    }
    fixed->lines = std::move(lines);
    fixed_ = std::move(fixed);
    for (const Seat& s : seated) {
        if (s.type < 0 || s.type > kMaxType || s.shots < 0 || s.shots >= Rules::kItemsPerUnit)
            throw std::length_error("a seated unit is out of range");
        seated_[static_cast<std::size_t>(seatedCount_++)] = s;
    }
    Settle();
}

void Serving::Arrive(int type) {
    if (seatedCount_ >= tables_) throw std::logic_error("no free table");
    seated_[static_cast<std::size_t>(seatedCount_++)] = {type, 0};
    Settle();
}

void Serving::Settle() {
    // Picks in order of arrival: the first unit that can take a head takes every free head of
    // its type, one per line, up to three in all; then the picking starts over.
    const Lines& lines = fixed_->lines;
    for (bool progress = true; progress;) {
        progress = false;
        for (int i = 0; i < seatedCount_; ++i) {
            Seat& s = seated_[static_cast<std::size_t>(i)];
            bool took = false;
            for (std::size_t l = 0; l < lines.size() && s.shots < Rules::kItemsPerUnit; ++l) {
                if (heads_[l] < lines[l].size() && lines[l][heads_[l]] == s.type) {
                    ++heads_[l];
                    ++s.shots;
                    took = true;
                }
            }
            if (took) {
                // Three items: the unit frees its table and walks off.
                if (s.shots >= Rules::kItemsPerUnit) {
                    // Shifted down rather than swapped with the last, since seat order is arrival
                    // order and decides who is offered a head first.
                    for (int k = i + 1; k < seatedCount_; ++k)
                        seated_[static_cast<std::size_t>(k - 1)] =
                            seated_[static_cast<std::size_t>(k)];
                    --seatedCount_;
                }
                progress = true;
                // Leaves the scan because a removal may have put another unit in slot i, and new
                // heads may suit an earlier unit.
                break;
            }
        }
    }
}

bool Serving::Won() const {
    const Lines& lines = fixed_->lines;
    for (std::size_t l = 0; l < lines.size(); ++l)
        if (heads_[l] < lines[l].size() || lines[l].empty()) return false;
    return true;
}

std::size_t Serving::BuyersLeft() const {
    std::size_t n = 0;
    for (std::size_t l = 0; l < fixed_->lines.size(); ++l) n += fixed_->lines[l].size() - heads_[l];
    return n;
}

Serving::Lines Serving::Remaining() const {
    Lines out;
    for (std::size_t l = 0; l < fixed_->lines.size(); ++l) {
        const auto& line = fixed_->lines[l];
        // Finished lines are skipped, so an index in the result may differ from the line's own.
        if (heads_[l] < line.size())
            out.emplace_back(line.begin() + static_cast<std::ptrdiff_t>(heads_[l]), line.end());
    }
    return out;
}

Serving::PerType Serving::WaitingPerType() const {
    PerType out{};
    for (std::size_t l = 0; l < fixed_->lines.size(); ++l) {
        const PerType& from = fixed_->waitingFrom[l][heads_[l]];
        for (std::size_t t = 0; t < out.size(); ++t) out[t] += from[t];
    }
    return out;
}

Serving::PerType Serving::RoomPerType() const {
    PerType out{};
    for (int i = 0; i < seatedCount_; ++i) {
        const Seat& s = seated_[static_cast<std::size_t>(i)];
        // Seats of one type add up: shots of 1 and 0 give room for 2 + 3 = 5.
        out[static_cast<std::size_t>(s.type)] += Rules::kItemsPerUnit - s.shots;
    }
    return out;
}
