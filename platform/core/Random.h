// Random.h: the process-wide random generator that all gameplay draws come from.
#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

/// One generator (xoshiro128**) for the whole process. Engine::Use seeds it from the backend's
/// entropy seed (a window backend's differs per run; the headless one is fixed, so headless runs
/// repeat); before any backend it starts from a fixed seed. Nothing in the game seeds it.
///
/// Not thread-safe: call from the main thread only. Every draw is a few nanoseconds and never
/// allocates.
namespace Random {

/// Uniform float in [0, 1], both ends included (one of 2^24 + 1 evenly spaced values).
float Value();
/// Uniform float between min and max, both ends included; min > max is allowed.
float Range(float min, float max);
/// Uniform int in [min, max), the upper bound excluded; min when max <= min.
int Range(int min, int max);

/// Uniform point inside or on the unit circle / sphere.
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
/// Uniform point on the unit sphere.
Vector3 OnUnitSphere();
/// Uniformly distributed rotation.
Quaternion RotationUniform();
/// Opaque colour with hue, saturation and value drawn uniformly from the given ranges (0..1)
/// and alpha from its range (default opaque).
Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0, float saturationMax = 1,
               float valueMin = 0, float valueMax = 1, float alphaMin = 1, float alphaMax = 1);

/// Restarts the generator from seed: the same seed gives the same draws after it.
void Seed(uint32_t seed);

/// The pure mappings behind the draws, exposed so their end points can be tested directly.
namespace Detail {
/// Lemire's multiply-shift reduction of one 32-bit word into [0, bound) (bound >= 1). Returns false
/// for the few words that would bias the result, which the caller redraws.
constexpr bool ReduceWord(uint32_t word, uint32_t bound, uint32_t& out) {
    uint64_t m = static_cast<uint64_t>(word) * bound;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < bound) {
        uint32_t threshold = static_cast<uint32_t>(-bound) % bound;  // 2^32 mod bound
        if (low < threshold) return false;
    }
    out = static_cast<uint32_t>(m >> 32);
    return true;
}
/// The draw behind Value: k in [0, 2^24] to k / 2^24 (exact in a float).
constexpr uint32_t kUnitSteps = 1u << 24;
constexpr float UnitFromStep(uint32_t k) {
    return static_cast<float>(k > kUnitSteps ? kUnitSteps : k) / kUnitSteps;
}
/// Range(float)'s blend of a unit value u: exactly min at u = 0, exactly max at u = 1, and never
/// outside [min, max] whatever the rounding.
constexpr float Blend(float min, float max, float u) {
    float r = min * (1 - u) + max * u;
    float lo = min < max ? min : max, hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}
}  // namespace Detail

}  // namespace Random
