// The cost engine: prices of the extra costs and the totals panel of a
// quotation, computed on the form's texts as the user typed them and written
// back as the program formats them.
#pragma once

#include "cost_parameters.h"

namespace bralvo {

// The order table's totals the caller hands in after a calculation: weight,
// volume and area in square metres (in metres in linear mode).
struct rTotaliOrdinePreventivo {
    double Peso = 0;
    double Volume = 0;
    double Area = 0;
};

// Code of percentages (waste, markups, VAT, discount).
inline constexpr int CodicePercentuali = 14;

// The 24 extra-cost amounts and their total ("Altri Costi"); result the total.
// Shows "Dati numerici errati" once when a value did not read.
double TotaleAltriCosti(rModuloPreventivo& m);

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
