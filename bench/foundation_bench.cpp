// Formatting and parsing of numbers: every grid cell and settings line goes
// through them, so they must stay cheap. Cutting a text at its separators:
// files hold lines of any length.
#include "foundation/number_format.h"
#include "foundation/text_utils.h"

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

// A multi-value line of empty fields (the most cuts per character) cut field
// by field, as the improvements list of a plan file is read: the time must
// grow in proportion to the length of the line.
static void BM_EstraiCampoRiga(benchmark::State& state)
{
    const QString riga = QStringLiteral("|").repeated(state.range(0));
    for (auto _ : state) {
        QString resto = riga;
        qsizetype campi = 0;
        while (!resto.isEmpty()) {
            bralvo::EstraiCampo(resto);
            ++campi;
        }
        benchmark::DoNotOptimize(campi);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EstraiCampoRiga)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
