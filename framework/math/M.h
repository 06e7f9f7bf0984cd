// M.h: scalar constants and functions on 32-bit floats and ints, with degree-based trigonometry.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

struct Vector2;

/// Conversions shared by the framework's float-to-int operations.
namespace MathDetail {

/// Float to int with a defined result everywhere: NaN gives 0, values beyond the int range give
/// the nearest end. A plain cast would be undefined for those inputs.
constexpr int ToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

template <class T>
concept Arith = std::is_arithmetic_v<T>;

/// The number type of a mixed call: int when every argument is integral, else float, so the
/// integer forms stay exact and any float argument makes the whole call float.
/// Lets `M::Clamp(f, 0, 1)` compile as it reads instead of being ambiguous.
template <class... Ts>
using Num = std::conditional_t<(std::is_integral_v<Ts> && ...), int, float>;

}  // namespace MathDetail

namespace M {

// Constants (32-bit floats).
inline constexpr float PI = 3.1415927f;
inline constexpr float e = 2.7182817f;
/// The smallest positive subnormal float, not the machine epsilon.
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float MaxVal = 3.4028235e+38f;
inline constexpr float MinVal = -3.4028235e+38f;
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float NegInf = -std::numeric_limits<float>::infinity();
inline constexpr float PosInf = std::numeric_limits<float>::infinity();
inline constexpr float GoldenRatio = 1.618034f;
inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;
inline constexpr float Sqrt5 = 2.236068f;
inline constexpr float Sqrt6 = 2.4494898f;
inline constexpr float Sqrt7 = 2.6457512f;
inline constexpr float Sqrt8 = 2.828427f;
inline constexpr float DegRad = 0.017453292f;
inline constexpr float RadDeg = 57.29578f;
inline constexpr float KmMi = 0.6213712f;
inline constexpr float MiKm = 1.609344f;
inline constexpr float MFt = 3.28084f;
inline constexpr float FtM = 0.3048f;
inline constexpr float CmIn = 0.39370078f;
inline constexpr float InCm = 2.54f;
inline constexpr float KgLbs = 2.2046225f;
inline constexpr float LbsKg = 0.45359236f;
inline constexpr float LOz = 33.814022f;
inline constexpr float OzL = 0.02957353f;

// Temperatures.
inline float Ck(float f) { return f + 273.15f; }
inline float Cf(float f) { return f * 9 / 5 + 32; }
inline float Kc(float f) { return f - 273.15f; }
inline float Kf(float f) { return (f - 273.15f) * 9 / 5 + 32; }
inline float Fc(float f) { return (f - 32) * 5 / 9; }
inline float Fk(float f) { return (f - 32) * 5 / 9 + 273.15f; }

// Comparisons and distances.
inline bool IsZero(float f, float d) { return std::fabs(f) <= d; }
inline bool Apx(float a, float b, float d) { return std::fabs(a - b) <= d; }
/// Relative tolerance of 1e-6 with an absolute floor of eight subnormal steps.
inline bool Apx(float a, float b) {
    float m = std::fmax(std::fabs(a), std::fabs(b)) * 1e-6f;
    float f = 8 * Epsilon;
    return std::fabs(b - a) < (m > f ? m : f);
}
inline bool IsBet(float f, float a, float b) {
    float lo = a < b ? a : b, hi = a < b ? b : a;
    return lo <= f && f <= hi;
}
inline float Dis(float a, float b) { return std::fabs(a - b); }
/// a when f is strictly nearer to a, otherwise b (a tie yields b).
inline float Near(float f, float a, float b) { return std::fabs(f - a) < std::fabs(f - b) ? a : b; }

template <MathDetail::Arith T>
MathDetail::Num<T> Abs(T f) {
    using R = MathDetail::Num<T>;
    if constexpr (std::is_same_v<R, int>) {
        // Wraps for INT_MIN, like the two's complement negation it stands for.
        auto v = static_cast<int>(f);
        return v < 0 ? static_cast<int>(0u - static_cast<std::uint32_t>(v)) : v;
    } else {
        return std::fabs(static_cast<float>(f));
    }
}
template <MathDetail::Arith A, MathDetail::Arith B>
constexpr MathDetail::Num<A, B> Min(A a, B b) {
    using R = MathDetail::Num<A, B>;
    return static_cast<R>(a) < static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
}
template <MathDetail::Arith A, MathDetail::Arith B>
constexpr MathDetail::Num<A, B> Max(A a, B b) {
    using R = MathDetail::Num<A, B>;
    return static_cast<R>(a) > static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
}
/// Over an array: 0 when empty, else the first extreme element (strict comparison).
int Min(std::span<const int> vals);
float Min(std::span<const float> vals);
int Max(std::span<const int> arr);
float Max(std::span<const float> arr);

/// One step of at most d from a towards b.
inline float Move(float a, float b, float d) {
    float diff = b - a;
    if (std::fabs(diff) <= d) return b;
    return diff >= 0 ? a + d : a - d;
}
inline float Remap(float f, float a, float b, float a2, float b2) {
    return (f - a) / (b - a) * (b2 - a2) + a2;
}
/// The engine's two-dimensional Perlin gradient noise.
float PerlinNoise(float x, float y);

// Integer functions: 32-bit two's complement, wrapping on overflow.
int Fibonacci(int n);
int GCD(int a, int b);
int LCM(int a, int b);
int Factorial(int n);
float Permutation(int n, int k);
float Combination(int n, int k);
bool IsPrime(int n);
/// The (n + 1)-th prime; 2 for negative n; 0 when that prime does not fit in 32 bits.
int Prime(int n);
/// Real roots of a*x*x + b*x + c = 0; NaN where a root does not exist.
Vector2 QuadraticEquation(float a, float b, float c);

// Powers, roots and logarithms.
inline float Pow(float b, float n) { return std::pow(b, n); }
inline float Pow10(float n) { return std::pow(10.0f, n); }
inline float Pow2(float n) { return std::pow(2.0f, n); }
inline float PowNeg1(float n) { return std::pow(-1.0f, n); }
/// Zero and negative values are not powers of two.
bool IsPow2(int v);
/// Nearest power of two (a tie goes up); 1 for v <= 1. Results past 2^30 wrap to -2^31.
int CloPow2(int v);
/// Smallest power of two not below v; 1 for v <= 1. Results past 2^30 wrap to -2^31.
int NxtPow2(int v);
inline bool IsPow2(float v) { return IsPow2(MathDetail::ToInt(v)); }
inline int CloPow2(float v) { return CloPow2(MathDetail::ToInt(v)); }
inline int NxtPow2(float v) { return NxtPow2(MathDetail::ToInt(v)); }
inline float Exp(float n) { return std::exp(n); }
inline float Sqrt(float x) { return std::sqrt(x); }
inline float Cbrt(float x) { return x < 0 ? -std::pow(-x, 0.33333334f) : std::pow(x, 0.33333334f); }
/// Odd positive n keeps the sign of a negative x; other n give NaN for negative x.
inline float NthRoot(float x, int n) {
    float inv = 1.0f / static_cast<float>(n);
    return (x < 0 && n % 2 == 1) ? -std::pow(-x, inv) : std::pow(x, inv);
}
/// ln(x) / ln(b) in double; base 1 gives NaN.
inline float Log(float x, float b) {
    if (b == 1) return NaN;
    return static_cast<float>(std::log(static_cast<double>(x)) / std::log(static_cast<double>(b)));
}
inline float Lb(float x) { return Log(x, 2); }
inline float Ln(float x) { return std::log(x); }
inline float Lg(float x) { return std::log10(x); }

// Clamping (the lower bound is tested first).
template <MathDetail::Arith F, MathDetail::Arith A, MathDetail::Arith B>
constexpr MathDetail::Num<F, A, B> Clamp(F f, A a, B b) {
    using R = MathDetail::Num<F, A, B>;
    R v = static_cast<R>(f), lo = static_cast<R>(a), hi = static_cast<R>(b);
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp(float f) { return Clamp(f, -1.0f, 1.0f); }
inline float ClampN(float f, float n) { return Clamp(f, 0.0f, n); }
inline float Clamp01(float f) { return Clamp(f, 0.0f, 1.0f); }
inline int ClampIdx(int idx, int n) { return idx < 0 ? 0 : (idx > n - 1 ? n - 1 : idx); }

// Wrapping.
/// f wrapped into [0, n]; a negative n mirrors: -Rep(-f, -n).
inline float Rep(float f, float n) {
    if (n < 0) return -Rep(-f, -n);
    return Clamp(f - std::floor(f / n) * n, 0.0f, n);
}
/// f wrapped into the range from a to b; a descending range wraps downwards.
inline float Rep(float f, float a, float b) { return Rep(f - a, b - a) + a; }
/// An index wrapped into 0 .. n - 1, computed in floats as the other wraps are.
inline int RepIdx(int idx, int n) {
    return MathDetail::ToInt(Rep(static_cast<float>(idx), static_cast<float>(n)));
}
/// Triangle wave between 0 and n.
inline float PingPong(float f, float n) {
    if (n < 0) return -PingPong(-f, -n);
    float r = Rep(f, 2 * n);
    return n - std::fabs(r - n);
}
inline float PingPong(float f, float a, float b) { return PingPong(f - a, b - a) + a; }

// Rounding.
/// Nearest integer; an exact half goes to the even neighbour.
float Round(float x);
inline float Floor(float x) { return std::floor(x); }
inline float Ceil(float x) { return std::ceil(x); }
inline float Truncate(float x) { return x >= 0 ? std::floor(x) : std::ceil(x); }
/// Away from zero: 0.3 gives 1, -0.3 gives -1.
inline float Sgn(float x) { return x >= 0 ? std::ceil(x) : std::floor(x); }
/// As Round, in double; NaN gives 0 and values beyond the int range the nearest end.
int RoundInt(float f);
inline int FloorInt(float f) { return MathDetail::ToInt(std::floor(f)); }
inline int CeilInt(float f) { return MathDetail::ToInt(std::ceil(f)); }
inline int TruncateInt(float x) { return x >= 0 ? FloorInt(x) : CeilInt(x); }
inline int SgnInt(float x) { return x >= 0 ? CeilInt(x) : FloorInt(x); }
/// The nearest point of the lattice c + k*b.
inline float BaseRound(float x, float b, float c = 0) { return Round((x - c) / b) * b + c; }
inline float BaseFloor(float x, float b, float c = 0) { return std::floor((x - c) / b) * b + c; }
inline float BaseCeil(float x, float b, float c = 0) { return std::ceil((x - c) / b) * b + c; }

// Interpolation and easing. "Clamped" forms return a for t < 0 and b for t > 1.
inline float Lerp(float a, float b, float t) {
    if (t < 0) return a;
    if (t > 1) return b;
    return (b - a) * t + a;
}
inline float UncLerp(float a, float b, float t) { return (b - a) * t + a; }
/// The parameter of t between a and b, clamped to [0, 1] by comparison.
inline float InvLerp(float a, float b, float t) {
    if (a < b) {
        if (t < a) return 0;
        if (t > b) return 1;
    } else {
        if (t < b) return 1;
        if (t > a) return 0;
    }
    return (t - a) / (b - a);
}
inline float InvUncLerp(float a, float b, float t) { return (t - a) / (b - a); }
inline float UncSmoothStep(float a, float b, float t) {
    return (b - a) * (t * t * (3 - 2 * t)) + a;
}
/// An interpolation between a and b, not an edge test.
inline float SmoothStep(float a, float b, float t) {
    if (t < 0) return a;
    if (t > 1) return b;
    return UncSmoothStep(a, b, t);
}
inline float UncSuperLerp(float a, float b, float a2, float b2, float t) {
    return (b - a) * ((t - a2) / (b2 - a2)) + a;
}
/// t clamped into the range between a2 and b2 (either order), then mapped onto a .. b.
inline float SuperLerp(float a, float b, float a2, float b2, float t) {
    float lo = a2 < b2 ? a2 : b2, hi = a2 < b2 ? b2 : a2;
    return UncSuperLerp(a, b, a2, b2, t < lo ? lo : (t > hi ? hi : t));
}
/// The Bezier curve through the control values at t (de Casteljau, clamped Lerp at each level);
/// an empty array gives 0. Allocates nothing for up to 32 control values.
float DegLerp(float t, std::span<const float> arr);
/// Ease-out: (b - a) * sin(t * pi / 2) + a, unclamped.
inline float Sinerp(float a, float b, float t) { return (b - a) * std::sin(t * PI * 0.5f) + a; }
/// Rises from a to b at t = 0.5 and back to a at t = 1.
inline float SinLerp(float a, float b, float t) { return (b - a) * std::sin(t * PI) + a; }
/// Ease-in counterpart of Sinerp: a at t = 0, b at t = 1, unclamped.
inline float Coserp(float a, float b, float t) {
    return (b - a) * (1 - std::cos(t * PI * 0.5f)) + a;
}
/// Overshoots and settles; t clamped to [0, 1].
float Berp(float a, float b, float t);
inline float Bounce(float a, float b, float t) {
    return (b - a) * std::fabs((1 - t) * std::sin(2 * PI * (t + 1) * (t + 1))) + a;
}

// Trigonometry in radians.
inline float RadSin(float f) { return std::sin(f); }
inline float RadCos(float f) { return std::cos(f); }
inline float RadTan(float f) { return std::tan(f); }
inline float RadCsc(float f) { return 1 / std::sin(f); }
inline float RadSec(float f) { return 1 / std::cos(f); }
inline float RadCot(float f) { return 1 / std::tan(f); }
inline float RadAsin(float f) { return std::asin(f); }
inline float RadAcos(float f) { return std::acos(f); }
inline float RadAtan(float f) { return std::atan(f); }
inline float RadAcsc(float f) { return std::asin(1 / f); }
inline float RadAsec(float f) { return std::acos(1 / f); }
inline float RadAcot(float f) { return std::atan(1 / f); }
inline float RadAtan2(float y, float x) { return std::atan2(y, x); }

// Trigonometry in degrees.
inline float Sin(float f) { return std::sin(f * DegRad); }
inline float Cos(float f) { return std::cos(f * DegRad); }
inline float Tan(float f) { return std::tan(f * DegRad); }
inline float Csc(float f) { return 1 / std::sin(f * DegRad); }
inline float Sec(float f) { return 1 / std::cos(f * DegRad); }
inline float Cot(float f) { return 1 / std::tan(f * DegRad); }
inline float Asin(float f) { return std::asin(f) * RadDeg; }
inline float Acos(float f) { return std::acos(f) * RadDeg; }
inline float Atan(float f) { return std::atan(f) * RadDeg; }
inline float Acsc(float f) { return std::asin(1 / f) * RadDeg; }
inline float Asec(float f) { return std::acos(1 / f) * RadDeg; }
inline float Acot(float f) { return std::atan(1 / f) * RadDeg; }
inline float Atan2(float y, float x) { return std::atan2(y, x) * RadDeg; }

}  // namespace M
