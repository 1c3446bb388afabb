// The life of the main window as plain functions over it, in the order the
// program runs them: creation, first showing, activation and close, the
// window's geometry and the panels that follow its size, the parameters
// dialog with the views refreshed after it, and the two commands the first
// run goes through (language and mode). The window's events call
// them (window_life.cpp); tests call them on a window built without the
// message loop.
#pragma once

#include <QDateTime>
#include <QString>

namespace bralvo {

class TForm1;

// The base name of this run's temporary strategy files, fixed at creation.
extern QString PrefissoTemporanei;
// Cleared once the start-up about box has been offered.
extern bool PrimaAttivazione;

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

// Creation: argument flags, run prefix, settings start-up, captions and
// settings applied.
void CreazioneFinestra(TForm1& f);
// First showing: geometry, a machine export a killed process left half done
// finished, the last work reopened, the start-up import, the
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
// The close sequence, after ChiusuraConsentita: the "Ultimo" plan when so configured, the option boxes
// and sizes, the geometry, the last-run state, the access log, the temporary
// strategy files.
void ChiusuraFinestra(TForm1& f);

// The window's geometry: its size and position restored (and the window
// scaled) at first showing and stored when it changes and at close.
void RipristinaPosizioneFinestra(TForm1& f);
void SalvaPosizioneFinestra(TForm1& f);
// The panels that follow the window's size. Gives the stock side of the Dati
// tab half of its width less the splitter.
void DividiSchedaDati(TForm1& f);
// Shows the option boxes and the plan table only in a plan panel taller
// than 123 pixels.
void AdattaPannelloTagli(TForm1& f);
// AdattaPannelloTagli and the Help menu's entries (ImpostaVisibilitaHelp),
// at the first showing.
void PreparaPannelli(TForm1& f);

// The parameters dialog of a group set, then the views refreshed from the
// settings it may have changed (units, words, captions, interface).
void ApriParametriEAggiorna(TForm1& f, int gruppo);


// Commands of the Utilità and File menus.
void Lingua1Click(TForm1& f);
void OttLineareRettangolare1Click(TForm1& f);
void Esci1Click(TForm1& f);

} // namespace bralvo
