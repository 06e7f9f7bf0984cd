// VectorFamily.h: what every vector helper family (V2, V2I, V3, V3I, V4) declares, written once
// over the vector type T and its scalar S.
#pragma once

#include "framework/vectors/SignPresets.h"
#include "platform/math/ComponentOps.h"

// Presets: the unit steps l, r, d, u (and b, f in 3D), all zeros O, all ones I, and the n/z/p
// sign presets (a name made of n, z and p holds -1, 0 and +1 in component order, the first
// letter varying slowest).
#define VECTOR_FAMILY_STEPS(T)         \
    inline constexpr T l = T::Left();  \
    inline constexpr T r = T::Right(); \
    inline constexpr T d = T::Down();  \
    inline constexpr T u = T::Up();    \
    inline constexpr T O = T::Zero();  \
    inline constexpr T I = T::One();
#define VECTOR_FAMILY_PRESETS_2(T) \
    VECTOR_FAMILY_STEPS(T)         \
    SIGN_PRESETS_2(T)
#define VECTOR_FAMILY_PRESETS_3(T)       \
    VECTOR_FAMILY_STEPS(T)               \
    inline constexpr T b = T::Back();    \
    inline constexpr T f = T::Forward(); \
    SIGN_PRESETS_3(T)
// Every component at minus and plus infinity (float vectors).
#define VECTOR_FAMILY_INFINITIES(T)                    \
    inline constexpr T negInf = T::NegativeInfinity(); \
    inline constexpr T posInf = T::PositiveInfinity();

// Name(v, c...): a copy of v with the named components set.
#define VECTOR_FAMILY_SET_1(T, S, Name, c) \
    constexpr T Name(T v, S c) {           \
        v.c = c;                           \
        return v;                          \
    }
#define VECTOR_FAMILY_SET_2(T, S, Name, c, e) \
    constexpr T Name(T v, S c, S e) {         \
        v.c = c;                              \
        v.e = e;                              \
        return v;                             \
    }
#define VECTOR_FAMILY_SET_3(T, S, Name, c, e, k) \
    constexpr T Name(T v, S c, S e, S k) {       \
        v.c = c;                                 \
        v.e = e;                                 \
        v.k = k;                                 \
        return v;                                \
    }
#define VECTOR_FAMILY_SETTERS_2(T, S) \
    VECTOR_FAMILY_SET_1(T, S, X, x)   \
    VECTOR_FAMILY_SET_1(T, S, Y, y)
#define VECTOR_FAMILY_SETTERS_3(T, S)   \
    VECTOR_FAMILY_SETTERS_2(T, S)       \
    VECTOR_FAMILY_SET_1(T, S, Z, z)     \
    VECTOR_FAMILY_SET_2(T, S, Xy, x, y) \
    VECTOR_FAMILY_SET_2(T, S, Xz, x, z) \
    VECTOR_FAMILY_SET_2(T, S, Yz, y, z)

// Component-wise product (MathOps::Mul: wrapping for ints) and quotient by div.
#define VECTOR_FAMILY_MUL_DIV(T, S, div)                                                    \
    constexpr T Mul(const T& a, const T& b) { return MathOps::Zip(a, b, MathOps::Mul<S>); } \
    constexpr T Div(const T& a, const T& b) { return MathOps::Zip(a, b, div); }
