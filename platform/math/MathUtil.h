// MathUtil.h: the engine's scalar helpers (clamping, interpolation, angles, powers of two, noise).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Plain float helpers. Everything here is inline and branch-light except PerlinNoise
/// (a table lookup and a few dozen flops, in MathUtil.cpp). Angles are in degrees.
namespace MathUtil {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
/// The smallest positive float (a denormal), not the machine epsilon.
inline constexpr float Epsilon = 1.401298e-45f;

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// a + (b - a) * t with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

/// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

/// t wrapped into [0, length]; 0 when length is not positive (rather than NaN).
inline float Repeat(float t, float length) {
    if (!(length > 0)) return 0;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
/// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

/// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
/// Lerp that turns the short way round; t clamped to [0, 1]. The result is not wrapped.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

/// Steps current towards target by at most maxDelta, never overshooting (negative maxDelta moves
/// away).
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
/// Hermite interpolation between from and to with zero slopes at the ends; t clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// Equality up to a relative 1e-6, or an absolute 8 * Epsilon near zero.
inline bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8);
}

/// a + b without overflow: the result stops at the int range's ends. Counters the player can
/// grow without bound (level, coins) go through this.
inline int SaturatingAdd(int a, int b) {
    int r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// Float to int conversions that never hit undefined behaviour: NaN gives 0 and values outside
/// the int range saturate. RoundToInt sends halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int SaturatingToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}
inline int FloorToInt(float f) { return SaturatingToInt(std::floor(static_cast<double>(f))); }
inline int CeilToInt(float f) { return SaturatingToInt(std::ceil(static_cast<double>(f))); }
inline int RoundToInt(float f) { return SaturatingToInt(std::nearbyint(static_cast<double>(f))); }

constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
/// Smallest power of two >= value; 0 for values <= 0. Values above 2^30 have no answer in an int
/// and give 2^30 (the largest int power of two).
constexpr int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}
/// The power of two nearest to value (the larger one on a tie); 0 for values <= 0.
constexpr int ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value >= (1 << 30)) return 1 << 30;
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    return value - prev < next - value ? prev : next;
}

/// sRGB transfer curve, gamma-encoded channel value to linear light.
inline float GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}
/// Inverse of GammaToLinearSpace.
inline float LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

/// 2D gradient noise, deterministic across runs and machines, roughly in [0, 1] (clamped), with
/// 0.5 at every integer lattice point and a period of 256 on each axis. Non-finite input gives 0.5.
float PerlinNoise(float x, float y);

}  // namespace MathUtil
