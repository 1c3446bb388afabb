// The seedable generator: xoshiro256** seeded through SplitMix64, with its
// own mappings to whole numbers and reals (see random_generator.h).
#include "foundation/random_generator.h"

namespace bralvo {

uint64_t SplitMix64(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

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

double GeneratoreCasuale::Reale()
{
    return static_cast<double>(Prossimo() >> 11) * 0x1.0p-53;
}

} // namespace bralvo
