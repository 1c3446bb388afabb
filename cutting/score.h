// The score of a finished placement and the waste statistics of a result.
// The iteration loop keeps the plan with the highest score; a strategy series
// orders strategies by their yield; the totals of the main window show how
// much of the used stock became pieces, remnants, waste and cuts. All of them
// rest on one pass over the used stock items (CalcolaStatistiche), which can
// leave the last item of each material out of the sums or count it without
// its largest remnant.
//
// Areas are 64-bit integers: net first size x net second size x quantity, in
// internal units squared. A record with no extent (a net size or quantity of
// 0 or less) adds nothing. Each call walks every list once and sorts the
// per-plan sums it gathers (O(n + p log p), p plans), in a per-thread buffer
// reused from call to call.
#pragma once

#include "cutting/plan_lists.h"

#include <cstdint>

namespace bralvo {

struct rStatistiche {
    int64_t AreaUtilizzata = 0; // U: used stock items counted, as entered (trims included)
    int64_t AreaRimanente = 0;  // R: remaining-stock records of their plans
    int64_t AreaSfridi = 0;     // W: waste records of their plans
    int64_t AreaTagli = 0;      // C: cut records of their plans
    int64_t AreaProdotti = 0;   // P: produced pieces of their plans (with pieces only)
    int64_t Pannelli = 0;       // N: used stock items counted
    double QuotaUltimo = 0;     // L: share of the last item (percent), 0 when none was left out
};

// Statistics over the used stock items (ListaUtilizzati).
// - conPezzi: also sums the produced pieces (AreaProdotti).
// - escludiUltimo: the last item of each material (the first of its material
//   from the head of ListaUtilizzati) is left out of the sums; without
//   conPezzi its share L is computed instead: its largest remnant over its
//   remnant and waste, averaged with the remnant over the item in linear mode
//   or when the material has more than one stock row, times 0.6 when the
//   item's net second size exceeds that remnant's. An item with neither
//   remnant nor waste (an exact fit) has the share 100.
// - senzaUltimoResto ("Non considerare l'ultimo resto" shown and ticked): with
//   conPezzi and without escludiUltimo every item is summed, but the largest
//   remnant of the last item of each material, when it reaches the minimum
//   sizes of the last remnant (" Ultimo resto "), is taken off R and U.
// - filtroMateriale above 0: only the items of that material.
rStatistiche CalcolaStatistiche(const rListePiano& liste, bool conPezzi, bool escludiUltimo,
                                bool senzaUltimoResto = false, int64_t filtroMateriale = 0);
rStatistiche CalcolaStatistiche(bool conPezzi, bool escludiUltimo, bool senzaUltimoResto = false,
                                int64_t filtroMateriale = 0);

// The score of the lists (higher is better). With at most one plan:
// L / 100 + target - 1, the target being the coverage target ("Copertura
// ottimale del pannello in %"), or 99 when that is 100 or more; so a single
// item reaches the target only when it is filled exactly. Otherwise the
// useful share of the used stock in percent, remnants weighted by "Peso in %
// dei Resti utilizzabili" (halved with "Dare priorità ai resti rispetto agli
// sfridi"), cuts counted three times, plus three small bonuses (below 0.51 in
// all) for a large last remnant, remnants rather than waste, and fewer
// remnant records.
double PunteggioSoluzione(const rListePiano& liste);
double PunteggioSoluzione();
// PunteggioSoluzione of the lists as ClassificaResti(liste, true) will leave
// them, read from the lists as they are: most trials of a placement are
// scored and dropped, and only a trial kept needs its leftovers sorted.
// False, with `punteggio` untouched, when the lists do not allow it (plans
// numbered far apart, or a last item whose largest remnant is to be looked
// up in the sorted list): then sort them and score.
bool PunteggioPrimaDeiResti(const rListePiano& liste, double& punteggio);

// (R + W + C) / U x 100, leaving the last item of each material out when
// there is more than one plan; each ratio 0 when U is 0.
double PercentualeSfrido(const rListePiano& liste);
double PercentualeSfrido();

// The yield of a strategy in a series: round((100 - PercentualeSfrido) x
// 10000), exact halves to the even neighbour.
int64_t ResaStrategia(const rListePiano& liste);
int64_t ResaStrategia();

// The first-cut priority holds in every plan: with horizontal priority the
// produced pieces at the same second-axis position have the same net second
// size; with vertical priority those at the same first-axis position have the
// same net first size. Always true in linear mode or without a priority.
bool PianoAccettabile(const rListePiano& liste);
bool PianoAccettabile();

} // namespace bralvo
