// The run's random generator and its random flags. Every random choice of an
// optimisation (random sort keys of pieces and stock, random strip counts,
// random choices among strips, random cut directions, random thresholds of the
// iteration loop) draws from this one generator, so a run started from the
// same seed makes the same lists and the same plans on every machine.
//
// Algorithm (fixed, part of the program's behaviour):
// - state: xoshiro256** (Blackman & Vigna, 2018), four 64-bit words;
// - seeding: the four words are the first four outputs of SplitMix64 started
//   at the seed (SplitMix64 never yields four zero words);
// - Intero(n): uniform whole number 0 .. n-1 by Lemire's multiply-and-shift
//   with rejection of the biased low products (unbiased, no division in the
//   common case); n <= 0 gives 0 and consumes nothing;
// - Reale(): the top 53 bits of one output times 2^-53, uniform in [0, 1).
// No standard-library distribution is used: their results differ between
// library implementations.
#pragma once

#include <cstdint>

namespace bralvo {

class GeneratoreCasuale {
public:
    static constexpr uint64_t SemePredefinito = 20240101;

    explicit GeneratoreCasuale(uint64_t seme = SemePredefinito) { Semina(seme); }

    // Takes a new seed and restarts from it.
    void Semina(uint64_t seme);
    // Restarts the sequence from the current seed.
    void Riavvia();
    uint64_t Seme() const { return m_seme; }

    // Next raw 64-bit output.
    uint64_t Prossimo();
    // Uniform whole number 0 .. n-1 (what the placements call a random number 0 … n-1);
    // 0 when n <= 0.
    int64_t Intero(int64_t n);
    // Uniform real in [0, 1).
    double Reale();

private:
    uint64_t m_seme = SemePredefinito;
    uint64_t m_s[4] = {};
};

// The generator owned by the run. The run control seeds it at the start of
// every run; the preparation of the run's limits restarts it from that seed.
extern GeneratoreCasuale CasualeRun;

// The seed of a new run. The environment variable BRALVO_SEED, when it holds
// a whole number, fixes it for every run of the program (unattended checks
// compare runs); otherwise a fresh value from the clock, the process and a
// count of the seeds drawn, so that two runs never start alike.
uint64_t SemeNuovoRun();

// The three random flags of the run, set per strategy by the run control and
// cleared when a material's runs are prepared.
struct rFlagCasualiRun {
    bool OrdineCasualePezzi = false; // random order of the pieces (sort keys)
    bool ConteggiCasuali = false;    // random strip counts of the Standard placement
    bool SceltaCasuale = false;      // random choice among equal strips
};
extern rFlagCasualiRun FlagCasualiRun;

} // namespace bralvo
