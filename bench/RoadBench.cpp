// RoadBench.cpp: growing a random road of 200 pieces (target: under 50 ms median).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/road/Road.h"
#include "platform/core/Random.h"

namespace {

// Each iteration grows a different road (its own seed), so the figures cover the spread of
// searches, including those that backtrack.
void BM_RoadCreateDatas200(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        Random::Seed(seed++);
        auto road = A::RoadCreateDatas(200, 3, 2);
        benchmark::DoNotOptimize(road.data());
    }
}
BENCHMARK(BM_RoadCreateDatas200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
