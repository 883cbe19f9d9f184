#include <benchmark/benchmark.h>

static void NothingYet(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(NothingYet);
