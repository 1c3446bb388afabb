// The services the main window's life calls in the parts of the program that
// are not built yet: the run state and run control, the plan lists, the
// stock and order tables, the result views, the job files, the window's
// captions and settings, the login and access log, the text viewer, and the
// windows of the other subsystems. Each does the least its caller relies on
// and says what it will become; the parts that build them replace these.
#pragma once

#include "access_control.h" // the logins and the access log
#include "plan_queries.h"
#include "run_glue.h" // the run state and AvviaOttimizzazione
#include "string_grid.h"
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace bralvo {

class TForm1;

// ---- Run state and run control ----

// Stop flag of the run: raised by "Stop Ottimizzazione", "Esci" and the close
// of the main window; the run loops test it at their checkpoints.
extern bool StopOttimizzazione;
// Closing flag: raised when the main window starts closing.
extern bool ChiusuraInCorso;

// ---- Plan lists ----
// The plan count (`NumeroPiani`) and `MarcaPezziDistinti` are those of the
// cutting model (cutting/plan_queries.h).

// Frees the plan lists, the available stock, the name table and the
// description lists.
void LiberaListe();
// True while the produced-pieces or used-stock list is empty.
bool ListeRisultatiVuote();
// Number of records of the used-stock list.
int64_t ContaPianiUtilizzati();

// ---- Stock and order tables (mainwindow/tables.h) ----

// Modified flags of the stock table, the order table and the plan.
extern bool PannelliModificati;
extern bool CommessaModificata;
extern bool PianoModificato;
// Empties both tables from row 1 on and renumbers their rows.
void SvuotaTabelle(TForm1& f);
// Whether the stock table (true) or the order table has a row with a
// quantity.
bool TabellaConQuantita(TForm1& f, bool pannelli);
// Searches the available stock for the order: the stock table filled from
// the materials table (table_commands.h) and shown.
void CercaPannelliDisponibili(TForm1& f);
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

// ---- Services of the materials table ----

// What the tables ask the materials table about a material code. They answer
// from the program's materials table (materials_table.h); they are hooks so a
// test may seed them.
// The rotation flag of the material ("S" or "N"; empty in linear mode).
extern std::function<QString(const QString& materiale)> RotazioneMateriale;
// The RGB value, as decimal text, of the material's colour or grain mark
// (empty in linear mode).
extern std::function<QString(const QString& materiale)> ColoreMateriale;
// The material's second unit followed by "|", then its conversion factor
// (the form SommaPesoVolume reads); empty for a material not in the table.
extern std::function<QString(const QString& materiale)> UnitaFattoreMateriale;
// The full path of the material's photo: the code reduced to blanks, "-",
// "_", digits and the letters A-Z and a-z, ".jpg", in the photo folder.
extern std::function<QString(const QString& codice)> FileFotoArticolo;

// ---- Captions, menus and settings of the main window ----

// Sets every caption, hint and item list of the window: from the Italian
// source of each menu item and tool button, the fixed texts of the pages and
// the texts composed with the item words.
void ImpostaDidascalie(TForm1& f);
// The title text: "Ottimizzazione del Taglio" (translated), the program
// file's date and the edition suffix in brackets.
QString TitoloFinestra();
// Rebuilds the window caption: "Bralvo", a blank, the title and the name of
// the current plan.
void AggiornaTitolo(TForm1& f);
// Makes "Standard", "Elaborata" and "Automatica" of the Ottimizza menu
// visible.
void VisibilitaTipiOttimizzazione(TForm1& f);
// Applies the settings to the menus, tool bars, option boxes and photo
// panels (shell_rules.h).
void ApplicaParametriInterfaccia(TForm1& f);
// Shows the Tagli and Totali tabs and enables the result commands when there
// is a solution with produced pieces and used stock, and the commands of
// both tables.
void AbilitaComandiRisultati(TForm1& f, bool soluzione);
// Status bar: the unit of measure and the run settings; the middle panel
// shows the waste percentage written with the totals.
void AggiornaBarraStato(TForm1& f);
// The mode letter and its hint, the program picture by the window width, and
// the place of the Help page's buttons.
void AggiornaIndicatoreModo(TForm1& f);
// Rebuilds the captions when the item words changed, and heads the item
// column of both result tables with the singular word.
void AggiornaTerminologia(TForm1& f);
// The frames of both result tables: the type each shows and the job label.
void DidascalieGruppiRisultati(TForm1& f);
// The frames, and the hints and captions of the totals-table commands that
// name the type it shows; run whenever the totals table is filled.
void DidascalieTabellaTotali(TForm1& f);
// The page shown (1 Dati, 2 Tagli, 3 Totali, 4 Help); "Visualizza Dati" is
// enabled away from the Dati page.
extern int SchedaAttuale;
void ImpostaSchedaCorrente(TForm1& f, int scheda);
// Visibility of the drawing option boxes that depend on others (plan_view_glue.h).
void AggiornaOpzioniDisegno(TForm1& f);
// Gives the stock side of the Dati tab half of its width less the splitter.
void DividiSchedaDati(TForm1& f);
// Shows the option boxes and the plan table only in a plan panel taller
// than 123 pixels.
void AdattaPannelloTagli(TForm1& f);
// The Help menu entries: the store edition has no updates and no install
// notes.
void ImpostaVisibilitaHelp(TForm1& f);
// The two above, at the first showing.
void PreparaPannelli(TForm1& f);
// Restores the window's size and position and scales it; stores them.
void RipristinaPosizioneFinestra(TForm1& f);
void SalvaPosizioneFinestra(TForm1& f);

// ---- Result views and plan view (mainwindow/result_view.h) ----

// Clears the previous run's percentage.
void AzzeraPercentualePrecedente(TForm1& f);
// The drawing area with the piece table shown.
void ModoDisegnoNormale(TForm1& f);
// The view boxes of the plan table and the caption of its first type.
void SelettoreRisultatiSingoli(TForm1& f);
// The material list of the totals page.
void RiempiSelettoreMateriali(TForm1& f);
// Shows the plan at position `n`, forced.
void MostraPiano(TForm1& f, int64_t n);
// The results header, the totals table and the summary labels.
void MostraTotaliRisultati(TForm1& f);
// Back to no plan: zoom, position, tables, labels.
void AzzeraVistaPiano(TForm1& f);

// ---- Job files (mainwindow/job_files.h) ----

// Opens a plan: asks to save the current work first, reads the plan whole,
// then shows it. False when asked to stop or the plan could not be read.
bool CaricaPianoDiTaglio(TForm1& f, const QString& file);
// The stock list or the order, replacing the table, without asking.
bool CaricaListaPannelli(TForm1& f, const QString& file);
bool CaricaCommessa(TForm1& f, const QString& file);
// The save question of the plan; false: stop the action that asked.
bool ChiediSalvataggioPiano(TForm1& f);
// Saves the plan and both tables under `nome` and makes it the current plan.
bool SalvaPianoDiTaglio(TForm1& f, const QString& nome);
// Clears the current plan name and with it the stock-list and order names,
// the names shown and the title suffix.
void AzzeraPianoCorrente(TForm1& f);
// Drawing option boxes from the settings, and back.
void OpzioniDisegnoDaImpostazioni(TForm1& f);
void OpzioniDisegnoInImpostazioni(TForm1& f);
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

// ---- Other subsystems ----

// The label window on the rows of a result grid, with its print command
// offered when `stampa` is set. Will become the label printing; empty:
// nothing is shown.
extern std::function<void(const StringGrid& griglia, bool stampa)> StampaEtichette;
// The summary of the cutting plans, shown with the summary text
// (TestoRiepilogo) printed at the end of its print, for the plans of the
// material filter (0 or less: all). Installed by the summary window; empty:
// nothing is shown.
extern std::function<void(const QString& testo, int64_t filtroMateriale)> MostraRiepilogo;
// The one-number input: the prompt, the rounding code and the number
// proposed; the number entered (an expression is worked out), or the number
// proposed when cancelled. The number window (ui/rounding_window.h); tests
// replace it.
extern std::function<double(const QString& richiesta, int codice, double predefinito)> LeggiNumero;

// The grid export: the grid, the columns to copy, the last and the first row
// to copy, the title, at once (no window, the stored choices), from the
// report printer, and whether the window offers "Esporta"; true when a file
// was written. The export window installs it (InstallaEsportaGriglia);
// empty: nothing is exported.
extern std::function<bool(const StringGrid& griglia, int colonne, int ultimaRiga, int primaRiga,
                          const QString& titolo, bool subito, bool daStampa, bool mostraEsporta)>
    EsportaGriglia;
// The automatic cutting machine's files from a table of produced pieces, at
// once (`diretto`) or through its window; the machine export installs it
// (exchange/machine_exports.h). Empty: nothing is written. Gives the line for
// the status bar of an export at once (how many files went to which folder),
// empty otherwise.
extern std::function<QString(const StringGrid& risultati, bool diretto)> EsportaCsvXSmart;
// The cut-off saw's export window on the current result, handed the current
// job's name (the order name it proposes); installed with the machine
// export. Empty: nothing is shown.
extern std::function<void(const QString& nomeOrdine)> EsportaUdfCursal;

// Loads the materials table of the mode (after a change of mode or folders).
void CaricaTabellaMateriali();
// Hooks the windows of other subsystems install; while one is empty, the
// commands that open it are hidden and the start-up skips it.
// The text import into the stock (`pannelli`) or order table: at once with
// the stored parameters, or through its window (`finestra`); true when
// something was imported.
extern std::function<bool(TForm1& f, bool pannelli, QString& fileParametri, bool finestra)> ImportaDatiTesto;
// The program-parameters dialog on a group (1 program, 2 general, 3 user,
// 4 units of measure).
extern std::function<void(int gruppo)> ApriParametri;
// The group sets the installed dialog offers; empty: all of them.
extern std::function<bool(int gruppo)> GruppoParametriOfferto;
// The about box; true when left through its automatic-test button.
extern std::function<bool()> MostraVersione;
// The working-folders dialog; true when the archive, PDF or DXF folder
// changed.
extern std::function<bool()> ScegliCartelleLavoro;
// The take-over of data of earlier versions ("Importa Dati Versione
// Precedente").
extern std::function<void()> ImportaVersionePrecedente;
// The information document of a topic (3 assistance, 7 uninstalling, 8 USB
// stick, 9 terms of use) with the message shown when it is missing, the item
// panel's caption and text, and whether the links panel shows.
extern std::function<void(int argomento, const QString& mancante, const QString& didascalia, const QString& testo,
                          bool collegamenti)>
    MostraInformazioni;
// The materials window with a caption, for maintenance (`gestione`) and
// with every column and "OK tutti" offered (`tutti`); true when the user
// confirmed, with the chosen rows in TabellaMateriali.MaterialeSelezionato.
extern std::function<bool(const QString& titolo, bool gestione, bool tutti)> ApriTabellaMateriali;
// The cost analysis; true when the plan is to be saved afterwards.
extern std::function<bool()> ApriAnalisiCosti;
// State of the cost parameters: 1 makes the next cost analysis start a new
// quotation.
extern int StatoCosti;
// The date of the program's own file as a date text; empty when not found.
QString DataProgramma();

} // namespace bralvo
