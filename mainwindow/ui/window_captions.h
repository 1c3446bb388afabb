// The captions, hints, menus and settings applied to the main window: every
// caption translated from the Italian it was built with and the texts that
// name the stock item, the window title, the command rules of the settings
// and of the results applied to the menus, tool bars and option boxes, the
// status bar, the mode indicator, the page shown and the Help menu's entries.
// The window's geometry is kept with its life (startup.h).
#pragma once

#include "mainwindow/shell_rules.h"

#include <QString>

namespace bralvo {

class TForm1;

// The state the command rules take, read from the window: mode, solution,
// tables, run, settings.
rStatoInterfaccia StatoInterfaccia(TForm1& f);

// Sets every caption, hint and item list of the window: from the Italian
// source of each menu item and tool button, the fixed texts of the pages and
// the texts composed with the item words.
void ImpostaDidascalie(TForm1& f);
// The title text: "Ottimizzazione del Taglio" (translated), the program
// file's date (DataProgramma, foundation/dates.h) and the edition suffix in
// brackets.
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
// The page shown (1 Dati, 2 Tagli, 3 Totali, 4 Help); "Visualizza Dati" is
// enabled away from the Dati page.
extern int SchedaAttuale;
void ImpostaSchedaCorrente(TForm1& f, int scheda);
// The Help menu entries: the store edition has no updates and no install
// notes.
void ImpostaVisibilitaHelp(TForm1& f);

} // namespace bralvo
