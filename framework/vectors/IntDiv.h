// IntDiv.h: the integer division of the int vector helpers, defined for every divisor.
#pragma once

#include <cstdint>

namespace IntDiv {

/// Truncates toward zero; a divisor of 0 gives 0 and -1 gives the wrapped negation, so no
/// divisor is undefined or throws.
constexpr int Div(int a, int b) {
    if (b == 0) return 0;
    if (b == -1) return static_cast<int>(0u - static_cast<std::uint32_t>(a));
    return a / b;
}

}  // namespace IntDiv
