// The template editor's commands on its grids, without the window: which
// commands a selected cell enables, the row commands ("Duplica riga",
// "Cancella riga", the row clipboard files "AppModPdp.tmp" /
// "AppModPdpSch.tmp" with "Incolla da appunti"), the font and alignment of a
// row's part, switching a row on and off, and what a cell becomes when it is
// left with Enter or Tab.
#pragma once

#include "documents/template_editor_model.h"

#include <functional>

namespace bralvo {

// What a click on cell (colonna, riga) of grid g enables.
struct rComandiModello {
    bool Carattere = false;
    bool Riga = false;      // "Duplica riga", "Cancella riga", the clipboard, column fitting, "Taglia"
    bool Disegno = false;
    bool Colore = false;
    bool Allinea = false;   // also shows the activate / deactivate button
    bool Attiva = false;    // the row is switched off: the button switches it on
    bool Descrizioni = false;
};
rComandiModello ComandiModello(const rEditorModello& e, GrigliaModello g, int colonna, int riga);

// "Duplica riga": header and detail grids copy columns 2 to 25 onto the
// next row (nothing on the last); constants and schema insert a copy under
// the row, the last row dropping out.
void DuplicaRigaModello(rEditorModello& e, GrigliaModello g, int riga);
// "Cancella riga": header and detail clear columns 2 to 25; constants and
// schema remove the row, the rows below moving up.
void CancellaRigaModello(rEditorModello& e, GrigliaModello g, int riga);
// The row clipboard file of a grid, in the temporary folder.
QString FileAppuntiModello(GrigliaModello g);
// "Copia riga in appunti" (aggiungi false) or "Aggiungi riga in appunti":
// columns 1 to the last, each followed by "|", as one line of the file;
// with `taglia` the row is then removed as by "Cancella riga".
bool CopiaRigaModello(rEditorModello& e, GrigliaModello g, int riga, bool aggiungi, bool taglia);
// "Incolla da appunti": the file's non-empty lines into the rows from
// `riga` on, up to the grid's end.
void IncollaRigaModello(rEditorModello& e, GrigliaModello g, int riga);

// "Carattere": the font dialog for part 1 (columns up to 9) or part 2 of
// the row; false when cancelled.
bool CarattereRigaModello(StringGrid& griglia, int colonna, int riga);
// "Allinea": the alignment picker on "Allinea-1" or "Allinea-2".
bool AllineaRigaModello(StringGrid& griglia, int colonna, int riga, const std::function<bool(int&)>& scegli);
// Activate / deactivate: "Disattiva" blank or the yes letter.
void AttivaRigaModello(StringGrid& griglia, int riga, bool attiva);

// A cell left with Enter or Tab: "+" takes the cell above (rows from 2),
// else the text is cleaned; numeric columns are reformatted, flags
// normalised; on the schema Enter copies X1 into X2 of a "VERTICALE" note
// and Y1 into Y2 of an "ORIZZONTALE" one.
void CellaLasciataModello(rEditorModello& e, GrigliaModello g, int colonna, int riga, bool invio);

} // namespace bralvo
