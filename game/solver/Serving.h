// Serving.h: the buyer lines and the tables as the rules model sees them, after every serving
// has run its course.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/solver/StateKey.h"

/// Which buyers are still waiting and who sits at a table. A unit sent to a table takes line
/// heads of its type; the units at tables are offered heads in order of arrival, each taking
/// every free head of its type, one per line, up to three in all; a unit with three items
/// frees its table. Copies share the lines, which never change, and allocate nothing.
class Serving {
public:
    using Lines = std::vector<std::vector<int>>;
    /// A unit at a table that still wants items.
    struct Seat {
        int type = 0;
        int shots = 0;  // items given so far (0..2)
    };

    /// Largest food type, lines, buyers per line and tables a key can hold.
    static constexpr int kMaxType = 15;
    static constexpr std::size_t kMaxLines = 8;
    static constexpr std::size_t kMaxBuyersPerLine = 255;
    static constexpr int kMaxTables = 8;
    using PerType = std::array<int, kMaxType + 1>;

    /// The units in `seated` (in order of arrival) are settled against the lines at once.
    /// Throws std::length_error past the limits above.
    Serving(Lines lines, int tables, const std::vector<Seat>& seated = {});

    /// Seats a unit of `type` at a free table (there must be one) and settles.
    void Arrive(int type);

    int FreeTables() const { return tables_ - seatedCount_; }
    int Tables() const { return tables_; }
    /// Every line served to its end (a line that starts with no buyers never is).
    bool Won() const;
    std::size_t BuyersLeft() const;
    /// Buyers still waiting, per food type.
    PerType WaitingPerType() const;
    /// Items the seated units of each type can still take.
    PerType RoomPerType() const;
    /// The buyers still waiting, head first, of each line not yet served to its end.
    Lines Remaining() const;
    int SeatedCount() const { return seatedCount_; }
    const Seat& SeatedAt(int i) const { return seated_[static_cast<std::size_t>(i)]; }

    /// Appends the heads and the seated units (in arrival order, which decides who is offered a
    /// head first) to a key: at most kKeyBits bits.
    template <class Writer>
    void WriteKey(Writer& key) const {
        for (std::size_t l = 0; l < fixed_->lines.size(); ++l) key.Put(heads_[l], 8);
        key.Put(static_cast<std::uint64_t>(seatedCount_), 4);
        for (int i = 0; i < seatedCount_; ++i) {
            const Seat& s = seated_[static_cast<std::size_t>(i)];
            key.Put(static_cast<std::uint64_t>(s.type), 4);
            key.Put(static_cast<std::uint64_t>(s.shots), 2);
        }
    }
    static constexpr unsigned kKeyBits =
        static_cast<unsigned>(kMaxLines * 8 + 4 + static_cast<std::size_t>(kMaxTables) * (4 + 2));
    static_assert(kKeyBits <= LinesKey::kBits, "the lines and tables alone fit a LinesKey");

private:
    struct Fixed {
        Lines lines;
        // waitingFrom[l][j][t]: buyers of type t in line l from place j on.
        std::vector<std::vector<PerType>> waitingFrom;
    };
    void Settle();

    std::shared_ptr<const Fixed> fixed_;
    std::array<std::uint8_t, kMaxLines> heads_{};  // buyers served per line
    std::array<Seat, kMaxTables> seated_{};
    int seatedCount_ = 0;
    int tables_;
};
