// The run's generator, the seed of a new run and the run's random flags.
#include "cutting/run_random.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>

namespace bralvo {

GeneratoreCasuale CasualeRun;
rFlagCasualiRun FlagCasualiRun;

uint64_t SemeNuovoRun()
{
    bool numero = false;
    const uint64_t fisso = qEnvironmentVariable("BRALVO_SEED").trimmed().toULongLong(&numero);
    if (numero)
        return fisso;
    // The clock and the process number set the program's runs apart from
    // another program's; the count sets apart two runs of one program in the
    // same clock tick (SplitMix64 maps different inputs to different seeds).
    static std::atomic<uint64_t> estratti{0};
    uint64_t x = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    x = SplitMix64(x) ^ (uint64_t(QCoreApplication::applicationPid()) * 0x9e3779b97f4a7c15ULL);
    x += ++estratti;
    return SplitMix64(x);
}

} // namespace bralvo
