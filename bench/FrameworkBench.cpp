// FrameworkBench.cpp: the "Framework" group: framework code that no game path calls every
// frame (value helpers, list shuffles and picks, the road generator, noise, the board path
// search on its own), at the sizes the game's own data has. Run alone with
// --benchmark_filter=Framework.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "bench/Aggregate.h"
#include "framework/extensions/AGeneric.h"
#include "framework/extensions/ExtensionTypeCast.h"
#include "framework/math/Ang.h"
#include "framework/math/M.h"
#include "framework/random/Rnd.h"
#include "framework/road/Road.h"
#include "framework/vectors/Col.h"
#include "framework/vectors/V3.h"
#include "platform/core/Random.h"
#include "platform/math/MathUtil.h"

namespace {

void BM_Framework_M_RepAndLerp(benchmark::State& state) {
    float f = 0;
    for (auto _ : state) {
        f = M::Rep(f + 17.3f, 360) + M::Lerp(0, 1, M::Clamp01(f * 0.001f));
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_Framework_M_RepAndLerp);

void BM_Framework_Ang_Move(benchmark::State& state) {
    float a = 0;
    for (auto _ : state) {
        a = Ang::Move(a, a + 200, 3);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_Framework_Ang_Move);

void BM_Framework_V3_Move(benchmark::State& state) {
    Vector3 p(0, 0, 0);
    const Vector3 target(100, 50, 25);
    for (auto _ : state) {
        p = V3::Move(p, target, 0.01f);
        if (p == target) p = Vector3(0, 0, 0);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Framework_V3_Move);

void BM_Framework_Col_Dh(benchmark::State& state) {
    Color c(1, 0.5f, 0.25f, 1);
    for (auto _ : state) {
        c = Col::Dh(c, 0.01f, true);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Framework_Col_Dh);

void BM_Framework_Vector3TextRoundTrip(benchmark::State& state) {
    Vector3 v(1.25f, -2.5f, 1234.5f);
    for (auto _ : state) {
        v = ExtensionTypeCast::V3(ExtensionTypeCast::Str(v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_Framework_Vector3TextRoundTrip);

void BM_Framework_A_Shuffle(benchmark::State& state) {
    std::vector<int> lis(static_cast<std::size_t>(state.range(0)));
    std::iota(lis.begin(), lis.end(), 0);
    Random::Seed(1);
    for (auto _ : state) {
        A::Shuffle(lis);
        benchmark::DoNotOptimize(lis.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Framework_A_Shuffle)->RangeMultiplier(4)->Range(16, 1024)->Complexity(benchmark::oN);

// Distinct picks of half the list: the hash keeps each draw constant time.
void BM_Framework_Rnd_ListDistinct(benchmark::State& state) {
    std::vector<std::string> lis(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < lis.size(); ++i) lis[i] = "name" + std::to_string(i);
    const int n = static_cast<int>(state.range(0) / 2);
    Random::Seed(2);
    for (auto _ : state) benchmark::DoNotOptimize(Rnd::List(lis, n));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Framework_Rnd_ListDistinct)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Complexity(benchmark::oN);

// Growing a random road of 200 pieces; each iteration grows a different road (its own seed),
// so the figures cover the spread of searches, including those that backtrack.
void BM_Framework_RoadCreateDatas200(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Random::Seed(seed++);
        auto road = A::RoadCreateDatas(200, 3, 2);
        benchmark::DoNotOptimize(road.data());
    }
}
BENCHMARK(BM_Framework_RoadCreateDatas200)->Apply(Aggregate<benchmark::kMillisecond, 10>);

void BM_Framework_PerlinNoise(benchmark::State& state) {
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MathUtil::PerlinNoise(x, x * 0.7f));
        x += 0.013f;
    }
}
BENCHMARK(BM_Framework_PerlinNoise);

}  // namespace
