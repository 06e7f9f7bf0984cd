// Serving.h: the buyer lines and the tables as the rules model sees them, after every serving
// has run its course.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/solver/StateKey.h"

/// Which buyers are still waiting and who sits at a table. A unit sent to a table takes line
/// heads of its type; the units at tables are offered heads in order of arrival, each taking
/// every free head of its type, one per line, up to three in all; a unit with three items
/// frees its table. Copies share the lines, which never change.
class Serving {
public:
    using Lines = std::vector<std::vector<int>>;
    /// A unit at a table that still wants items.
    struct Seat {
        int type = 0;
        int shots = 0;  // items given so far (0..2)
    };

    /// The units in `seated` (in order of arrival) are settled against the lines at once.
    Serving(Lines lines, int tables, const std::vector<Seat>& seated = {});

    /// Seats a unit of `type` at a free table (there must be one) and settles.
    void Arrive(int type);

    int FreeTables() const { return tables_ - static_cast<int>(seated_.size()); }
    int Tables() const { return tables_; }
    /// Every line served to its end (a line that starts with no buyers never is).
    bool Won() const;
    std::size_t BuyersLeft() const;
    /// Buyers still waiting per food type, for types 0..types-1.
    std::vector<int> WaitingPerType(int types) const;
    /// The type at the head of line l, or -1 once the line is served to its end.
    int Head(std::size_t l) const;
    std::size_t LineCount() const { return lines_->size(); }
    const std::vector<Seat>& Seated() const { return seated_; }

    /// Appends the heads and the seated units (in arrival order, which decides who is offered a
    /// head first) to a key.
    void WriteKey(StateKeyWriter& key) const;

    /// Largest food type, buyers per line and tables a key can hold.
    static constexpr int kMaxType = 15;
    static constexpr std::size_t kMaxBuyersPerLine = 255;
    static constexpr int kMaxTables = 8;

private:
    void Settle();

    std::shared_ptr<const Lines> lines_;
    std::vector<std::size_t> heads_;  // buyers served per line
    std::vector<Seat> seated_;
    int tables_;
};
