// The loops of math-functions at the largest input, N = 2147483647: each plain loop as the
// lesson writes it beside the quick form the buttons use.
#include "main.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Integer kN = 2147483647;

template <Integer (*Loop)(Integer), Integer N = kN> void OneInput(benchmark::State& state)
{
    for (auto _ : state) {
        Integer n = N;
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(Loop(n));
    }
}

template <Integer (*Loop)(Integer, Integer)> void PowerOfThree(benchmark::State& state)
{
    for (auto _ : state) {
        Integer x = 3;
        Integer y = kN;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(Loop(x, y));
    }
}

// A plain loop takes seconds, so one pass of it is enough.
BENCHMARK(PowerOfThree<PlainPower>)
    ->Name("Power/plain")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PowerOfThree<QuickPower>)->Name("Power/quick")->Unit(benchmark::kMicrosecond);
BENCHMARK(OneInput<PlainFactorial>)
    ->Name("Factorial/plain")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OneInput<QuickFactorial>)->Name("Factorial/quick")->Unit(benchmark::kMicrosecond);
BENCHMARK(OneInput<PlainWholeSquareRoot>)
    ->Name("WholeSquareRoot/plain")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OneInput<QuickWholeSquareRoot>)
    ->Name("WholeSquareRoot/quick")
    ->Unit(benchmark::kMicrosecond);
// The quick search's hardest input: 2^30 has 65536 square roots modulo 2^32.
BENCHMARK(OneInput<QuickWholeSquareRoot, 1073741824>)
    ->Name("WholeSquareRoot/quick/N=2^30")
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
