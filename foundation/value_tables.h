// Value tables: small user-kept lists of values, each with an optional
// comment, in text files with the extension "tab" (two lines a row: value,
// comment; no header, no count). The operator names of the job header, the
// titles of printed reports and the texts of the print templates pick their
// values from them. Reading, writing, sorting, searching, moving rows and
// the height of the window are plain functions of the grid here; the window
// (ui/value_table_window.h) binds them.
#pragma once

#include "foundation/string_grid.h"

#include <QString>

#include <functional>

namespace bralvo {

// The path of a table: the name trimmed; a name holding ":", "\" or "/" is a
// path already, a bare name lies in the archive folder. Empty for an empty
// name or one beginning with "." (nothing is opened).
QString PercorsoTabellaValori(const QString& nome);

// A new grid for a table: two columns, "Valore" and "Commento", 301 rows.
void PreparaGrigliaValori(StringGrid& griglia);
// Fills the grid from a file (LeggiTabella): headers translated, every cell
// from row 1 emptied, then pairs of lines into rows 1, 2, ... (a value with
// no comment line gets an empty comment); with `maiuscolo` each value is
// trimmed and upper-cased. The grid grows to keep 30 rows free below the last
// row read. The number of the last row read, 1 when nothing was read; a file
// that cannot be opened leaves the grid empty. Temporaries of the file that a
// killed save left are removed first.
int LeggiTabellaValori(StringGrid& griglia, const QString& file, bool maiuscolo);
// The lines of the grid as a table file: every row whose value or comment is
// not blank, both trimmed and stripped of control characters; blank rows are
// dropped.
QStringList RigheTabellaValori(const StringGrid& griglia);
// Writes the grid to the file (SalvaTabella), atomically. False when the
// file could not be written; nothing for an empty path.
bool SalvaTabellaValori(const StringGrid& griglia, const QString& file);
// The last row whose value or comment is not blank; 0 when none.
int UltimaRigaValori(const StringGrid& griglia);

// The pick: the comment when the value is blank or `riportaCommento` is set,
// else the value.
QString ValoreScelto(const QString& valore, const QString& commento, bool riportaCommento);

// Stable sort of rows 1 to the last non-blank row by a column as upper-case
// text; a column outside the grid sorts nothing.
void OrdinaTabellaValori(StringGrid& griglia, int colonna, bool crescente);
// Moves the current row up or down by one, every column; the current row
// follows. False when it cannot move (up from row 1, down from the last).
bool SpostaRiga(StringGrid& griglia, bool giu);
bool SuAmmesso(const StringGrid& griglia);
bool GiuAmmesso(const StringGrid& griglia);

// Enter in a cell: a cell holding exactly "+" takes the text of the cell
// above, from row 2 on (row 1 would copy the column header). True when it
// copied.
bool CopiaCellaSopra(StringGrid& griglia, int colonna, int riga);
// Where Enter moves: the next column, or column 0 of the next row from the
// last column.
void CellaDopoInvio(StringGrid& griglia);

// The search: `testo` (any case) as a part of the upper-cased cells, in the
// value column (`inValori`) from `daRiga` on, else in the comment column.
// When the values hold nothing from there, the comments are searched from
// row 1 and `inValori` becomes false, so a continued search stays in the
// comments. The row found, or -1.
int CercaInTabella(const StringGrid& griglia, const QString& testo, int daRiga, bool& inValori);

// The height of the window for a table of `righeLette` rows on a screen of
// `altezzaSchermo` pixels with the window's top at `alto`.
int AltezzaFinestraValori(int righeLette, int alto, int altezzaSchermo);
// The row height the window uses: 18 under 31 rows read, else 16.
int AltezzaRigaValori(int righeLette);

} // namespace bralvo
