// Formatting and parsing of numbers: every grid cell and settings line goes
// through them, so they must stay cheap.
#include "number_format.h"

#include <benchmark/benchmark.h>

using namespace bralvo;

static void BM_FormattaNumero(benchmark::State& state)
{
    double x = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormattaNumero(26, false, x));
        x += 0.37;
    }
}
BENCHMARK(BM_FormattaNumero);

static void BM_TestoNumero(benchmark::State& state)
{
    const QString text = QStringLiteral("1 234 567,891");
    double v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TestoNumero(text, v, 26));
    }
}
BENCHMARK(BM_TestoNumero);
