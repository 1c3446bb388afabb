// The main window's side of its stock and order tables: what the window's
// life and commands do to both tables at once (empty them, refresh their
// totals and photos, lay out and style the grids, head the reference
// column), the stock search shown on the Dati page, and the photo panels'
// widths kept for the next run. The rules themselves are those of
// mainwindow/tables.h and mainwindow/table_columns.h.
#pragma once

namespace bralvo {

class TForm1;

// Empties both tables from row 1 on and renumbers their rows.
void SvuotaTabelle(TForm1& f);
// Whether the stock table (true) or the order table has a row with a
// quantity.
bool TabellaConQuantita(TForm1& f, bool pannelli);
// Searches the available stock for the order: the stock table filled from
// the materials table (table_commands.h) and shown.
void CercaPannelliDisponibili(TForm1& f);
// "Ricerca Pannelli disponibili": the same, and a search that finds no stock
// says why.
void RicercaPannelliDisponibili(TForm1& f);
// Totals and photos of both tables.
void AggiornaRiepiloghiTabelle(TForm1& f);
// Start-up state of both tables: the captions of the order commands that
// name the current column, the grid style and the stored column widths of the
// order and stock grids (the result grids once they exist).
void PreparaTabelle(TForm1& f);
// Lays out the four grids for the mode and the options, keeping their data,
// and refreshes the totals and photos.
void ImpostaTabelle(TForm1& f);
// Title of the order table's reference column and the reference-code
// commands.
void ImpostaColonnaRiferimento(TForm1& f);
// Widths of the two photo panels into the last-run state.
void LarghezzeFotoInUltimo(TForm1& f);

} // namespace bralvo
