// MathBench.cpp: cost of the hot math paths (placement matrices, rotations, random draws, noise).
#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"

// Times single math operations in tight loops, each on its own state, with setup done before the
// timed loop. Every result goes through DoNotOptimize so the compiler cannot drop the work, and
// inputs that drift from pass to pass keep it from being computed once and reused.
static void BM_TrsAndMultiply(benchmark::State& state) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Matrix4 parent = Matrix4::TRS({1, 2, 3}, q, {1, 1, 1});
    float x = 0;
    for (auto _ : state) {
        Matrix4 m = parent * Matrix4::TRS({x, 0, 0}, q, {2, 2, 2});
        benchmark::DoNotOptimize(m);
        x += 0.001f;
    }
}
BENCHMARK(BM_TrsAndMultiply);

static void BM_MatrixInverse(benchmark::State& state) {
    Matrix4 m = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    for (auto _ : state) {
        // Makes the compiler assume m may have changed, so the inverse of this constant matrix is
        // not hoisted out of the loop.
        benchmark::DoNotOptimize(m);
        Matrix4 inv = m.Inverse();
        benchmark::DoNotOptimize(inv);
    }
}
BENCHMARK(BM_MatrixInverse);

static void BM_EulerRoundTrip(benchmark::State& state) {
    float y = 0;
    for (auto _ : state) {
        Vector3 e = Quaternion::Euler(15, y, 40).EulerAngles();
        benchmark::DoNotOptimize(e);
        y += 0.1f;
    }
}
BENCHMARK(BM_EulerRoundTrip);

static void BM_SlerpAndRotate(benchmark::State& state) {
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(30, 200, 5);
    float t = 0;
    for (auto _ : state) {
        Vector3 v = Quaternion::Slerp(a, b, t) * Vector3::Forward();
        benchmark::DoNotOptimize(v);
        // The test sees the t just used, so each sweep from 0 ends with one pass slightly above 1
        // before restarting.
        t = t > 1 ? 0 : t + 0.01f;
    }
}
BENCHMARK(BM_SlerpAndRotate);

static void BM_RandomValue(benchmark::State& state) {
    Random::Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(Random::Value());
}
BENCHMARK(BM_RandomValue);

static void BM_RandomRangeInt(benchmark::State& state) {
    // Seeded outside the timed loop, so reseeding costs nothing per draw and every run starts from
    // the same state.
    Random::Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(Random::Range(0, 17));
}
BENCHMARK(BM_RandomRangeInt);
