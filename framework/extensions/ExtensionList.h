// ExtensionList.h: collection operations over lists (std::vector), shared with ExtensionArray.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/extensions/Append.h"
#include "framework/extensions/ExtensionString.h"
#include "framework/extensions/ExtensionTypeCast.h"
#include "platform/base/Errors.h"
#include "platform/core/Log.h"

namespace ListDetail {

/// The text of a string element, or nothing for none (a null pointer or an empty optional).
inline std::optional<std::string_view> View(const std::string& s) { return s; }
inline std::optional<std::string_view> View(std::string_view s) { return s; }
inline std::optional<std::string_view> View(const char* s) {
    if (!s) return std::nullopt;
    return std::string_view(s);
}
inline std::optional<std::string_view> View(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    return std::string_view(*s);
}

template <class T>
std::size_t CheckedIndex(const std::vector<T>& a, long long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= a.size()) throw IndexOutOfRangeError(i, a.size());
    return static_cast<std::size_t>(i);
}

/// idx wrapped into 0 .. n - 1, exactly. M::RepIdx gives the same for ordinary indices but works
/// in floats, which lose far indices and can even return n; a collection must never see that.
inline std::size_t WrappedIndex(std::size_t n, int idx) {
    if (n == 0) throw IndexOutOfRangeError(static_cast<long long>(idx), 0);
    long long m = static_cast<long long>(n);
    return static_cast<std::size_t>(((idx % m) + m) % m);
}

}  // namespace ListDetail

/// Empty collections and indices outside them throw IndexOutOfRangeError.
namespace ExtensionList {

template <class T>
bool IsEmpty(const std::vector<T>& a) {
    return a.empty();
}

/// A new collection with the same elements (pointers are copied, not what they point at).
template <class T>
std::vector<T> Cln(const std::vector<T>& a) {
    return a;
}

/// The element at any index, wrapped into the collection (-1 is the last one).
template <class T>
decltype(auto) RepIdx(std::vector<T>& a, int idx) {
    return a[ListDetail::WrappedIndex(a.size(), idx)];
}
template <class T>
decltype(auto) RepIdx(const std::vector<T>& a, int idx) {
    return a[ListDetail::WrappedIndex(a.size(), idx)];
}

/// The element idx places before the last.
template <class T>
decltype(auto) Last(std::vector<T>& a, int idx = 0) {
    return a[ListDetail::CheckedIndex(a, static_cast<long long>(a.size()) - 1 - idx)];
}
template <class T>
decltype(auto) Last(const std::vector<T>& a, int idx = 0) {
    return a[ListDetail::CheckedIndex(a, static_cast<long long>(a.size()) - 1 - idx)];
}

/// Writes the joined element texts to the debug log.
template <class T>
void Print(const std::vector<T>& a, std::string_view separator = ", ") {
    Log::Info(ExtensionTypeCast::Str(a, separator));
}

/// func(x) for each element, in order.
template <class T, class F>
auto TypeCast(const std::vector<T>& a, F func) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
    out.reserve(a.size());
    for (const T& x : a) out.push_back(func(x));
    return out;
}

/// The elements taken as V (V or V*): null stays null; an element that is not a V throws
/// ContentError.
template <class V, class U>
std::vector<std::remove_pointer_t<V>*> TypeCast(const std::vector<U*>& a) {
    using Target = std::remove_pointer_t<V>;
    std::vector<Target*> out;
    out.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        U* x = a[i];
        if constexpr (std::is_convertible_v<U*, Target*>) {
            out.push_back(x);
        } else {
            static_assert(std::is_polymorphic_v<U>, "TypeCast needs a polymorphic element type");
            Target* t = dynamic_cast<Target*>(x);
            if (x && !t)
                throw ContentError("element " + std::to_string(i) +
                                   " of the list is not of the requested type");
            out.push_back(t);
        }
    }
    return out;
}

/// Appends add's elements to a itself and returns a.
template <class T>
std::vector<T>& Add(std::vector<T>& a, const std::vector<T>& add) {
    return Lists::Append(a, add);
}

/// func applied to each string that is neither none nor empty, in order.
template <class S, class F>
auto Parse(const std::vector<S>& a, F func) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const std::string&>>> out;
    for (const S& s : a) {
        auto v = ListDetail::View(s);
        if (v && !v->empty()) out.push_back(func(std::string(*v)));
    }
    return out;
}

/// The strings that are neither none nor empty, in order.
template <class S>
std::vector<std::string> RmvNull(const std::vector<S>& a) {
    return Parse(a, [](const std::string& s) { return s; });
}

/// The strings that are neither none nor empty, each without its white space (a string of
/// spaces only becomes an empty string and stays).
template <class S>
std::vector<std::string> RmvSpc(const std::vector<S>& a) {
    return Parse(a, [](const std::string& s) { return ExtensionString::RmvWhiteSpace(s); });
}

template <class S>
std::string RmvSpcStr(const std::vector<S>& a, std::string_view separator = ", ") {
    return ExtensionTypeCast::Str(RmvSpc(a), separator);
}

}  // namespace ExtensionList
