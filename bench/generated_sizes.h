// Seeded piece sizes for the generated jobs and batches of bench/: N pieces on
// T distinct sizes (each size at least once, the rest drawn at random among
// them), or N distinct sizes with T = 0. Heights 60 to 700, widths 60 to 900
// (millimetres): about thirty pieces on a 2070 x 2800 panel, as in a shop's
// batch. The same seed gives the same sizes on any machine.
#pragma once

#include "foundation/random_generator.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace bralvo::bench {

// (height, width) of every size, in the order drawn.
struct MisureGenerate {
    std::vector<std::pair<int64_t, int64_t>> tipi;  // the distinct sizes
    std::vector<std::pair<int64_t, int64_t>> pezzi; // every piece, tipi first
};

inline MisureGenerate GeneraMisure(uint64_t seme, int64_t pezzi, int64_t tipi)
{
    GeneratoreCasuale random(seme);
    const int64_t misure = tipi > 0 ? tipi : pezzi;
    MisureGenerate m;
    // A size drawn twice is drawn again.
    std::set<std::pair<int64_t, int64_t>> viste;
    while (int64_t(m.tipi.size()) < misure) {
        const std::pair<int64_t, int64_t> s{60 + random.Intero(641), 60 + random.Intero(841)};
        if (viste.insert(s).second)
            m.tipi.push_back(s);
    }
    m.pezzi = m.tipi;
    while (int64_t(m.pezzi.size()) < pezzi)
        m.pezzi.push_back(m.tipi[size_t(random.Intero(int64_t(m.tipi.size())))]);
    return m;
}

} // namespace bralvo::bench
