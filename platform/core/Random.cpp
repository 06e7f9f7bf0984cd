// Random.cpp: xoshiro128** state, seeding and the derived draws.
#include "platform/core/Random.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace {

// SplitMix32 spreads a seed over the state words; xoshiro must never start all-zero.
uint32_t SplitMix32(uint32_t& s) {
    uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

struct Generator {
    uint32_t s[4];

    void Seed(uint32_t seed) {
        for (uint32_t& w : s) w = SplitMix32(seed);
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }

    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t Next() {
        uint32_t result = Rotl(s[1] * 5, 7) * 9;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // Uniform in [0, bound), bound >= 1.
    uint32_t Below(uint32_t bound) {
        uint32_t out = 0;
        while (!Random::Detail::ReduceWord(Next(), bound, out)) {
        }
        return out;
    }
};

Generator& Gen() {
    static Generator g = [] {
        Generator x{};
        x.Seed(0x2545F491u);  // until a backend supplies its seed
        return x;
    }();
    return g;
}

}  // namespace

namespace Random {

float Value() { return Detail::UnitFromStep(Gen().Below(Detail::kUnitSteps + 1)); }

float Range(float min, float max) { return Detail::Blend(min, max, Value()); }

int Range(int min, int max) {
    if (max <= min) return min;
    // The span fits in 32 unsigned bits even for the full int range; the sum wraps back into it.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<uint32_t>(min) + Gen().Below(span));
}

Vector2 InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1) return p;
    }
}

Vector3 InsideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1) return p;
    }
}

Vector3 OnUnitSphere() {
    // Uniform height and longitude give a uniform point on the sphere (Archimedes).
    float z = Range(-1.0f, 1.0f);
    float phi = Range(0.0f, 2 * MathUtil::PI);
    float r = std::sqrt(std::fmax(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Quaternion RotationUniform() {
    // Shoemake's subgroup algorithm: three uniforms to a uniform unit quaternion.
    float u1 = Value(), u2 = Value() * 2 * MathUtil::PI, u3 = Value() * 2 * MathUtil::PI;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion::Normalize(
        {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
               float valueMax, float alphaMin, float alphaMax) {
    float h = MathUtil::Lerp(hueMin, hueMax, Value());
    float s = MathUtil::Lerp(saturationMin, saturationMax, Value());
    float v = MathUtil::Lerp(valueMin, valueMax, Value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = MathUtil::Lerp(alphaMin, alphaMax, Value());
    return c;
}

void Seed(uint32_t seed) { Gen().Seed(seed); }

}  // namespace Random
