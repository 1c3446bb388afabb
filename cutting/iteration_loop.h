// The iteration loop: for one material (or the whole order) and one algorithm
// mode it rebuilds the plan lists from the tables, runs a placement, tidies
// and scores the result, keeps the best result so far as the temporary
// solutions file "_Tmp" (held in memory), and stops under the coverage, repetition, unplaced,
// trial and time limits. Also the limits themselves: the coverage target and
// maximum trials of simple parameters, and the trial limit of each loop.
//
// Every limit but the time limit is counted in trials and iterations, so a
// loop started from a given seed ends at the same iteration on any machine
// and under any load. The trials of a run are the total of the finished loops
// (ProveTotali) plus those of the current loop (ProveCiclo): ProveRun().
#pragma once

#include "cutting/optimisation_input.h"

#include <cstdint>
#include <functional>

namespace bralvo {

// The placements and the score a loop calls. Tests script them; the defaults
// are the Standard and Elaborata placements and PunteggioSoluzione.
struct rPiazzamenti {
    std::function<void(rListePiano& liste)> Standard;
    std::function<void(rListePiano& liste, double limiteProve)> Elaborata;
    std::function<double(const rListePiano& liste)> Punteggio;
};
extern rPiazzamenti Piazzamenti;
// Back to the defaults.
void RipristinaPiazzamenti();

// The loop's limits on iterations that leave pieces unplaced, and on
// iterations that only equal the best score.
inline constexpr int64_t LimiteNonPiazzatiCorto = 30;   // the availability check failed
inline constexpr int64_t LimiteNonPiazzatiLungo = 1000; // it passed
inline constexpr int64_t LimiteUguali = 30;             // the equal counter starts at 1

// What the last loop did, for the progress line and the tests.
struct rEsitoCiclo {
    int64_t Iterazioni = 0;     // iterations run
    int64_t NonPiazzati = 0;    // iterations of the last inner pass that left pieces unplaced
    int64_t Uguali = 0;         // the equal counter at the end
    int64_t Migliore = 0;       // best score x 10000 (0: never improved)
    bool ValidazioneFallita = false;
};
extern rEsitoCiclo EsitoCiclo;

// The trials of the run so far: the finished loops and the current one.
int64_t ProveRun();

// One iteration loop; the lists hold the best result at the end. Returns the
// best score x 10000, 0 when no iteration placed every piece.
int64_t CicloIterazioni(const FiltroMateriale& materiale, bool liberaTutto);

// Simple parameters: the coverage target and the maximum trials by the
// current level (Parametri.LivelloCopertura) and the order's size.
void ImpostaLimitiCalcolo();
// The loop's coverage target x 10000 and trial limit; closes the previous
// loop's counters and sets the absolute trial limit. `primoPassoAutomatico`:
// the first inner pass of an automatic loop (its mode becomes an Elaborata
// variant).
struct rLimitiCiclo {
    int64_t Obiettivo = 0;     // coverage target x 10000
    int64_t LimiteProve = 0;   // trials a loop may make without improving
};
rLimitiCiclo ImpostaLimitiCiclo(const FiltroMateriale& materiale, bool primoPassoAutomatico);
// Absolute trial limit of the loop; raises the progress maximum when passed.
void ImpostaLimiteProve(int64_t limite);
// 2 when the material has more than one active stock row, else 1.
int64_t VarianteElaborata(const FiltroMateriale& materiale);

// The order's piece count (active rows) and its size divisor: 1, except for
// an order whose last active row is row r <= 4 and which holds more than 30
// pieces: 101 - r^3.
int64_t PezziCommessa(const StringGrid& commessa);
int64_t DivisoreCommessa(const StringGrid& commessa);

} // namespace bralvo
