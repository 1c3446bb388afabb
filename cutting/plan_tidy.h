// Tidy-up of the plans a placement leaves: free areas that lie side by side
// and cut segments that continue each other are merged, free areas are told
// apart into usable remnants (ListaRimanenti) and waste (ListaSfridi) by the
// remnant limits of their stock row or of the program parameters, and, in
// rectangular mode with the cut-order setting on, the cuts of each plan get
// the progressive numbers in which the operator makes them.
//
// The run calls these steps after every placement, so they work on the plan
// lists in place through per-thread buffers that are reused from call to call:
// nothing is allocated per record beyond the growth of those buffers and of
// the lists themselves.
//
// Complexity, with n records in a list, n_P records of one plan in it:
// - SistemaPiani: O(n log n) to bucket every list by plan once, then
//   O(n_P log n_P) per plan for the merges (sort, then one sweep per axis;
//   a further sweep only when a shortened cut lets another merge happen);
// - UnisciAree, UnisciTagli, TaglioTraAreeX/Y called for a single plan walk
//   their lists once (O(n)) to find the plan's records, then as above;
// - cut numbering: O(c_P * r_P) per plan, c_P its cuts and r_P the regions
//   the ordering visits (at most 2 c_P + 1); cuts already numbered drop out
//   of the walk, so the work shrinks as the numbering proceeds;
// - OrdinaListaTagli: O(n log n); ClassificaResti: O(n) plus the insertions
//   of the records it moves.
#pragma once

#include "cutting/plan_lists.h"
#include "foundation/working_mode.h"

#include <cstdint>

