// The run's random generator and its random flags. Every random choice of an
// optimisation (random sort keys of pieces and stock, random strip counts,
// random choices among strips, random cut directions, random thresholds of the
// iteration loop) draws from this one generator (foundation/random_generator.h),
// so a run started from the same seed makes the same lists and the same
// plans on every machine.
#pragma once

#include "foundation/random_generator.h"

#include <cstdint>

namespace bralvo {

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
