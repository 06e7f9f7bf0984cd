// StateKey.h: an exact, fixed-size identity of a solver state, packed bit by bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Two states with equal keys play the same from there on. The key is exact (no hash that two
/// states could share), so a state the search remembers as lost is never mistaken for another.
/// Bits: the width a kind of state needs at most (a board: 256; the lines and tables alone fit
/// in 128, which halves the memory of their memo).
template <unsigned Bits>
struct ExactKey {
    static_assert(Bits % 64 == 0 && Bits > 0);
    static constexpr unsigned kBits = Bits;
    using Words = std::array<std::uint64_t, Bits / 64>;
    Words words{};
    bool operator==(const ExactKey&) const = default;
};

using StateKey = ExactKey<256>;  // a board state
using LinesKey = ExactKey<128>;  // the lines and tables alone

struct StateKeyHash {
    template <unsigned Bits>
    std::size_t operator()(const ExactKey<Bits>& k) const {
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
/// its kBits, throws std::length_error: the models check their sizes up front, so this
/// only guards against a field silently losing bits.
template <class K>
class KeyWriter {
public:
    void Put(std::uint64_t value, unsigned width) {
        if (width > 63 || value >> width != 0 || pos_ + width > K::kBits)
            throw std::length_error("solver state does not fit its key");
        const unsigned word = pos_ / 64, bit = pos_ % 64;
        key_.words[word] |= value << bit;
        if (bit + width > 64) key_.words[word + 1] |= value >> (64 - bit);
        pos_ += width;
    }
    const K& Key() const { return key_; }

private:
    K key_;
    unsigned pos_ = 0;
};

using StateKeyWriter = KeyWriter<StateKey>;
