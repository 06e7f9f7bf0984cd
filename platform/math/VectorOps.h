// VectorOps.h: what the float and the int vectors share beyond their arithmetic, written once
// over their components (see ComponentOps.h for how a type lists them).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/math/ComponentOps.h"
#include "platform/math/MathUtil.h"

/// The presets (Zero, One, and the unit steps along the axes of 2D and 3D vectors) and the
/// component-wise Min, Max and Scale.
template <class T, class S>
struct VectorPresets : Arithmetic<T, S> {
    static constexpr T Zero() { return T{}; }
    static constexpr T One() { return Filled(1); }
    // The steps along the axes, for 2D and 3D vectors only (the template parameter defers the
    // check until T is complete).
    template <class U = T>
    requires(U::Parts().size() <= 3) static constexpr T Right() { return Unit(0, 1); }
    template <class U = T>
    requires(U::Parts().size() <= 3) static constexpr T Left() { return Unit(0, -1); }
    template <class U = T>
    requires(U::Parts().size() <= 3) static constexpr T Up() { return Unit(1, 1); }
    template <class U = T>
    requires(U::Parts().size() <= 3) static constexpr T Down() { return Unit(1, -1); }
    template <class U = T>
    requires(U::Parts().size() == 3) static constexpr T Forward() { return Unit(2, 1); }
    template <class U = T>
    requires(U::Parts().size() == 3) static constexpr T Back() { return Unit(2, -1); }

    static constexpr T Min(const T& a, const T& b) {
        return MathOps::Zip(a, b, [](S p, S q) { return p < q ? p : q; });
    }
    static constexpr T Max(const T& a, const T& b) {
        return MathOps::Zip(a, b, [](S p, S q) { return p > q ? p : q; });
    }
    static constexpr T Scale(const T& a, const T& b) { return a * b; }

protected:
    static constexpr T Filled(S v) {
        return MathOps::Map(T{}, [v](S) { return v; });
    }
    static constexpr T Unit(std::size_t axis, S v) {
        T r;
        r.*T::Parts()[axis] = v;
        return r;
    }
};

/// The geometry of a float vector. All of it inline and allocation-free.
template <class T>
struct FloatVector : VectorPresets<T, float> {
    static constexpr T PositiveInfinity() { return FloatVector::Filled(HUGE_VALF); }
    static constexpr T NegativeInfinity() { return FloatVector::Filled(-HUGE_VALF); }

    static constexpr float Dot(const T& a, const T& b) {
        constexpr auto parts = T::Parts();
        float sum = a.*parts[0] * b.*parts[0];
        for (std::size_t i = 1; i < parts.size(); ++i) sum += a.*parts[i] * b.*parts[i];
        return sum;
    }
    constexpr float SqrMagnitude() const { return Dot(Self(), Self()); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit vector in the same direction, or zero when the magnitude is below 1e-5.
    T Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Self() / m : T{};
    }
    /// Normalises in place (zero for tiny vectors, as Normalized).
    void Normalize() { Self() = Normalized(); }

    static float Distance(const T& a, const T& b) { return (a - b).Magnitude(); }
    /// Interpolation with t clamped to [0, 1].
    static constexpr T Lerp(const T& a, const T& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr T LerpUnclamped(const T& a, const T& b, float t) {
        return MathOps::Zip(a, b, [t](float p, float q) { return p + (q - p) * t; });
    }
    /// Steps from current towards target by at most maxDistanceDelta, never overshooting.
    static T MoveTowards(const T& current, const T& target, float maxDistanceDelta) {
        T d = target - current;
        float sq = d.SqrMagnitude();
        if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    /// v shortened to maxLength when it is longer.
    static T ClampMagnitude(const T& v, float maxLength) {
        float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
        return v;
    }
    /// Component of v along onNormal (zero when onNormal is nearly zero).
    static constexpr T Project(const T& v, const T& onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < 1.1754944e-38f) return T{};
        return onNormal * (Dot(v, onNormal) / sq);
    }

private:
    constexpr T& Self() { return static_cast<T&>(*this); }
    constexpr const T& Self() const { return static_cast<const T&>(*this); }
};

/// The measures and roundings of an int vector T whose float counterpart is F (the same
/// components, in the same order).
template <class T, class F>
struct IntVector : VectorPresets<T, int32_t> {
    static T FloorToInt(const F& v) { return From(v, MathUtil::FloorToInt); }
    static T RoundToInt(const F& v) { return From(v, MathUtil::RoundToInt); }
    static T CeilToInt(const F& v) { return From(v, MathUtil::CeilToInt); }

    /// Squared length; wraps on overflow like all int arithmetic here.
    constexpr int32_t SqrMagnitude() const {
        int32_t sum = 0;
        for (auto p : T::Parts())
            sum = IntVectorMath::Add(sum, IntVectorMath::Mul(Self().*p, Self().*p));
        return sum;
    }
    /// Length, computed in double so large components do not overflow.
    float Magnitude() const { return Length(Self(), T{}); }
    static float Distance(const T& a, const T& b) { return Length(a, b); }
    /// Clamps each component into [min, max] in place.
    constexpr void Clamp(const T& min, const T& max) {
        for (std::size_t i = 0; i < T::Parts().size(); ++i) {
            auto p = T::Parts()[i];
            int32_t& v = static_cast<T&>(*this).*p;
            v = v < min.*p ? min.*p : (v > max.*p ? max.*p : v);
        }
    }

private:
    constexpr const T& Self() const { return static_cast<const T&>(*this); }
    template <class Round>
    static T From(const F& v, Round round) {
        T r;
        for (std::size_t i = 0; i < T::Parts().size(); ++i)
            r.*T::Parts()[i] = round(v.*F::Parts()[i]);
        return r;
    }
    /// |a - b| with the difference taken in double.
    static float Length(const T& a, const T& b) {
        double sq = 0;
        for (auto p : T::Parts()) {
            double d = static_cast<double>(a.*p) - b.*p;
            sq += d * d;
        }
        return static_cast<float>(std::sqrt(sq));
    }
};
