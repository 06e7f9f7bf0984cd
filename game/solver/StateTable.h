// StateTable.h: the solver's memory of decided states: a flat open-addressing table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/solver/StateKey.h"

/// StateKey -> a small value, with linear probing in one array: the searches look up every new
/// state, and a node-based map spends most of that time in cache misses. It doubles at half
/// load, moving the old entries over a few at a time with each insertion, so no single call
/// pays for a whole rehash (the hint spreads its search over frames). Memory: 33 bytes a slot,
/// two to four slots per state, twice that while it grows.
class StateTable {
public:
    StateTable() : keys_(NewKeys(kStart)), values_(kStart, 0) {}

    /// The value stored for key, or 0 when none is (values stored are 1 to 255).
    std::uint8_t Find(const StateKey& key) const {
        if (std::uint8_t v = FindIn(keys_.get(), values_, key)) return v;
        return oldValues_.empty() ? 0 : FindIn(oldKeys_.get(), oldValues_, key);
    }
    /// Stores value (1 to 255) for key; returns false when the key was there already (its value
    /// is kept).
    bool Insert(const StateKey& key, std::uint8_t value) {
        if (Find(key)) return false;
        Move(kMovesPerInsert);
        if ((size_ + 1) * 2 > values_.size()) Grow();
        Place(key, value);
        ++size_;
        return true;
    }
    std::size_t Size() const { return size_; }

private:
    static constexpr std::size_t kStart = 1024;  // a power of two
    // Slots of the old array moved per insertion: it has twice as many slots as the entries
    // that may still be inserted before the next growth, so anything above 2 finishes in time;
    // each moved entry is a write to a random place of the new array, so no more than needed.
    static constexpr std::size_t kMovesPerInsert = 3;

    // Key slots are left uninitialised (a slot is read only once its value is set), so a new
    // array costs no pass over its memory: its pages are first touched as entries land.
    using Slot = std::array<std::uint64_t, StateKey::kBits / 64>;
    static std::unique_ptr<Slot[]> NewKeys(std::size_t n) {
        return std::unique_ptr<Slot[]>(new Slot[n]);  // NOLINT(cppcoreguidelines-owning-memory)
    }

    static std::uint8_t FindIn(const Slot* keys, const std::vector<std::uint8_t>& values,
                               const StateKey& key) {
        const std::size_t mask = values.size() - 1;
        for (std::size_t i = StateKeyHash()(key) & mask;; i = (i + 1) & mask) {
            if (values[i] == 0) return 0;
            if (keys[i] == key.words) return values[i];
        }
    }
    void Place(const StateKey& key, std::uint8_t value) {
        const std::size_t mask = values_.size() - 1;
        std::size_t i = StateKeyHash()(key) & mask;
        while (values_[i] != 0) i = (i + 1) & mask;
        keys_[i] = key.words;
        values_[i] = value;
    }
    // Up to n slots of the old array moved into the new one. The old array is only looked up,
    // never changed, until it is dropped as a whole, so its probe chains stay intact.
    void Move(std::size_t n) {
        for (; n > 0 && moved_ < oldValues_.size(); --n, ++moved_)
            if (oldValues_[moved_] != 0) {
                StateKey k;
                k.words = oldKeys_[moved_];
                Place(k, oldValues_[moved_]);
            }
        if (!oldValues_.empty() && moved_ == oldValues_.size()) {
            oldKeys_.reset();
            oldValues_ = {};
        }
    }
    void Grow() {
        Move(oldValues_.size());  // an earlier growth still under way: finish it first
        oldKeys_ = std::move(keys_);
        oldValues_ = std::move(values_);
        keys_ = NewKeys(oldValues_.size() * 2);
        values_.assign(oldValues_.size() * 2, 0);
        moved_ = 0;
    }

    std::unique_ptr<Slot[]> keys_;
    std::vector<std::uint8_t> values_;  // 0: a free slot
    std::unique_ptr<Slot[]> oldKeys_;   // while growing: the array before, moved over bit by bit
    std::vector<std::uint8_t> oldValues_;
    std::size_t moved_ = 0;
    std::size_t size_ = 0;
};
