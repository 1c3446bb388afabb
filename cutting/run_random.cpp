// The run's seedable generator: xoshiro256** seeded through SplitMix64, with
// its own mappings to whole numbers and reals (see run_random.h).
#include "run_random.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>

namespace bralvo {

GeneratoreCasuale CasualeRun;
rFlagCasualiRun FlagCasualiRun;

namespace {

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr uint64_t Ruota(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void GeneratoreCasuale::Semina(uint64_t seme)
{
    m_seme = seme;
    Riavvia();
}

void GeneratoreCasuale::Riavvia()
{
    uint64_t x = m_seme;
    for (uint64_t& parola : m_s)
        parola = SplitMix64(x);
}

uint64_t GeneratoreCasuale::Prossimo()
{
    const uint64_t risultato = Ruota(m_s[1] * 5, 7) * 9;
    const uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Ruota(m_s[3], 45);
    return risultato;
}

int64_t GeneratoreCasuale::Intero(int64_t n)
{
    if (n <= 0)
        return 0;
    const uint64_t intervallo = static_cast<uint64_t>(n);
    unsigned __int128 prodotto = static_cast<unsigned __int128>(Prossimo()) * intervallo;
    uint64_t basso = static_cast<uint64_t>(prodotto);
    if (basso < intervallo) {
        // Reject the few low products that would favour some results.
        const uint64_t soglia = (0 - intervallo) % intervallo;
        while (basso < soglia) {
            prodotto = static_cast<unsigned __int128>(Prossimo()) * intervallo;
            basso = static_cast<uint64_t>(prodotto);
        }
    }
    return static_cast<int64_t>(prodotto >> 64);
}

double GeneratoreCasuale::Reale()
{
    return static_cast<double>(Prossimo() >> 11) * 0x1.0p-53;
}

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
