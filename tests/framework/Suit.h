// Suit.h: a test enum whose listed order differs from its value order, with gaps between values.
#pragma once

#include <string_view>
#include <utility>

#include "framework/extensions/EnumInfo.h"

enum class Suit { Clubs = 3, Hearts = 1, Spades = 7 };
template <>
struct EnumInfo<Suit> {
    static constexpr std::pair<Suit, std::string_view> entries[] = {
        {Suit::Clubs, "Clubs"}, {Suit::Hearts, "Hearts"}, {Suit::Spades, "Spades"}};
};
