// The main window's commands on its job files: opening, saving and starting
// a cutting plan, a stock list or an order, the recent plans, "Salva come"
// of a result table, and what the window shows after each (names, captions,
// title, recent menu, the results of a plan read). The files themselves are
// read and written by mainwindow/job_files.h.
#pragma once

#include <QString>

namespace bralvo {

class TForm1;

// Opens a plan: asks to save the current work first, reads the plan whole,
// then shows it. False when asked to stop or the plan could not be read.
bool CaricaPianoDiTaglio(TForm1& f, const QString& file);
// The stock list or the order, replacing the table, without asking, then
// the names shown again.
bool CaricaListaPannelli(TForm1& f, const QString& file);
bool CaricaCommessaEAggiornaNomi(TForm1& f, const QString& file);
// The save question of the plan; false: stop the action that asked.
bool ChiediSalvataggioPiano(TForm1& f);
// Saves the plan and both tables under `nome` and makes it the current plan,
// then shows its names.
bool SalvaPianoDiTaglioEAggiornaNomi(TForm1& f, const QString& nome);
// Clears the current plan name and with it the stock-list and order names,
// the names shown and the title suffix.
void AzzeraPianoCorrente(TForm1& f);
// A new empty cutting plan with the parameters of the mode read again; false
// when the save question stopped it (nothing changed).
bool NuovoPianoDiTaglio(TForm1& f);
// The state part of showing a finished run or a loaded plan.
void MostraRisultati(TForm1& f);
// The recent-plan menu of the mode.
void MenuRecenti(TForm1& f);
// The commands: "Apri" (or "Apri da Storico"), "Salva" / "Salva con Nome",
// a recent item, "Nuovo", "Apri" (or "Apri ed aggiungi"), "Salva" / "Salva
// con Nome" of a table, "Salva come" of a result table.
void ApriPianoDiTaglio(TForm1& f, bool storico);
void SalvaPianoFinestra(TForm1& f, bool conNome);
void ApriRecente(TForm1& f, int voce);
// "Nuovo" of a table: false when its save question stopped it.
bool NuovaTabella(TForm1& f, bool commessa);
void ApriFileTabella(TForm1& f, bool commessa, bool aggiungi);
void SalvaTabella(TForm1& f, bool commessa, bool conNome);
void SalvaComeRisultati(TForm1& f, bool totali);
// "Apri e carica più commesse": after the order's save question, several
// orders chosen at once, the first replacing the table and the others
// appended; the order is then marked modified.
void ApriCommesseMultiple(TForm1& f);
// Names, captions, title and recent menu shown again after a job file
// changed them.
void AggiornaNomiLavoro(TForm1& f);

} // namespace bralvo
