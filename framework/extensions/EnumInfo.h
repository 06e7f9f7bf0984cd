// EnumInfo.h: the declared values and names of an enumeration, which C++ cannot list by itself.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

/// Specialise for every enumeration that is listed or drawn at random (A::EnumArr, Rnd::Enum):
///
///     template <> struct EnumInfo<Vib> {
///         static constexpr std::pair<Vib, std::string_view> entries[] = {
///             {Vib::Success, "Success"}, {Vib::Warning, "Warning"}, ...};
///     };
///
/// One list holds each value next to its name, so the two cannot drift apart.
template <class T>
struct EnumInfo;

template <class T>
concept ListedEnum = std::is_enum_v<T> && requires {
    { std::size(EnumInfo<T>::entries) } -> std::convertible_to<std::size_t>;
};

namespace EnumDetail {

/// The entries ordered by ascending underlying value (declaration order among equal values).
template <ListedEnum T>
constexpr auto Sorted() {
    constexpr std::size_t n = std::size(EnumInfo<T>::entries);
    std::array<std::pair<T, std::string_view>, n> out{};
    for (std::size_t i = 0; i < n; ++i) out[i] = EnumInfo<T>::entries[i];
    // Insertion sort: stable, and usable in constant evaluation.
    using U = std::underlying_type_t<T>;
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i;
             j > 0 && static_cast<U>(out[j].first) < static_cast<U>(out[j - 1].first); --j)
            std::swap(out[j], out[j - 1]);
    return out;
}

}  // namespace EnumDetail
