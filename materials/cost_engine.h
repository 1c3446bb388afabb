// The cost engine: prices of the extra costs and the totals panel of a
// quotation, computed on the form's texts as the user typed them and written
// back as the program formats them.
#pragma once

#include "links/order_totals.h"
#include "materials/cost_parameters.h"

#include <cstdint>
#include <optional>

namespace bralvo {

struct rListePiano;

// Code of percentages (waste, markups, VAT, discount).
inline constexpr int CodicePercentuali = 14;

// The values one calculation prices every piece with: waste factor fw, cut
// share fc, cut cost per metre Cm, fixed cut cost per piece Cp, edge-banding
// cost per metre Ce, minimum per piece Pmin, markup multipliers m1 (pieces)
// and m2 (extra costs) and the VAT multiplier v of VAT-inclusive amounts. An
// option that is off, or hidden by the first tab's rules, leaves its value
// neutral.
struct rValoriCalcolo {
    double fw = 1, fc = 1, Cm = 0, Cp = 0, Ce = 0, Pmin = 0, m1 = 1, m2 = 1, v = 1;
    bool Materiale = false, TaglioMetro = false, TaglioFisso = false, Bordatura = false, Minimo = false,
         Ricarico = false, IvaCompresa = false;
};
// Read from the form and the plan lists. With `idMat` the waste factor counts
// only that material's records (quantity above 0); otherwise the whole plan.
// A value that does not read counts 0 and sets `errore`.
rValoriCalcolo ValoriCalcolo(const rModuloPreventivo& m, const rListePiano& liste, std::optional<int64_t> idMat,
                             bool& errore);

// The edged length in metres of one piece of first size l and second size h
// (metres) from the code after "#" in its reference: each L or l adds l and
// each H or h adds h, at most two of each pair; "N" and an empty code add
// nothing; no "#" edges all four sides. A bad letter, a third of a pair or a
// code of five or more characters shows "Nella decodifica della bordatura"
// with " #" and the code once; the letters read before and after a bad one
// still count, none of a code that is too long.
double LunghezzaBordata(const QString& riferimento, double l, double h);

// Prices the plan: the per-material calculation when the material cost is
// charged with the waste "tutto" or the whole stock item and the produced
// pieces are of more than one material, else the calculation over the whole
// plan. Ends with the totals (`ordine` the order table's totals) and the
// derived columns.
void CalcolaCosti(rModuloPreventivo& m, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine);
// Unit price and amount of every piece row with one waste factor for the
// plan, the material columns copied from its material row; then the ticked
// extra costs and the total row.
void CalcolaPreventivo(rModuloPreventivo& m, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine);
// The same material by material, each with its own waste factor; the
// material columns stay empty.
void CalcolaPreventivoPannelli(rModuloPreventivo& m, const rListePiano& liste,
                               const rTotaliOrdinePreventivo& ordine);
// The full recalculation after options were read from a file: the quotation
// grid filled again (not as a first fill), the costs and the grouping of
// equal articles.
void RicalcolaPreventivo(rModuloPreventivo& m, const rListePiano& liste, const rTotaliOrdinePreventivo& ordine);

// Taxable amount, tax, total, discount and net. With `dopoCalcolo` the pieces
// and total edits take the calculation's texts and the order totals are shown.
// A VAT rate of -100 % or below is refused with "Dati numerici errati" and
// counted as 0.
void CalcolaTotali(rModuloPreventivo& m, bool dopoCalcolo, const QString& pezzi = {},
                   const QString& totale = {}, const rTotaliOrdinePreventivo& ordine = {});
// Leaving a discount edit clears the other one and redoes only the discount
// and the net from the total shown.
void EsciScontoPercento(rModuloPreventivo& m);
void EsciScontoImporto(rModuloPreventivo& m);

} // namespace bralvo
