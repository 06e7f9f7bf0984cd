// FloatBits.h: the bit pattern of a float, for exact comparisons (-0 differs from 0, a NaN
// equals itself), in a form every standard library we build with has (not all have bit_cast).
#pragma once

#include <cstdint>
#include <cstring>

inline std::uint32_t FloatBits(float f) {
    static_assert(sizeof(float) == sizeof(std::uint32_t));
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

/// Equal to the bit: what a cache of float inputs compares, so that a result computed from them
/// is known to come out the same.
inline bool SameBits(float a, float b) { return FloatBits(a) == FloatBits(b); }
