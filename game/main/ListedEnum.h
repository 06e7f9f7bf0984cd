// ListedEnum.h: an enumeration and its EnumInfo list made from one list of members.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/extensions/EnumInfo.h"

// LISTED_ENUM(E, MEMBERS) declares `enum class E : std::int32_t` and its EnumInfo<E>, where
// MEMBERS(M, E) applies M(E, member, value) to every member. Each member is written once, with
// its value, so the enumeration and the names it is listed and saved under cannot drift apart.
#define LISTED_ENUM_VALUE(E, member, value) member = (value),
#define LISTED_ENUM_ENTRY(E, member, value) {E::member, #member},
#define LISTED_ENUM(E, MEMBERS)                                       \
    enum class E : std::int32_t { MEMBERS(LISTED_ENUM_VALUE, E) };    \
    template <>                                                       \
    struct EnumInfo<E> {                                              \
        static constexpr std::pair<E, std::string_view> entries[] = { \
            MEMBERS(LISTED_ENUM_ENTRY, E)};                           \
    }
