// RepeatedLerp.h: the repeated pairwise interpolation behind the DegLerp helpers.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace M::detail {

/// Replaces the values by the interpolations of neighbouring pairs, one fewer each pass, until
/// one is left (a Bezier-like blend through all of them). `empty` is the answer for no values.
/// Up to 32 values are worked on in place without allocating.
template <class T, class Lerp>
T RepeatedLerp(float t, std::span<const T> arr, const T& empty, Lerp lerp) {
    if (arr.empty()) return empty;
    std::array<T, 32> small{};
    std::vector<T> big;
    T* w = small.data();
    if (arr.size() > small.size()) {
        big.assign(arr.begin(), arr.end());
        w = big.data();
    } else {
        for (std::size_t i = 0; i < arr.size(); ++i) small[i] = arr[i];
    }
    for (std::size_t n = arr.size(); n > 1; --n)
        for (std::size_t i = 1; i < n; ++i) w[i - 1] = lerp(w[i - 1], w[i], t);
    return w[0];
}

}  // namespace M::detail
