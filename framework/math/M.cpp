// M.cpp: the scalar functions of M that are too large to inline.
#include "framework/math/M.h"

#include <array>
#include <vector>

#include "framework/math/RepeatedLerp.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vector2.h"

namespace {

// Two's complement arithmetic without signed overflow: unsigned operations wrap by definition and
// the conversion back to int is modular in C++20.
inline int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// INT_MIN / -1 and INT_MIN % -1 are undefined in C++; the wrapped results are INT_MIN and 0.
inline int WrapDiv(int a, int b) {
    return b == -1 ? static_cast<int>(0u - static_cast<std::uint32_t>(a)) : a / b;
}
inline int WrapRem(int a, int b) { return b == -1 ? 0 : a % b; }

template <class T>
T FirstExtreme(std::span<const T> vals, bool wantMin) {
    if (vals.empty()) return T(0);
    T best = vals[0];
    for (std::size_t i = 1; i < vals.size(); ++i)
        if (wantMin ? vals[i] < best : vals[i] > best) best = vals[i];
    return best;
}

}  // namespace

namespace M {

int Min(std::span<const int> vals) { return FirstExtreme(vals, true); }
float Min(std::span<const float> vals) { return FirstExtreme(vals, true); }
int Max(std::span<const int> arr) { return FirstExtreme(arr, false); }
float Max(std::span<const float> arr) { return FirstExtreme(arr, false); }

float PerlinNoise(float x, float y) { return MathUtil::PerlinNoise(x, y); }

int Fibonacci(int n) {
    if (n < 2) return n;
    // Fast doubling: F(2k) = F(k) (2F(k+1) - F(k)), F(2k+1) = F(k)^2 + F(k+1)^2. Only ring
    // operations, so working modulo 2^32 gives exactly the wrapped value of the plain recurrence.
    std::uint32_t a = 0, b = 1;  // F(k), F(k+1)
    for (int bit = 30; bit >= 0; --bit) {
        std::uint32_t c = a * (2u * b - a);
        std::uint32_t d = a * a + b * b;
        if ((static_cast<std::uint32_t>(n) >> bit) & 1u) {
            a = d;
            b = c + d;
        } else {
            a = c;
            b = d;
        }
    }
    return static_cast<int>(a);
}

int GCD(int a, int b) {
    while (b != 0) {
        int t = WrapRem(a, b);
        a = b;
        b = t;
    }
    return a;
}

int LCM(int a, int b) {
    if (a == 0 || b == 0) return 0;
    return WrapDiv(WrapMul(a, b), GCD(a, b));
}

int Factorial(int n) {
    std::uint32_t r = 1;
    // Once the product wraps to 0 (from 34 on) it stays 0, so the loop may stop there.
    for (int i = 2; i <= n && r != 0; ++i) r *= static_cast<std::uint32_t>(i);
    return static_cast<int>(r);
}

float Permutation(int n, int k) {
    return static_cast<float>(Factorial(n)) / static_cast<float>(Factorial(WrapSub(n, k)));
}

float Combination(int n, int k) {
    return static_cast<float>(Factorial(n)) /
           static_cast<float>(WrapMul(Factorial(k), Factorial(WrapSub(n, k))));
}

bool IsPrime(int n) {
    if (n < 2) return false;
    if (n == 2 || n == 3) return true;
    int limit = n <= 5 ? 3 : n / 2 + 1;
    // Trial division up to n / 2 finds a divisor exactly when one exists at or below sqrt(n),
    // so stopping at sqrt(n) gives the same answer much sooner.
    for (int d = 2; d < limit && d <= n / d; ++d)
        if (n % d == 0) return false;
    return true;
}

int Prime(int n) {
    if (n < 0) return 2;
    // There are 105097565 primes below 2^31 (the last being 2^31 - 1): beyond that the answer
    // has no 32-bit value.
    if (n >= 105097565) return 0;
    int count = 0;
    for (int c = 2;; ++c) {
        if (IsPrime(c)) {
            if (count == n) return c;
            ++count;
        }
    }
}

Vector2 QuadraticEquation(float a, float b, float c) {
    if (std::fabs(a) > 0.001f) {
        float d = b * b + (-4 * a) * c;
        if (d < 0) return Vector2(NaN, NaN);
        float s = std::sqrt(d);
        return Vector2((s - b) / (2 * a), (-b - s) / (2 * a));
    }
    if (std::fabs(b) > 0.001f) return Vector2(-c / b, NaN);
    return Vector2(NaN, NaN);
}

bool IsPow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

int NxtPow2(int v) {
    if (v <= 1) return 1;
    std::uint32_t x = static_cast<std::uint32_t>(v) - 1;
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    x |= x >> 16;
    return static_cast<int>(x + 1);
}

int CloPow2(int v) {
    if (v <= 1) return 1;
    std::uint32_t next = static_cast<std::uint32_t>(NxtPow2(v));
    std::uint32_t prev = next >> 1;
    std::uint32_t u = static_cast<std::uint32_t>(v);
    if (next == u) return v;
    return static_cast<int>(next - u <= u - prev ? next : prev);
}

float Round(float x) {
    double xd = x;
    double i = 0;
    double r = std::modf(xd, &i);
    // The sums below are exact in double for every float, so 0.49999997 does not round up.
    if (x >= 0 && r != 0.5) return static_cast<float>(std::floor(xd + 0.5));
    if (x < 0 && r != -0.5) return static_cast<float>(std::ceil(xd - 0.5));
    if (std::fmod(i, 2.0) == 0) return static_cast<float>(i);
    return static_cast<float>(x > 0 ? i + 1 : i - 1);
}

int RoundInt(float f) {
    double xd = f;
    double i = 0;
    double r = std::modf(xd, &i);
    double v;
    if (f >= 0 && r != 0.5)
        v = std::floor(xd + 0.5);
    else if (f < 0 && r != -0.5)
        v = std::ceil(xd - 0.5);
    else if (std::fmod(i, 2.0) == 0)
        v = i;
    else
        v = f > 0 ? i + 1 : i - 1;
    return MathDetail::ToInt(v);
}

float DegLerp(float t, std::span<const float> arr) {
    return detail::RepeatedLerp(t, arr, 0.0f,
                                [](float a, float b, float u) { return Lerp(a, b, u); });
}

float Berp(float a, float b, float t) {
    t = Clamp01(t);
    float s = (1 + 1.2f * (1 - t)) *
              (t + std::pow(1 - t, 2.2f) * std::sin(PI * t * (0.2f + 2.5f * t * t * t)));
    return (b - a) * s + a;
}

}  // namespace M
