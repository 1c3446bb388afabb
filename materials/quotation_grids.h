// The two grids of a quotation: the columns of the quotation grid in each
// mode, the headings of both grids, the material row that prices a piece and
// the headings of the second-unit columns.
#pragma once

#include "foundation/grid_ops.h"
#include "materials/cost_parameters.h"

namespace bralvo {

struct rListePiano;

// Column numbers of the quotation grid for the mode in force; in linear mode
// there is no second size and every later column moves one place left
// (`Dim2` is then -1).
struct rColonnePreventivo {
    int Cod = 0, Rif = 1, Mat = 2, Numero = 3, Dim1 = 4, Dim2 = 5, UM = 6, PrezzoU = 7, Importo = 8, UM2 = 9,
        Piani = 10, Iva = 11, Sc = 12, LxHU = 13, LxHT = 14, PrezzoMPu = 15, PrezzoPFu = 16, QtaU = 17, QtaT = 18,
        PrezzoMP = 19, PrezzoPF = 20, PUMP = 21, PUL = 22, ImpMP = 23, ImpL = 24, DescrMat = 25, Dimensione = 26,
        Fattore = 27, Colonne = 28;
};
extern rColonnePreventivo ColPrev;
void ImpostaColonnePreventivo();

// Column and row counts and every heading of both grids: the quotation grid
// has room for the pieces, the 24 extra costs and the total row; the material
// grid one row per used stock item and at least 30.
void ImpostaGrigliePreventivo(rModuloPreventivo& m, int pezzi, int pannelliUsati);

// The quotation grid from the produced-pieces list, one row per record, in
// production order: code, reference and sizes of the order row, material,
// count, plan, VAT and discount texts; prices and derived columns empty. On
// the first fill a list of 300 or more records unticks the grouping of
// equal articles.
void RiempiGrigliaPezzi(rModuloPreventivo& m, const rListePiano& liste, bool primoRiempimento);
// The material grid from the used-stock list, one row per used stock item or,
// with the grouping of the material grid, per group of equal items (same
// code, material, size text and price) whose plans list names every plan
// ("-7-5-3-"). Records of quantity 0 are left out. Sets the current-material
// key (the first material met, kept to the characters allowed in file names)
// and remembers the grouping state the grid was filled with.
void RiempiGrigliaMateriali(rModuloPreventivo& m, const rListePiano& liste);

// How the cells of the two grids are drawn: rows alternately tinted and
// white, the total row (its reference holding `totale`) darker, the price,
// size and second-unit columns in their colours, numbers to the right and
// codes and units centred.
rStileCella StileCellaPreventivo(const StringGrid& pezzi, int colonna, int riga, const QString& totale);
rStileCella StileCellaMateriali(const StringGrid& materiali, int colonna, int riga);

// Key of a grid's stored column widths.
QString NomeLarghezzePreventivo(const QString& griglia);

// The help page of a quotation-grid column: 300 + the column. In linear mode
// a column keeps the number of its rectangular twin (same heading), except
// those whose meaning changes with bars: the first size, the plans, the unit
// and total lengths and the prices per length, which take 1300 + that number.
int AiutoColonnaPreventivo(int colonna);

// The material-grid row that serves a piece of `materiale` on plan `piano`
// ("-" + plan + "-"): every used row is searched; 0 when none matches.
int RigaMaterialePiano(const StringGrid& materiali, const QString& materiale, const QString& piano);
// That row's price per price unit (price code); 0 when no row matches. A
// price that does not read sets `errore`.
double PrezzoMaterialePiano(const StringGrid& materiali, const QString& materiale, const QString& piano,
                            bool& errore);

// The second unit common to every row that has one (empty when they differ)
// and the headings of the four second-unit columns; result the common unit.
QString IntestazioniQuantita(StringGrid& pezzi);
// The format code of second-unit quantities: the weight code for "KG", else
// the volume code.
int CodiceSecondaUnita(const QString& unita);

// The derived columns of every coded row (pieces and extra costs): unit and
// total quantities in the price unit and the second unit, finished-piece
// prices, material and processing shares. `codice2` is the second-unit
// format code. Shows "Dati numerici errati" once when a cell does not read.
void CalcolaQuantitaUnitarie(StringGrid& pezzi, int codice2);

// Groups equal rows (material, sizes, unit price, material description, size
// text, factor) when `attivo`: counts and amounts summed, plans and references
// joined, the rows compacted; then the derived columns again. The total row
// (its reference `totale`) moves up with the coded rows.
void RaggruppaArticoli(StringGrid& pezzi, bool attivo, const QString& totale, int codice2);

} // namespace bralvo
