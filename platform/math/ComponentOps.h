// ComponentOps.h: the operators the math value types share, written once over their components.
//
// A value type T lists its components once, in index order, as
//     static constexpr auto Parts() { return std::array{&T::x, &T::y}; }
// names them for errors in `static constexpr const char* kPartName`, and derives from
// Indexed<T> (component access by index) or Arithmetic<T, S> (that, plus component-wise
// arithmetic and equality over the scalar S).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/base/Errors.h"

namespace IntVectorMath {
// Integer arithmetic wraps on overflow (two's complement) instead of being undefined behaviour.
constexpr int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
/// Truncating division; dividing by zero throws EngineError, INT_MIN / -1 wraps to INT_MIN.
constexpr int32_t Div(int32_t a, int32_t b) {
    if (b == 0) throw EngineError("integer vector divided by zero");
    if (b == -1) return Sub(0, a);
    return a / b;
}
}  // namespace IntVectorMath

namespace MathOps {

/// Float vectors and colours compare equal when the squared distance between them is below
/// this (a distance of about 1e-5).
inline constexpr float kEqualSqrDistance = 9.99999944e-11f;

// The scalar operations: plain for floats, wrapping (and checked division) for ints.
template <class S>
constexpr S Neg(S v) {
    if constexpr (std::is_integral_v<S>)
        return IntVectorMath::Sub(0, v);
    else
        return -v;
}
template <class S>
constexpr S Add(S a, S b) {
    if constexpr (std::is_integral_v<S>)
        return IntVectorMath::Add(a, b);
    else
        return a + b;
}
template <class S>
constexpr S Sub(S a, S b) {
    if constexpr (std::is_integral_v<S>)
        return IntVectorMath::Sub(a, b);
    else
        return a - b;
}
template <class S>
constexpr S Mul(S a, S b) {
    if constexpr (std::is_integral_v<S>)
        return IntVectorMath::Mul(a, b);
    else
        return a * b;
}
template <class S>
constexpr S Div(S a, S b) {
    if constexpr (std::is_integral_v<S>)
        return IntVectorMath::Div(a, b);
    else
        return a / b;
}

/// T whose every component is f(a's, b's).
template <class T, class F>
constexpr T Zip(const T& a, const T& b, F f) {
    T r;
    for (auto p : T::Parts()) r.*p = f(a.*p, b.*p);
    return r;
}
/// T whose every component is f(a's).
template <class T, class F>
constexpr T Map(const T& a, F f) {
    T r;
    for (auto p : T::Parts()) r.*p = f(a.*p);
    return r;
}

}  // namespace MathOps

/// Component by index (0 for the first of Parts()); an index outside them throws
/// IndexOutOfRangeError.
template <class T>
struct Indexed {
    constexpr auto& operator[](int i) {
        constexpr auto parts = T::Parts();
        if (i < 0 || static_cast<std::size_t>(i) >= parts.size())
            throw IndexOutOfRangeError(static_cast<long long>(i), parts.size(), T::kPartName);
        return static_cast<T&>(*this).*parts[static_cast<std::size_t>(i)];
    }
    constexpr auto operator[](int i) const { return const_cast<Indexed&>(*this)[i]; }
};

/// Component-wise +, -, * and / (with another T, and * and / with a scalar), negation, and
/// equality: exact for ints, within kEqualSqrDistance for floats.
template <class T, class S>
struct Arithmetic : Indexed<T> {
    constexpr T operator-() const {
        return MathOps::Map(static_cast<const T&>(*this), MathOps::Neg<S>);
    }
    constexpr T& operator+=(const T& o) { return Self() = Self() + o; }
    constexpr T& operator-=(const T& o) { return Self() = Self() - o; }
    constexpr T& operator*=(const T& o) { return Self() = Self() * o; }
    constexpr T& operator/=(const T& o) { return Self() = Self() / o; }
    constexpr T& operator*=(S s) { return Self() = Self() * s; }
    constexpr T& operator/=(S s) { return Self() = Self() / s; }

    friend constexpr T operator+(const T& a, const T& b) {
        return MathOps::Zip(a, b, MathOps::Add<S>);
    }
    friend constexpr T operator-(const T& a, const T& b) {
        return MathOps::Zip(a, b, MathOps::Sub<S>);
    }
    friend constexpr T operator*(const T& a, const T& b) {
        return MathOps::Zip(a, b, MathOps::Mul<S>);
    }
    /// Dividing an int vector by a zero component throws EngineError.
    friend constexpr T operator/(const T& a, const T& b) {
        return MathOps::Zip(a, b, MathOps::Div<S>);
    }
    friend constexpr T operator*(const T& a, S s) {
        return MathOps::Map(a, [s](S v) { return MathOps::Mul(v, s); });
    }
    friend constexpr T operator*(S s, const T& a) { return a * s; }
    friend constexpr T operator/(const T& a, S s) {
        return MathOps::Map(a, [s](S v) { return MathOps::Div(v, s); });
    }

    friend constexpr bool operator==(const T& a, const T& b) {
        if constexpr (std::is_integral_v<S>) {
            for (auto p : T::Parts())
                if (a.*p != b.*p) return false;
            return true;
        } else {
            S sq = 0;
            for (auto p : T::Parts()) {
                S d = a.*p - b.*p;
                sq += d * d;
            }
            return sq < MathOps::kEqualSqrDistance;
        }
    }
    friend constexpr bool operator!=(const T& a, const T& b) { return !(a == b); }

private:
    constexpr T& Self() { return static_cast<T&>(*this); }
};
