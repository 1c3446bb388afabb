// The job files: the cutting plan (the solutions file with the stock and
// order tables saved beside it), the stock list and the order; the names the
// main window holds for them, the recent-plan list, the save questions on
// the modified flags, the history copies, the automatic copy "Ultimo", the
// start-up lists of an "AUTOIMPORT" start, and saving a result table as a
// stock list or an order.
//
// A file is read whole before it changes anything: a plan, a stock list or
// an order that cannot be read leaves the tables, the plan, the names and
// the flags as they were, and says which file failed. A modified flag is
// cleared only once its file was written, and a save that was cancelled or
// failed stops the action that asked for it.
#pragma once

#include "foundation/string_grid.h"
#include "mainwindow/tables.h"

#include <QString>
#include <QStringList>

namespace bralvo {

// ---- Names ----

// The stock-list and order names are Ultimo.UltimaListaPannelli and
// Ultimo.UltimaCommessa; the current plan is FileCorrente().
// The suffix of the window title while a plan is current: " [" + shown
// name + "] ", else empty.
extern QString SuffissoTitolo;
// The name as shown: the full path, or the bare name when full paths are off.
QString NomePianoMostrato(const QString& nome);
// A blank name clears the plan, stock-list and order names; any other gets
// the plan extension, becomes the current plan and the head of the recent
// list, and gives the stock-list and order names (same path, their
// extensions) and the captions above both tables.
void ImpostaPianoCorrente(rTabelleDati& t, const QString& nome);
void ImpostaFilePannelli(rTabelleDati& t, const QString& nome);
void ImpostaFileCommessa(rTabelleDati& t, const QString& nome);
// The captions above the tables named again, in the language in force, from
// the names in force: "Piano di Taglio: " + the plan for a table that is the
// current plan's, else its own file as shown. Only the tables chosen
// (`pannelli`, `commessa`) are named; the others keep their captions.
void RinnovaDidascalieFile(rTabelleDati& t, bool pannelli, bool commessa);

// The twelve items of the recent-plan menu: the first twelve names of the
// recent list of the mode, each empty unless its file exists.
QStringList VociMenuRecenti();

// ---- Cutting plans ----

// The three files of a plan: the name with the plan, stock and order
// extensions of the mode.
QString FilePianoPdp(const QString& nome);
QString FilePianoPdo(const QString& nome);
// The journal of a plan's save: a hidden file beside the plan (its name
// after a ".", with ".group" added), there only while the renames of a save
// run or after a save killed during them.
QString GiornaleSalvataggioPiano(const QString& nome);
// Finishes a save of the plan that a killed process left half done, so the
// three files belong together again: with a journal, the renames still to do
// are done; the temporaries a save left without one are removed. Opening and
// saving a plan do it first.
void RiprendiSalvataggioPiano(const QString& nome);
// Writes the plan under the name (three files; the improvements list into
// the plan) as one unit: the three are written and flushed under temporary
// names first and then renamed one after the other, so a failure before the
// renames leaves the old three untouched (with an error naming the file) and
// no temporary behind. When all three were written the name becomes the
// current plan and the three flags are cleared; otherwise nothing changes.
bool SalvaPianoDiTaglio(rTabelleDati& t, const QString& nome);
// The save dialog, then SalvaPianoDiTaglio; false when cancelled or failed.
bool SalvaPianoDiTaglioConNome(rTabelleDati& t);
// "Salva": with a current plan, saved under its name, else the save dialog.
bool SalvaPiano(rTabelleDati& t);
// When a flag is set: "Vuoi salvare le modifiche fatte sul piano di taglio
// attivo" with "Annulla". False (stop) on "Annulla", the close box, or a save
// that was cancelled or failed; "No" clears the three flags.
bool ChiediSalvataggio(rTabelleDati& t);
// Reads a plan whole (solutions file, then the tables beside it) and only
// then makes it the current plan. A missing stock or order table opens
// empty, with a notice. False, with nothing changed, when the solutions
// file or an existing table cannot be read. Does not ask to save first.
bool LeggiPianoDiTaglio(rTabelleDati& t, const QString& nome);
// The open dialog in the folder; the chosen file name, empty when cancelled.
QString ScegliPianoDaAprire(const QString& cartella);
// The history copy "PT_" + time stamp in "Storico" (three files, written as
// one unit like a plan); names and flags are not changed. False when a file
// could not be written.
bool SalvaStorico(rTabelleDati& t);
// The name of the plan saved at close: "Ultimo" with the plan extension, in
// the data folder.
QString FileUltimo();

// ---- Stock lists and orders ----

// Read into a copy of the table first: the table changes only when the file
// was read. Replacing an order takes its job header. False, with an error
// naming the file, when it cannot be read.
bool CaricaPannelli(rTabelleDati& t, const QString& nome, bool aggiungi);
bool CaricaCommessa(rTabelleDati& t, const QString& nome, bool aggiungi);
// The open dialogs; the chosen name, empty when cancelled.
QString ScegliPannelliDaAprire();
QString ScegliCommessaDaAprire();
// "Apri e carica più commesse": the open dialog with multiple selection of
// existing orders, in the archive folder; the chosen names in the dialog's
// order, empty when cancelled.
QStringList ScegliCommesseDaAprire();
// Several orders at once: the first replaces the order table and gives the
// job header, the others are appended after it in the given order. Every
// file is read before the table changes: one that cannot be read leaves the
// table, the header and the names as they were, and the error names it. The
// order name is that of the last file read, as when each is opened in turn.
bool CaricaCommesseMultiple(rTabelleDati& t, const QStringList& nomi);
// "Salva": under the table's name, or the save dialog without one. The flag
// is cleared when the file was written. False when cancelled or failed.
bool SalvaPannelli(rTabelleDati& t);
bool SalvaCommessa(rTabelleDati& t);
bool SalvaPannelliConNome(rTabelleDati& t);
bool SalvaCommessaConNome(rTabelleDati& t);
// The questions before a table is replaced (with "Annulla"); false: stop.
bool ChiediSalvataggioPannelli(rTabelleDati& t);
bool ChiediSalvataggioCommessa(rTabelleDati& t);
// Empties a table and forgets its name.
void SvuotaPannelli(rTabelleDati& t);
void SvuotaCommessa(rTabelleDati& t);

// ---- Result tables ----

// "Salva come" of a result table of the type: a stock list (0, 2, 4) or an
// order (1, 3) in that table's column layout. The job's names are not
// changed. False when cancelled, not offered, or failed.
bool SalvaTabellaRisultati(const StringGrid& risultati, int64_t tipo);

// ---- Unattended start ----

// The two tab-separated lists of "AutoImport.dat" into the emptied tables,
// every row numbered, the totals refreshed.
void ImportaListeAvvio(rTabelleDati& t, const QString& filePannelli, const QString& fileCommessa);

} // namespace bralvo
