// StateTable.h: the solver's memory of decided states: a flat open-addressing table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/solver/StateKey.h"

/// StateKey -> a small value, with linear probing in one array: the searches look up every new
/// state, and a node-based map spends most of that time in cache misses. Grows by doubling at
/// half load. Memory: 33 bytes a slot, two to four slots per state.
class StateTable {
public:
    StateTable() : keys_(kStart), values_(kStart, 0) {}

    /// The value stored for key, or 0 when none is (values stored are 1 to 255).
    std::uint8_t Find(const StateKey& key) const {
        for (std::size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (values_[i] == 0) return 0;
            if (keys_[i] == key) return values_[i];
        }
    }
    /// Stores value (1 to 255) for key; returns false when the key was there already (its value
    /// is kept).
    bool Insert(const StateKey& key, std::uint8_t value) {
        if ((size_ + 1) * 2 > keys_.size()) Grow();
        for (std::size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (values_[i] == 0) {
                keys_[i] = key;
                values_[i] = value;
                ++size_;
                return true;
            }
            if (keys_[i] == key) return false;
        }
    }
    std::size_t Size() const { return size_; }

private:
    static constexpr std::size_t kStart = 1024;  // a power of two
    std::size_t Slot(const StateKey& key) const { return StateKeyHash{}(key) & (keys_.size() - 1); }
    void Grow() {
        std::vector<StateKey> keys(keys_.size() * 2);
        std::vector<std::uint8_t> values(keys.size(), 0);
        keys.swap(keys_);
        values.swap(values_);
        size_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (values[i] != 0) Insert(keys[i], values[i]);
    }

    std::vector<StateKey> keys_;
    std::vector<std::uint8_t> values_;
    std::size_t size_ = 0;
};
