// StateKey.h: an exact, fixed-size identity of a solver state, packed bit by bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Two states with equal keys play the same from there on. The key is exact (no hash that two
/// states could share), so a state the search remembers as lost is never mistaken for another.
struct StateKey {
    static constexpr unsigned kBits = 256;
    std::array<std::uint64_t, kBits / 64> words{};
    bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
    std::size_t operator()(const StateKey& k) const {
        // splitmix64's finaliser over each word: every bit of the key reaches every bit of the
        // hash, so the low bits the tables index by are as good as the high ones.
        std::uint64_t h = 0;
        for (std::uint64_t w : k.words) {
            h = (h ^ w) + 0x9e3779b97f4a7c15ull;
            h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
            h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
            h ^= h >> 31;
        }
        return static_cast<std::size_t>(h);
    }
};

/// Appends fields to a key. A value that does not fit its width, or a key that would grow past
/// StateKey::kBits, throws std::length_error: the models check their sizes up front, so this
/// only guards against a field silently losing bits.
class StateKeyWriter {
public:
    void Put(std::uint64_t value, unsigned width) {
        if (width > 63 || value >> width != 0 || pos_ + width > StateKey::kBits)
            throw std::length_error("solver state does not fit its key");
        const unsigned word = pos_ / 64, bit = pos_ % 64;
        key_.words[word] |= value << bit;
        if (bit + width > 64) key_.words[word + 1] |= value >> (64 - bit);
        pos_ += width;
    }
    const StateKey& Key() const { return key_; }

private:
    StateKey key_;
    unsigned pos_ = 0;
};
