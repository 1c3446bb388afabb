// The grid text file, in which the materials table and the job grids (stock
// list, order) are stored, the import of a tab-separated pieces list, and the
// files of stored column widths of each grid.
//
// Grid text file: Windows-1252, CR LF, one value per line: the marker "21",
// the number of stored rows N, the number of cells per row C, the job title,
// operator, date (a real written without thousands separator) and notes, then
// N rows of C lines each (columns 0 to C-1). Older files carry another first
// line and no job-header lines: their cells start at line 4.
#pragma once

#include "foundation/string_grid.h"
#include "foundation/text_file.h"

#include <QString>

namespace bralvo {

// The next line of an open file; an empty text past its end.
QString LeggiRigaGriglia(TextFileReader& file);

// Fills the grid from a grid text file. Unless appending, the grid is
// emptied from row 1 and column 0 first; appended rows start after the last
// used row of the key column. With `leggiIntestazione` the job header is taken
// from the file (or, for an older file, from the job's side file). Counts that
// do not read, are negative, or need more lines than the file holds are
// reported once ("Dati numerici errati"); only the rows the file holds are
// read. A blank name or a file that cannot be opened ends the call silently.
// The name is taken in the archive folder unless it holds a folder. Returns
// whether the file was opened.
bool LeggiGriglia(StringGrid& griglia, const QString& nomeFile, bool aggiungi, bool leggiIntestazione,
                  int colonnaChiave);

// Writes the rows whose key cell is not blank, in order and without gaps,
// with the job header; every line trimmed and cleaned of characters below
// code 32. The old file is replaced only when the new one was written whole; a
// failure shows "Salvataggio:" with the file name and gives false.
bool SalvaGriglia(const StringGrid& griglia, const QString& nomeFile, int colonnaChiave);

// Fills the stock grid (`commessa` false) or the order grid from a
// tab-separated pieces list whose sizes are in metres.
void ImportaListaTesto(StringGrid& griglia, const QString& nomeFile, bool commessa);

// ---- Stored column widths ("LCL_"/"LCR_" + key + ".dat" in the data folder) ----

QString NomeFileLarghezze(const QString& chiave);
// The key of a grid of the materials window.
QString NomeLarghezzeMateriali(const QString& nomeGriglia);
// Applies the stored widths; true, and the grid locked, when every column got
// a valid width. A missing file unlocks the grid.
bool LeggiLarghezze(StringGrid& griglia, const QString& chiave);
// Stores the widths (nothing written when the file cannot be created) and
// locks the grid.
void SalvaLarghezze(StringGrid& griglia, const QString& chiave);
// Deletes the width file and unlocks the grid.
void SbloccaLarghezze(StringGrid& griglia, const QString& chiave);

} // namespace bralvo
