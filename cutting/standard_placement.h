// The "Standard" placement: the fast greedy guillotine packer. It takes the
// first piece still to produce, finds the first stock item or free area that
// can hold it, and fills that record with the best strip of identical pieces
// (a row or a column), recording the pieces, the cut lines and the two free
// areas left beside and below the strip. One call of OttimizzaStandard is one
// trial of an iteration loop; the same code serves panels and bars (a bar and
// its pieces all share one height, so strips become runs along the bar).
//
// It also holds the run's stop flag, which every placement loop tests and the
// main window's "Stop Ottimizzazione" raises, and the texts the run control
// hands to the placement's progress line.
//
// The placement works on the plan lists alone: no allocation per piece once
// the lists' storage has grown, no text in the placement loop. Pending window
// messages are let through at checkpoints about once per second of work.
#pragma once

#include "cutting/plan_lists.h"

#include <QString>

#include <cstdint>

namespace bralvo {

// ---- Run state shared by the placements ----

// Stop flag of the run: raised by "Stop Ottimizzazione", by the close of the
// main window and by the time limit; lowered by each placement when it starts.
extern bool StopOttimizzazione;
// While on, the Standard placement keeps its strips aside, each as one
// record of its rows of placed pieces and cut lines (rStrisciaRinviata),
// instead of making their records: the loop that scores thousands of
// placements makes them (CreaFileRinviate) only for a result it reads or
// keeps.
extern bool RinviaPezziETagli;
// Whether the strip walk may weigh eight pieces at once on a processor that
// can (AVX2). Off, every processor takes the plain walk: tests turn it off
// to check the walk that processors without AVX2 run.
extern bool OttoAllaVoltaPermesso;

// What the progress line of a placement shows besides its own counters; the
// run control keeps these current.
struct rAvanzamentoRun {
    QString Strategia;    // the run's strategy label
    QString Stato[3];     // three status lines (kind, material, last improvement)
    int64_t Massimo = 0;  // maximum of the wait window's bar (0: the bar stays)
};
extern rAvanzamentoRun AvanzamentoRun;

// ---- The placement ----

// Places every piece still to produce; pieces that fit no stock record and
// stock records that take no piece are left with key -1. Ends early on the
// stop flag; tells the user when the time limit stopped it.
void OttimizzaStandard(rListePiano& liste);
void OttimizzaStandard();

// Cuts the best strip of one piece type out of the ListaRimanenti record
// `pannello` (quantity 1): pieces, cut lines and the two free areas (an area
// with no net extent is not made); a fresh stock item becomes a plan (its
// number is given only then). The record, used up, leaves the list. False,
// with nothing changed but the scratch scores of the pieces, when no piece
// fits within the machine maxima.
bool TagliaPannello(rListePiano& liste, Nodo pannello);
bool TagliaPannello(Nodo pannello);

// A strip count between 1 and n drawn from the run's generator (n itself
// when n is 1 or less).
int64_t VariaConteggio(int64_t n);

// The checkpoint of a placement, due when the trial counter reaches the next
// checkpoint: lets pending messages through, measures the speed and sets the
// next checkpoint about a second of work ahead, updates the wait window at
// most every quarter of a second (the line begins with `testa`, e.g. "Std: "
// and the strategy label, then the iteration, the elapsed time and the run's
// status lines), and raises the stop and time-limit flags when the time limit
// has passed.
void ControlloElaborazione(const QString& testa);

// At the end of a placement stopped by the time limit: tells the user, with
// the limit as a time of day.
void AvvisoTempoMassimo();

} // namespace bralvo
