// The commands that fill or mark the stock and order tables from elsewhere:
// the material choice from the materials window, results brought back into
// the tables, the search of the stock available for the order, stock rows
// copied into the materials table, the random test pieces of the automatic
// test with their generator, and the decision to colour the order by
// material before a run. They work on the tables as data (rTabelleDati) and
// the materials services, so every rule is tested without a window.
#pragma once

#include "mainwindow/result_tables.h"
#include "mainwindow/tables.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace bralvo {

class GeneratoreCasuale;

// ---- Material choice ----

// "|" and each stock row's material closed by "|" (rows 1 to the last row
// with a first size): the materials an order row may choose from.
QString FiltroMaterialiDaPannelli(const StringGrid& pannelli);
// The stock table's material choice: `comando` 1 from "Seleziona
// Materiale", 0 from a double click (on the quantity it switches the row).
// Any number of rows fill the table from the start row down.
void SceltaMaterialePannelli(rTabelleDati& t, int comando);
// The order table's: a double click on the reference opens the reference
// code (with reference codes on), on the quantity switches the row; the
// command or columns 0 to 2 take the first chosen material.
void SceltaMaterialeCommessa(rTabelleDati& t, int comando);
// A double click on the current cell of the stock or order table: the
// table's material choice in its double-click form. False where it does
// nothing (past the quantity column, the header row, a material column
// without a materials window), so the cell may be edited instead.
bool DoppioClicTabella(rTabelleDati& t, bool commessa);

// ---- Results brought back ----

struct rMarginiRiporto {
    int64_t Sx = 0, Dx = 0, Sopra = 0, Sotto = 0; // internal units
};
// The stock margins of the program parameters.
rMarginiRiporto MarginiPannelli();
// The rows of a result table (columns 0 to 4 and its second size) into an
// input table, renumbered, inactive rows kept inactive ("*"); the table grows
// so every row arrives. With `conMargine` the margins are added to the sizes
// as lengths (top and bottom only in rectangular mode).
void RiportaRimanenze(const StringGrid& risultati, StringGrid& destinazione, const rMarginiRiporto& margini,
                      bool conMargine);

// What "Carica i Pannelli rimanenti", "Carica i pezzi non prodotti" and
// "Riporta le rimanenze in tabella" did.
enum class EsitoRiporto { Nessuno, Pezzi, Pannelli };
// The result type shown in the totals table decides: any type but the
// remaining stock brings the unproduced pieces back into the order at the
// sizes entered; the remaining stock goes to the stock table with the stock
// margins, after the question "Sei sicuro di voler riportare solo i Resti
// ..." unless the table lists only the remnants.
EsitoRiporto RiportaRisultati(rTabelleDati& t, const rRisultati& r, const rListePiano& liste);

// ---- Stock from the materials table ----

// Fills the stock table with the materials-table rows of every material of
// the order (all its rows, active or not), materials in order of first
// appearance. A search that finds no row leaves the stock table as it was
// and gives false.
bool CercaPannelliDisponibili(rTabelleDati& t);
// The same on the user's command: a search that finds no stock says why (no
// material in the order, or none of its materials in the materials table).
bool RicercaPannelliDisponibili(rTabelleDati& t);
// The new codes of the stock table added to the materials table, when
// `rapporto` or "Aggiornare in modo automatico la lista dei materiali" asks;
// with `rapporto` the count is reported. The count of rows added.
int PannelliInTabellaMateriali(const StringGrid& pannelli, bool rapporto);
// Every stock row into the materials table: quantities added to the rows of
// the same code and sizes, other rows appended; the counts reported.
void CaricaPannelliInTabellaMateriali(const StringGrid& pannelli);

// ---- Automatic colours and test pieces ----

// Whether the order is to be coloured by material before a run: some row
// with a quantity has no colour, and the rows hold more than one material.
bool ServonoColoriMateriali(const StringGrid& ordine);

// The random test pieces and the automatic test draw from this generator,
// apart from the run's own (which every run seeds again); seeded as a run
// is, so BRALVO_SEED fixes it too.
GeneratoreCasuale& CasualeTest();

// A random test piece on the current order row: a new one (`nuovo`, or on
// row 1) from a random material, else one derived from row 1 and the row
// above. The current cell then moves to column 1 of the next row.
void GeneraPezzoTest(StringGrid& ordine, bool nuovo, GeneratoreCasuale& casuale,
                     const QDateTime& adesso = QDateTime::currentDateTime());
// In maintenance mode, "<" alone in the reference of the current order row
// asks for a random test piece there; true when one was made.
bool PezzoTestRichiesto(StringGrid& ordine, GeneratoreCasuale& casuale,
                        const QDateTime& adesso = QDateTime::currentDateTime());

} // namespace bralvo
