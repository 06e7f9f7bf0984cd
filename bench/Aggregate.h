// Aggregate.h: the registration most benchmarks here share: times in one unit, several runs
// reported as their mean, median and spread only.
#pragma once

#include <benchmark/benchmark.h>

/// For BENCHMARK(...)->Apply(Aggregate<unit, runs>) (or Aggregate<unit, runs, iterations> for a
/// fixed number of iterations per run).
template <benchmark::TimeUnit kUnit, int kRuns, int kIterations = 0>
void Aggregate(benchmark::internal::Benchmark* b) {
    b->Unit(kUnit)->Repetitions(kRuns)->ReportAggregatesOnly(true);
    if (kIterations > 0) b->Iterations(kIterations);
}
