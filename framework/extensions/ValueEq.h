// ValueEq.h: exact value equality and hashing, for the math types whose == is approximate.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

/// The engine's == on vectors, colours and rotations is a tolerance test, which is no
/// equivalence (not transitive) and cannot be hashed. Value equality of elements (distinct
/// draws, default tests) compares these types component by component instead; -0 equals +0.
namespace ValueEq {

constexpr bool Equal(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
constexpr bool Equal(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool Equal(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool Equal(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool Equal(const Quaternion& a, const Quaternion& b) { return a.Equals(b); }
template <class T>
bool Equal(const T& a, const T& b) {
    return a == b;
}

namespace Detail {
// 64-bit FNV-style mixing whatever the width of size_t (32 bits on wasm32).
inline std::uint64_t Mix(std::uint64_t h, float f) {
    f += 0.0f;  // -0 becomes +0, so values that compare equal hash equal
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return (h ^ bits) * 0x100000001b3ull;
}
}  // namespace Detail

inline std::size_t Hash(const Vector2& v) {
    return static_cast<std::size_t>(Detail::Mix(Detail::Mix(0xcbf29ce484222325ull, v.x), v.y));
}
inline std::size_t Hash(const Vector3& v) {
    return static_cast<std::size_t>(
        Detail::Mix(Detail::Mix(Detail::Mix(0xcbf29ce484222325ull, v.x), v.y), v.z));
}
inline std::size_t Hash(const Vector4& v) {
    return static_cast<std::size_t>(Detail::Mix(
        Detail::Mix(Detail::Mix(Detail::Mix(0xcbf29ce484222325ull, v.x), v.y), v.z), v.w));
}
inline std::size_t Hash(const Color& c) { return Hash(Vector4(c.r, c.g, c.b, c.a)); }
inline std::size_t Hash(const Quaternion& q) { return Hash(Vector4(q.x, q.y, q.z, q.w)); }
template <class T>
requires requires(const T& t) {
    { std::hash<T>{}(t) } -> std::convertible_to<std::size_t>;
}
std::size_t Hash(const T& v) { return std::hash<T>{}(v); }

/// Whether T has a hash that agrees with Equal.
template <class T>
concept Hashable = requires(const T& t) {
    { ValueEq::Hash(t) } -> std::convertible_to<std::size_t>;
};

/// Function objects for unordered containers.
struct Hasher {
    template <class T>
    std::size_t operator()(const T& v) const {
        return Hash(v);
    }
};
struct Equals {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return Equal(a, b);
    }
};

}  // namespace ValueEq
