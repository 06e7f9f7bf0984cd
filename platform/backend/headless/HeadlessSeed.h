// HeadlessSeed.h: the random seed of headless runs.
#pragma once

#include <cstdint>

/// Seeds every headless run unless told otherwise, so its runs repeat exactly.
inline constexpr std::uint32_t kHeadlessSeed = 0x7a95e11u;
