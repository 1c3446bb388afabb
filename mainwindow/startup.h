// The life of the main window as plain functions over it, in the order the
// program runs them: creation, first showing, activation and close, then the
// new plan, the display of results, the pause, and the two commands the first
// run goes through (language and mode). The window's events call them
// (main_window.cpp); tests call them on a window built without the message
// loop.
#pragma once

#include <QDateTime>
#include <QString>

namespace bralvo {

class TForm1;

// The base name of this run's temporary strategy files, fixed at creation.
extern QString PrefissoTemporanei;
// Cleared once the start-up about box has been offered.
extern bool PrimaAttivazione;
// While false, programmatic changes of the drawing option boxes fire no
// command.
extern bool EventiOpzioni;

// "Slz_" and the fraction of the day elapsed at `momento` times 9999999,
// rounded to the nearest whole number (halves to even).
QString CalcolaPrefissoTemporanei(const QDateTime& momento);
// The height of the plan-drawing panel at first showing: the stored height,
// at most 80 % of the Tagli page's height (rounded), at least 132 pixels.
int AltezzaPannelloTagli(int memorizzata, int altezzaScheda);
// A single command-line argument other than "2" names the current cutting
// plan, order or stock list by its extension, compared exactly with those
// of the mode; any other extension is ignored.
void NomeDaArgomenti(const QStringList& argomenti);
// True while "StopAuto.txt" is absent from the data folder: the start-up
// import and the automatic optimisation may run.
bool AvvioAutomaticoConsentito();
// Loads "ImgDistrib.png" of the program folder into the Help page's picture;
// true when it was there and loaded.
bool CaricaImmagineDistributore(TForm1& f);
// Enables or disables the four top menus together.
void AbilitaMenuPrincipali(TForm1& f, bool attivi);

// Creation: argument flags, run prefix, settings start-up, captions and
// settings applied.
void CreazioneFinestra(TForm1& f);
// First showing: geometry, the last work reopened, the start-up import, the
// first-run questions, the login, the folder check and the automatic run.
// False when the window must close (failed login, a missing folder the user
// would not go on without, or a finished automatic run set to close).
bool PrimaVisualizzazione(TForm1& f);
// Every activation: today's values, caption and status bar; on the first one
// the about box when so configured.
void AttivazioneFinestra(TForm1& f);
// Raises the closing and stop flags. False while a run is in progress: the
// close then waits until the run has ended (OttimizzazioneTerminata).
bool ChiusuraConsentita(TForm1& f);
// A close the program makes by itself (unattended run, failed login, missing
// folder): it asks nothing.
extern bool ChiusuraDelProgramma;
void ChiudiSenzaDomande(TForm1& f);
// The close sequence, after ChiusuraConsentita: the "Ultimo" plan when so configured, the option boxes
// and sizes, the geometry, the last-run state, the access log, the temporary
// strategy files.
void ChiusuraFinestra(TForm1& f);
// Called by the run control when a run has returned: a close asked for during
// the run is carried out now.
void OttimizzazioneTerminata(TForm1& f);

// A new empty cutting plan with the parameters of the mode read again; false
// when the save question stopped it (nothing changed).
bool NuovoPianoDiTaglio(TForm1& f);
// The state part of showing a finished run or a loaded plan.
void MostraRisultati(TForm1& f);
// The parameters dialog of a group set, then the views refreshed from the
// settings it may have changed (units, words, captions, interface).
void ApriParametriEAggiorna(TForm1& f, int gruppo);
// Pause with a new login; a failed login closes the window.
void MettiInPausa(TForm1& f);
// "Metti in Pausa" is offered exactly when the access control is on.
void MostraVocePausa(TForm1& f);

// What a run asks of the window around it (the run control's environment
// calls these):
// at its start, the total percentage of the result shown is kept to stand
// beside the new one (empty when no result is shown);
void PercentualePrecedenteInizioRun(TForm1& f);
// after a run that produced a result and was not a quick run, with the
// history setting on: the drawing options stored and the history copy "PT_"
// written, names and modified flags unchanged; false when a file could not be
// written;
bool CopiaStoricoRun(TForm1& f);
// after a run that produced a result, with the remnants returned
// automatically: the remnants back to the materials table.
void RiportaRimanenzeRun(TForm1& f);

// Commands of the Utilità and File menus.
void Lingua1Click(TForm1& f);
void OttLineareRettangolare1Click(TForm1& f);
void Esci1Click(TForm1& f);

} // namespace bralvo
