// The columns of the four tables of the main window (stock, order, result of
// the plan, result totals) for the working mode and the option that adds
// placing information to the results: counts and titles, widths (stored and
// locked, fitted to the contents, or proportional for an empty table), the
// help text of the current column, and the colours and alignment of each
// cell. The column numbers are those of ColonneGriglie; every layout sets
// them for the mode first.
#pragma once

#include "foundation/grid_ops.h"
#include "mainwindow/tables.h"

#include <QString>

namespace bralvo {

// ---- Layout of all four tables ----

// Columns, titles and widths of every table; file names above the input
// tables emptied; their rows numbered and row 1, column 1 current; help of
// column 0; with `aggiorna` also the totals and photos.
void ConfiguraGriglie(rTabelleDati& t, bool aggiorna);

// Column count and titles of one table, then (input tables) its automatic
// widths.
void ColonnePannelli(rTabelleDati& t);
void ColonneCommessa(rTabelleDati& t);
void ColonneTagli(StringGrid& griglia);
void ColonneTotali(StringGrid& griglia);
// The size titles in column 4 and the second-size columns of every table,
// then the reference title.
void TitoliDimensioni(rTabelleDati& t);
// "Riferimento", or with reference codes on "Riferimento-bordatura"
// (rectangular) / "Riferimento-Taglio a 45°" (linear), and whether the
// reference-code commands are shown.
void TitoloRiferimento(rTabelleDati& t);
QString TitoloColonnaRiferimento();

// ---- Widths ----

// Key of a table's stored widths: "Form1_" + the table's name, "_L" in linear
// mode.
QString ChiaveLarghezzeGriglia(const QString& nomeTabella);
// Proportional layout over the table's client width.
void LarghezzeFissePannelli(StringGrid& griglia);
void LarghezzeFisseCommessa(StringGrid& griglia);
void LarghezzeFisseTagli(StringGrid& griglia);
void LarghezzeFisseTotali(StringGrid& griglia);
// Nothing while the widths are locked; the proportional layout while no row
// has a quantity; else the columns fitted to their texts.
void LarghezzeAutoPannelli(StringGrid& griglia);
void LarghezzeAutoCommessa(StringGrid& griglia);
void LarghezzeAutoTagli(StringGrid& griglia);
void LarghezzeAutoTotali(StringGrid& griglia);
// Automatic widths of the stock, order, plan-result and totals tables.
void LarghezzeTutteGriglie(rTabelleDati& t);
// The order's automatic widths; with `spunta` the "Colori" box is ticked.
void LarghezzeColoriCommessa(rTabelleDati& t, bool spunta);
// The width commands of a table: "Blocca e Memorizza" stores and locks,
// "Automatica" forgets the stored widths and fits again, "Ripartisci solo
// ora" fits once without touching the lock.
void BloccaEMemorizzaLarghezze(rTabelleDati& t, TabellaDati tabella);
void LarghezzeAutomatiche(rTabelleDati& t, TabellaDati tabella);
void RipartisciSoloOra(rTabelleDati& t, TabellaDati tabella);
// The stored widths of the order, stock, result and totals tables, applied
// when the window is first shown.
void LeggiLarghezzeTabelle(rTabelleDati& t);

// ---- Column help ----

// The help text of a column into the table's side panel, when the field help
// is on: the file base name + two-digit column + ".rtf" of the help folder;
// a missing file empties the panel.
void HelpColonnaPannelli(rTabelleDati& t, int colonna);
void HelpColonnaCommessa(rTabelleDati& t, int colonna);
// Base names of the help files of a column.
QString BaseHelpPannelli(int colonna);
QString BaseHelpCommessa(int colonna);

// ---- Colours and alignment (system colour values, red in the low byte) ----

inline constexpr int ColoreNero = 0x000000;
inline constexpr int ColoreBianco = 0xFFFFFF;
inline constexpr int ColoreBlu = 0x800000;      // navy #000080
inline constexpr int ColoreMarrone = 0x000080;  // maroon #800000
inline constexpr int ColoreRosso = 0x0000FF;    // red #FF0000
inline constexpr int ColoreVerdeLime = 0x00FF00; // lime #00FF00
inline constexpr int ColoreTrovata = 0x00F200;  // #00F200
inline constexpr int ColoreRigaTrovata = 0xA6FFA6; // #A6FFA6
inline constexpr int ColoreInattiva = 0xA4A4FF; // #FFA4A4
inline constexpr int BasePannelli = 0xDEFFFF;   // #FFFFDE
inline constexpr int BaseCommessa = 0xF1EBEB;   // #EBEBF1
inline constexpr int BaseTagli = 0xFAECDE;      // #DEECFA
inline constexpr int BaseTotali = 0xE7F8F8;     // #F8F8E7

// Text colour of a cell of the stock, order, plan-result and totals tables.
int ColoreCarattereColonna(int colonna, int riga);
int ColoreCarattereCommessa(const StringGrid& griglia, int colonna, int riga);
int ColoreCarattereTagli(const rTabelleDati& t, int colonna, int riga);
int ColoreCarattereTotali(int colonna, int riga);
// The colour of an order row's colour cell: its value when it reads as a
// number above 9, else white.
int ColoreCellaColore(const StringGrid& griglia, int riga);
// That value, or -1 when the row has no colour.
int ValoreColore(const StringGrid& griglia, int riga);
// Background: the found row (found cell brighter), an inactive row, else
// white on odd rows and the base colour on even ones. The order table's
// colour column shows the row's colour whatever else holds.
int ColoreSfondoCella(int colonna, int riga, int base, bool inattiva, rCella trovata);
int ColoreSfondoCommessa(const StringGrid& griglia, int colonna, int riga, int base, bool inattiva,
                         rCella trovata);
// Right-aligned columns from row 1 on.
bool AllineaDestraPannelli(int colonna);
bool AllineaDestraCommessa(int colonna);
bool AllineaDestraRisultati(int colonna);

// Everything the window needs to draw one cell of a table.
rStileCella StileCellaTabella(const rTabelleDati& t, TabellaDati tabella, int colonna, int riga);

} // namespace bralvo
