// AGeneric.h: A's generic helpers: list appends, distance sorts, shuffles, queries, enum lists.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/extensions/AField.h"
#include "framework/extensions/AFormat.h"
#include "framework/extensions/Append.h"
#include "framework/extensions/EnumInfo.h"
#include "framework/random/Rnd.h"
#include "platform/base/Errors.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"

/// The distance functions behind DisSort, GetNearIdx and GetPosNearIdx. Value types are
/// measured by their own type; engine objects (raw pointers or Refs) by the kind of the first
/// element: a behaviour component, a transform or a scene object, each by its world position.
namespace ADetail {

template <class T>
inline constexpr bool kValueDis =
    std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector3Int> ||
    std::is_same_v<T, Vector4>;

template <class T>
float ValueDis(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, int>) {
        // The exact difference: a 32-bit abs(a - b) would wrap to a negative for far values.
        std::uint32_t d = a >= b ? static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)
                                 : static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a);
        return static_cast<float>(d);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::fabs(a - b);
    } else {
        return T::Distance(a, b);
    }
}

template <class T>
struct ObjectElem : std::false_type {};
template <class U>
requires std::is_base_of_v<Object, U>
struct ObjectElem<U*> : std::true_type {
    static const Object* Get(U* p) { return p; }
};
template <class U>
requires std::is_base_of_v<Object, U>
struct ObjectElem<Ref<U>> : std::true_type {
    static const Object* Get(const Ref<U>& r) { return r.Get(); }
};

enum class Kind { None, Behaviour, Transform, SceneObject };

Kind KindOf(const Object* o);
/// World position of o measured as kind; a null or absent o throws MissingReferenceError, an
/// object of another kind ContentError.
Vector3 PosOf(const Object* o, Kind kind);

/// The distances of object elements: each element's position, measured as the first element's
/// kind, to the point `to(kind)`; nothing when that kind has no position.
template <class T, class To>
std::optional<std::vector<float>> ObjectDistances(const std::vector<T>& l, To to) {
    const Object* first = ObjectElem<T>::Get(l.front());
    if (!first) throw MissingReferenceError("the first element of the list is absent");
    Kind kind = KindOf(first);
    if (kind == Kind::None) return std::nullopt;
    Vector3 target = to(kind);
    std::vector<float> d;
    d.reserve(l.size());
    for (const T& x : l) d.push_back(Vector3::Distance(PosOf(ObjectElem<T>::Get(x), kind), target));
    return d;
}

/// Distances of every element to t (or to position pos), or nothing when the element type has
/// no distance function.
template <class T>
std::optional<std::vector<float>> Distances(const std::vector<T>& l, const T& t) {
    if constexpr (kValueDis<T>) {
        std::vector<float> d;
        d.reserve(l.size());
        for (const T& x : l) d.push_back(ValueDis(x, t));
        return d;
    } else if constexpr (ObjectElem<T>::value) {
        return ObjectDistances(l, [&t](Kind kind) { return PosOf(ObjectElem<T>::Get(t), kind); });
    } else {
        return std::nullopt;
    }
}

template <class T>
std::optional<std::vector<float>> PosDistances(const std::vector<T>& l, const Vector3& pos) {
    if constexpr (std::is_same_v<T, Vector3>) {
        std::vector<float> d;
        d.reserve(l.size());
        for (const Vector3& x : l) d.push_back(Vector3::Distance(x, pos));
        return d;
    } else if constexpr (ObjectElem<T>::value) {
        return ObjectDistances(l, [&pos](Kind) { return pos; });
    } else {
        return std::nullopt;
    }
}

/// The first index of the strictly smallest distance, or -1 (also when every distance is
/// infinite or NaN).
int NearIdx(const std::vector<float>& d);

}  // namespace ADetail

namespace A {

/// Appends b's elements to a itself, in order, and returns a.
template <class T>
std::vector<T>& Add2List(std::vector<T>& a, const std::vector<T>& b) {
    return Lists::Append(a, b);
}

/// A new list of l's elements by ascending distance to t; nothing for an empty list or an
/// element type without a distance function. Equal distances keep list order; NaN distances
/// come last.
template <class T>
std::optional<std::vector<T>> DisSort(const std::vector<T>& l, const T& t) {
    if (l.empty()) return std::nullopt;
    auto d = ADetail::Distances(l, t);
    if (!d) return std::nullopt;
    std::vector<std::size_t> order(l.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // NaN is placed after every number, so the comparison stays a strict weak order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        float x = (*d)[a], y = (*d)[b];
        if (std::isnan(x)) return false;
        if (std::isnan(y)) return true;
        return x < y;
    });
    std::vector<T> out;
    out.reserve(l.size());
    for (std::size_t i : order) out.push_back(l[i]);
    return out;
}

/// Index of the element nearest to t (the first of equally near ones), or -1 for an empty list
/// or an element type without a distance function.
template <class T>
int GetNearIdx(const std::vector<T>& lis, const T& t) {
    if (lis.empty()) return -1;
    auto d = ADetail::Distances(lis, t);
    return d ? ADetail::NearIdx(*d) : -1;
}

/// The same, measured to the position pos.
template <class T>
int GetPosNearIdx(const std::vector<T>& l, const Vector3& pos) {
    if (l.empty()) return -1;
    auto d = ADetail::PosDistances(l, pos);
    return d ? ADetail::NearIdx(*d) : -1;
}

/// Swaps every position, in order, with one drawn from the whole list (Rnd::Idx). Linear.
template <class T>
void Shuffle(std::vector<T>& lis) {
    const int count = static_cast<int>(lis.size());
    for (int i = 0; i < count; ++i) {
        int j = Rnd::Idx(count);
        using std::swap;
        swap(lis[static_cast<std::size_t>(i)], lis[static_cast<std::size_t>(j)]);
    }
}

template <class T>
void Swap(T& a, T& b) {
    using std::swap;
    swap(a, b);
}

/// Every loaded component of type T whose object is active in the scene.
template <class T>
std::vector<T*> FOsOT() {
    return Objects::FindAll<T>(false);
}
/// Every loaded component of type T, inactive ones and templates included.
template <class T>
std::vector<T*> FOsOTA() {
    return Objects::FindAll<T>(true);
}

/// The values of T in ascending value order (T needs an EnumInfo).
template <ListedEnum T>
std::vector<T> EnumArr() {
    constexpr auto sorted = EnumDetail::Sorted<T>();
    std::vector<T> out;
    out.reserve(sorted.size());
    for (const auto& e : sorted) out.push_back(e.first);
    return out;
}
/// Their names, in the same order.
template <ListedEnum T>
std::vector<std::string> EnumStrArr() {
    constexpr auto sorted = EnumDetail::Sorted<T>();
    std::vector<std::string> out;
    out.reserve(sorted.size());
    for (const auto& e : sorted) out.emplace_back(e.second);
    return out;
}

/// Always the default of T: loading by path exists only in the editing tools.
template <class T>
T LoadAsset(const std::string& /*path*/) {
    return T{};
}

}  // namespace A