namespace bralvo {

// Codes of a cut line while its plan is numbered: a positive number once
// ordered; -1 waiting; -3 / -6 the temporary marks of a full-length vertical /
// horizontal cut of the region being ordered; 0 a cut of quantity 0. Cuts the
// ordering did not reach end with -1, -2, ... (SegnalaTagliNonOrdinati).
inline constexpr int64_t TaglioDaOrdinare = -1;
inline constexpr int64_t MarcaTaglioVerticale = -3;
inline constexpr int64_t MarcaTaglioOrizzontale = -6;

// CreaProgressivoTagli and PreparaNumeriTagli: every plan.
inline constexpr int64_t TuttiIPiani = 0;

// Tidy-up of every plan after a placement: sets the plan count (NumeroPiani)
// from ListaUtilizzati; for each plan merges its cuts, and, unless cut
// numbering is active (OrdineTagliAttivo), its waste areas and its remnant
// areas (each merge of two areas needs the cut between them, which is
// shortened or goes); then numbers the cuts when numbering is active.
// Records merged away are purged at the end.
void SistemaPiani(rListePiano& liste);
void SistemaPiani();

// Merges side-by-side records of one plan of `lista`: first along the first
// axis (same y, height and quantity, one starting where the other ends), until
// nothing merges, then the same along the second axis. Free areas
// (listaTagli off) merge only over a separating cut (TaglioTraAreeX/Y); cut
// lines (listaTagli on, `lista` is ListaTagli) merge when they continue each
// other on the same line. True when anything merged; merged records are
// purged from the list before returning.
bool UnisciAree(rListePiano& liste, rListaPiano& lista, bool listaTagli, int64_t piano);

// The vertical cut of the plan that separates an area of net height
// `altzNetta` at `y` from its left neighbour: x equal to `x`, a net width of
// exactly the kerf (the gap between two areas; a thinner cut there, left on
// an area's edge, separates nothing), starting at `y` or ending where the
// area ends. The part beside the area is taken off the cut (the cut goes when
// nothing is left of it). False when there is no such cut.
bool TaglioTraAreeX(rListePiano& liste, int64_t piano, int64_t altzNetta, int64_t y, int64_t x);
// The same for the horizontal cut above an area of net width `largNetta`.
bool TaglioTraAreeY(rListePiano& liste, int64_t piano, int64_t largNetta, int64_t y, int64_t x);

// Merges the cut lines of the plan that lie on one line and overlap or touch:
// horizontal cuts along the first axis, then vertical cuts along the second.
// A horizontal cut and a vertical cut never merge into one record. True when
// anything merged; merged records are purged.
bool UnisciTagli(rListePiano& liste, int64_t piano);

// Numbers the cuts in the order the operator makes them; does nothing in
// linear mode. `posizionePiano` is TuttiIPiani or the ordinal n of one plan
// (1 = the first plan made). With `unisciPrima` the cuts of each plan are
// merged first. Ends with SegnalaTagliNonOrdinati and OrdinaListaTagli.
void CreaProgressivoTagli(rListePiano& liste, bool unisciPrima, int64_t posizionePiano);
void CreaProgressivoTagli(bool unisciPrima, int64_t posizionePiano);

// Numbers the cuts of one plan by the cut-order setting (DirLavoro.OrdineTagli):
// type 1 cuts the region and processes both parts in turn, type 2 makes every
// full-length cut of the region first, then processes the strips. A cut
// counts as spanning a region only along its own direction; a cut longer than
// its region is split there, both parts keeping its thickness. Regions no
// thicker than the kerf are not ordered. Other values, or a plan without a
// used-stock record, do nothing.
void OrdinaTagliPiano(rListePiano& liste, int64_t piano);

// Before numbering: code 0 for a cut of quantity 0, else -1; Lavoro2 := the
// cut's position 1, 2, ... among the cuts of the plan (of every plan with
// TuttiIPiani or less) in list order.
void PreparaNumeriTagli(rListePiano& liste, int64_t piano);

// Cuts still unnumbered get -1, -2, ... in list order; when there is any, the
// notice "Vi sono dei tagli non ordinati (n)". Returns their count.
int64_t SegnalaTagliNonOrdinati(rListePiano& liste);

// Sorts the cut lines ascending by code, stable: unreached cuts first, then
// cuts of quantity 0, then the numbered cuts (equal numbers of different plans
// keep their order). Contents move between records; the records' links stay.
void OrdinaListaTagli(rListaPiano& tagli);

// Exchanges the contents of two records of one list, leaving the list links
// (next, previous, slot state) where they are. For records without a twin.
void ScambiaContenuto(rNodoPiano& a, rNodoPiano& b);

// The remnant limits that hold for a free area: those of its stock row (found
// in ListaDescrPannelli by the area's row id) when some stock row carries
// limits (PannelliConLimitiResto) and that row has a minimum width above 0,
// with the area test on when its minimum area is above 0; otherwise the
// working values MinimiResti.
rMinimiResti LimitiRestoPannello(const rListePiano& liste, const rNodoPiano& area);

// True when the free area is waste under its limits: in linear mode when its
// net width is below the minimum width; in rectangular mode when a net size is
// below its minimum, unless the area test is on and both net sizes reach the
// minimum side and the net area reaches the minimum area.
bool ESfrido(const rListePiano& liste, const rNodoPiano& area);
// The same under the limits `l`.
inline bool SfridoSottoLimiti(const rNodoPiano& area, const rMinimiResti& l)
{
    if (ModoBarre)
        return area.LargNetta < l.Larghezza;
    if (area.LargNetta >= l.Larghezza && area.AltzNetta >= l.Altezza)
        return false;
    if (!l.AreaScarti)
        return true;
    const bool tiene = area.LargNetta >= l.LatoMinimo && area.AltzNetta >= l.LatoMinimo
        && area.LargNetta * area.AltzNetta >= l.Area;
    return !tiene;
}

// Sorts free areas between remnants and waste. With `inSfridi` the areas of
// ListaRimanenti (plan above 0) that are waste move to ListaSfridi; without
// it the areas of ListaSfridi that are not waste move to ListaRimanenti.
// Records with no area or quantity are then purged from both lists. Stock
// items never cut (plan 0 or less) always stay in ListaRimanenti.
void ClassificaResti(rListePiano& liste, bool inSfridi);
void ClassificaResti(bool inSfridi);

// The records of ListaRimanenti that ClassificaResti(liste, true) moves into
// the waste: of a plan (above 0), with a net area and a quantity, and waste
// under the limits of their stock row. The limits of the last row asked
// about are kept for the next record.
class rScartiRimanenti {
public:
    explicit rScartiRimanenti(const rListePiano& liste) : m_liste(liste) {}
    bool VaNegliSfridi(const rNodoPiano& r)
    {
        if (!(r.Piano > 0 && r.Quantita > 0 && r.LargNetta > 0 && r.AltzNetta > 0))
            return false;
        if (!m_valido || r.idRiga != m_idRiga)
            Limiti(r);
        return SfridoSottoLimiti(r, m_limiti);
    }

private:
    void Limiti(const rNodoPiano& r);
    const rListePiano& m_liste;
    rMinimiResti m_limiti;
    int64_t m_idRiga = 0;
    bool m_valido = false;
};

} // namespace bralvo
