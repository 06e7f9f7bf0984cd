// AFormat.h: A's placeholder rule, clock text and centring offset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace A {

/// Fills placeholders. keyDatas alternates keys and values. With exactly one pair, every
/// occurrence of the key is replaced, or the value is appended when the format lacks the key.
/// With more, each pair replaces its key where it occurs (an odd last entry is ignored) and
/// nothing is appended. With fewer than two entries the format comes back unchanged. An empty
/// key occurs nowhere. Numbers are best turned into text with NumText::Str.
std::string Format(std::string_view format, const std::vector<std::string>& keyDatas);

/// Seconds as "mm:ss": rounded down to whole seconds, whole hours dropped (65.7 gives 01:05,
/// 3600 gives 00:00). Negative, infinite and NaN times show 00:00.
std::string TimeStr(float time);

/// Offset of the first of n items spaced one unit apart and centred on 0.
inline float Start(int n) { return (1 - static_cast<float>(n)) * 0.5f; }

}  // namespace A
