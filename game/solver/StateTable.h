// StateTable.h: the solver's memory of decided states: a flat open-addressing table in chunks.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/solver/StateKey.h"

/// Key -> a small value, with linear probing: the searches look up every new state, and a
/// node-based map spends most of that time in cache misses.
///
/// Built so that no single call is slow, as the hint spreads its search over frames:
/// - It doubles at half load, moving the old entries over a few at a time with each insertion.
/// - Its slots live in chunks of about 64 KiB. The chunks of the next size are taken one at a
///   time while the table fills from a quarter to half, so growing touches no new memory: a
///   chunk's pages are faulted in when it is taken, a few dozen microseconds each.
/// - Chunks come from a Pool and go back to it when the table is done with them. A caller that
///   keeps the pool across searches (the hint) never hands memory back to the system while it
///   plays, nor faults it in again.
/// Memory: (key + 1) bytes a slot, two to four slots per entry, more while it grows.
template <class Key>
class StateTable {
public:
    /// Slots per chunk: a power of two, 64 KiB of keys.
    static constexpr std::size_t kChunkSlots = 65536 / sizeof(typename Key::Words);
    struct Chunk {
        std::array<typename Key::Words, kChunkSlots> keys;
        std::array<std::uint8_t, kChunkSlots> values;  // 0: a free slot
    };

    /// Chunks no table is using, for the next one to take.
    class Pool {
    public:
        /// A chunk whose slots are all free. A new one is zeroed whole, which faults in its
        /// pages now rather than at random later.
        std::unique_ptr<Chunk> Take() {
            if (free_.empty()) return std::make_unique<Chunk>();
            std::unique_ptr<Chunk> c = std::move(free_.back());
            free_.pop_back();
            c->values.fill(0);
            return c;
        }
        void Give(std::unique_ptr<Chunk> c) { free_.push_back(std::move(c)); }
        std::size_t Size() const { return free_.size(); }

    private:
        std::vector<std::unique_ptr<Chunk>> free_;
    };

    /// With no pool the table keeps one of its own, released with it.
    explicit StateTable(Pool* pool = nullptr)
        : own_(pool ? nullptr : std::make_unique<Pool>()), pool_(pool ? pool : own_.get()) {
        cur_.push_back(pool_->Take());
    }
    ~StateTable() {
        for (Array* a : {&cur_, &old_, &next_}) GiveBack(*a);
    }
    StateTable(const StateTable&) = delete;
    StateTable& operator=(const StateTable&) = delete;

    /// The value stored for key, or 0 when none is (values stored are 1 to 255).
    std::uint8_t Find(const Key& key) const {
        if (std::uint8_t v = FindIn(cur_, key)) return v;
        return old_.empty() ? 0 : FindIn(old_, key);
    }
    /// Stores value (1 to 255) for key; returns false when the key was there already (its value
    /// is kept).
    bool Insert(const Key& key, std::uint8_t value) {
        if (Find(key)) return false;
        Move(kMovesPerInsert);
        Prepare();
        if ((size_ + 1) * 2 > Capacity(cur_)) Grow();
        Place(key, value);
        ++size_;
        return true;
    }
    std::size_t Size() const { return size_; }

private:
    using Array = std::vector<std::unique_ptr<Chunk>>;  // a power of two of chunks

    // Slots of the old array moved per insertion: it has twice as many slots as the entries
    // that may still be inserted before the next growth, so anything above 2 finishes in time;
    // each moved entry is a write to a random place of the new array, so no more than needed.
    static constexpr std::size_t kMovesPerInsert = 3;

    static std::size_t Capacity(const Array& a) { return a.size() * kChunkSlots; }

    static std::uint8_t FindIn(const Array& a, const Key& key) {
        const std::size_t mask = Capacity(a) - 1;
        for (std::size_t i = StateKeyHash()(key) & mask;; i = (i + 1) & mask) {
            const Chunk& c = *a[i / kChunkSlots];
            const std::size_t j = i % kChunkSlots;
            if (c.values[j] == 0) return 0;
            if (c.keys[j] == key.words) return c.values[j];
        }
    }
    void Place(const Key& key, std::uint8_t value) {
        const std::size_t mask = Capacity(cur_) - 1;
        for (std::size_t i = StateKeyHash()(key) & mask;; i = (i + 1) & mask) {
            Chunk& c = *cur_[i / kChunkSlots];
            const std::size_t j = i % kChunkSlots;
            if (c.values[j] != 0) continue;
            c.keys[j] = key.words;
            c.values[j] = value;
            return;
        }
    }
    // Up to n slots of the old array moved into the current one. The old array is only looked
    // up, never changed, until it goes back to the pool as a whole, so its probe chains stay
    // intact.
    void Move(std::size_t n) {
        const std::size_t end = Capacity(old_);
        for (; n > 0 && moved_ < end; --n, ++moved_) {
            const Chunk& c = *old_[moved_ / kChunkSlots];
            const std::size_t j = moved_ % kChunkSlots;
            if (c.values[j] == 0) continue;
            Key k;
            k.words = c.keys[j];
            Place(k, c.values[j]);
        }
        if (!old_.empty() && moved_ == end) GiveBack(old_);
    }
    // From a quarter full to half full, one chunk of the next array every kChunkSlots / 8
    // insertions: its 2n chunks are all there when the table grows.
    void Prepare() {
        const std::size_t quarter = Capacity(cur_) / 4;
        if (size_ < quarter) return;
        const std::size_t want =
            std::min(2 * cur_.size(), (size_ - quarter) / (kChunkSlots / 8) + 1);
        while (next_.size() < want) next_.push_back(pool_->Take());
    }
    void Grow() {
        Move(std::numeric_limits<std::size_t>::max());  // an earlier growth still under way
        while (next_.size() < 2 * cur_.size()) next_.push_back(pool_->Take());
        old_ = std::move(cur_);
        cur_ = std::move(next_);
        next_ = Array();
        moved_ = 0;
    }
    void GiveBack(Array& a) {
        for (std::unique_ptr<Chunk>& c : a) pool_->Give(std::move(c));
        a.clear();
    }

    std::unique_ptr<Pool> own_;
    Pool* pool_;
    Array cur_;
    Array old_;   // while growing: the array before, moved over bit by bit
    Array next_;  // the chunks of the next growth, taken ahead of it
    std::size_t moved_ = 0;
    std::size_t size_ = 0;
};
