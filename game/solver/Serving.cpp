// Serving.cpp: handing out line heads to the units at tables.
#include "game/solver/Serving.h"

#include <stdexcept>

#include "game/puzzle/Rules.h"

Serving::Serving(Lines lines, int tables, const std::vector<Seat>& seated)
    : lines_(std::make_shared<const Lines>(std::move(lines))),
      heads_(lines_->size(), 0),
      seated_(seated),
      tables_(tables) {
    if (tables_ < 0 || tables_ > kMaxTables || static_cast<int>(seated_.size()) > tables_)
        throw std::length_error("the solver handles 0 to 8 tables");
    for (const auto& line : *lines_) {
        if (line.size() > kMaxBuyersPerLine)
            throw std::length_error("a buyer line is too long for the solver");
        for (int t : line)
            if (t < 0 || t > kMaxType) throw std::length_error("a buyer's food type is out of range");
    }
    for (const Seat& s : seated_)
        if (s.type < 0 || s.type > kMaxType || s.shots < 0 || s.shots >= Rules::kItemsPerUnit)
            throw std::length_error("a seated unit is out of range");
    Settle();
}

void Serving::Arrive(int type) {
    seated_.push_back({type, 0});
    Settle();
}

void Serving::Settle() {
    // Picks in order of arrival: the first unit that can take a head takes every free head of
    // its type, one per line, up to three in all; then the picking starts over.
    const Lines& lines = *lines_;
    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t i = 0; i < seated_.size(); ++i) {
            Seat& s = seated_[i];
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
                if (s.shots >= Rules::kItemsPerUnit)
                    seated_.erase(seated_.begin() + static_cast<std::ptrdiff_t>(i));
                progress = true;
                break;
            }
        }
    }
}

bool Serving::Won() const {
    for (std::size_t l = 0; l < lines_->size(); ++l)
        if (heads_[l] < (*lines_)[l].size() || (*lines_)[l].empty()) return false;
    return true;
}

std::size_t Serving::BuyersLeft() const {
    std::size_t n = 0;
    for (std::size_t l = 0; l < lines_->size(); ++l) n += (*lines_)[l].size() - heads_[l];
    return n;
}

std::vector<int> Serving::WaitingPerType(int types) const {
    std::vector<int> out(static_cast<std::size_t>(types), 0);
    for (std::size_t l = 0; l < lines_->size(); ++l)
        for (std::size_t j = heads_[l]; j < (*lines_)[l].size(); ++j) {
            const int t = (*lines_)[l][j];
            if (t < types) ++out[static_cast<std::size_t>(t)];
        }
    return out;
}

int Serving::Head(std::size_t l) const {
    return heads_[l] < (*lines_)[l].size() ? (*lines_)[l][heads_[l]] : -1;
}

void Serving::WriteKey(StateKeyWriter& key) const {
    for (std::size_t h : heads_) key.Put(h, 8);
    key.Put(seated_.size(), 4);
    for (const Seat& s : seated_) {
        key.Put(static_cast<std::uint64_t>(s.type), 4);
        key.Put(static_cast<std::uint64_t>(s.shots), 2);
    }
}
