// FrameworkBench.cpp: hot framework value operations, and the linear list shuffles and picks.
#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

#include "framework/extensions/AGeneric.h"
#include "framework/extensions/ExtensionTypeCast.h"
#include "framework/math/Ang.h"
#include "framework/math/M.h"
#include "framework/random/Rnd.h"
#include "framework/vectors/Col.h"
#include "framework/vectors/V3.h"
#include "platform/core/Random.h"

namespace {

// Times small value operations and two list algorithms from the framework. The value benchmarks
// feed each result into the next call and pass it to DoNotOptimize, so the compiler can't drop the
// work. The list benchmarks seed Random before timing, for the same draws on each run, and report
// the list size so that the library can fit the times to linear growth.
void BM_M_RepAndLerp(benchmark::State& state) {
    float f = 0;
    for (auto _ : state) {
        f = M::Rep(f + 17.3f, 360) + M::Lerp(0, 1, M::Clamp01(f * 0.001f));
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_M_RepAndLerp);

void BM_Ang_Move(benchmark::State& state) {
    float a = 0;
    for (auto _ : state) {
        // The target is set 200 ahead of the current angle on each pass, so it moves along with
        // `a`.
        a = Ang::Move(a, a + 200, 3);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_Ang_Move);

void BM_V3_Move(benchmark::State& state) {
    Vector3 p(0, 0, 0);
    const Vector3 target(100, 50, 25);
    for (auto _ : state) {
        p = V3::Move(p, target, 0.01f);
        // Starts over on arrival; otherwise the remaining passes would time a move that has
        // nowhere to go.
        if (p == target) p = Vector3(0, 0, 0);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_V3_Move);

void BM_Col_Dh(benchmark::State& state) {
    Color c(1, 0.5f, 0.25f, 1);
    for (auto _ : state) {
        c = Col::Dh(c, 0.01f, true);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Col_Dh);

void BM_Vector3TextRoundTrip(benchmark::State& state) {
    Vector3 v(1.25f, -2.5f, 1234.5f);
    for (auto _ : state) {
        v = ExtensionTypeCast::V3(ExtensionTypeCast::Str(v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Vector3TextRoundTrip);

void BM_A_Shuffle(benchmark::State& state) {
    std::vector<int> lis(static_cast<std::size_t>(state.range(0)));
    std::iota(lis.begin(), lis.end(), 0);
    Random::Seed(1);
    for (auto _ : state) {
        // The list is filled once, outside the timing, and each pass shuffles the order the last
        // one left.
        A::Shuffle(lis);
        benchmark::DoNotOptimize(lis.data());
    }
    state.SetComplexityN(state.range(0));
}
// Runs at 64, 512, 4096, 32768 and 262144 elements.
BENCHMARK(BM_A_Shuffle)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

// Distinct picks of half the list: the hash keeps each draw constant time.
void BM_Rnd_ListDistinct(benchmark::State& state) {
    std::vector<std::string> lis(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < lis.size(); ++i) lis[i] = "name" + std::to_string(i);
    // The pick count grows with the list, 32 of 64 names up to 32768 of 65536, so linear time in
    // the list size means constant time per pick.
    const int n = static_cast<int>(state.range(0) / 2);
    Random::Seed(2);
    for (auto _ : state) benchmark::DoNotOptimize(Rnd::List(lis, n));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Rnd_ListDistinct)->RangeMultiplier(8)->Range(64, 1 << 16)->Complexity(benchmark::oN);

}  // namespace
