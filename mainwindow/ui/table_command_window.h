// The main window's side of the table commands: the calculator on a table
// cell, results brought back, the stock searched and copied into the
// materials table and the automatic test, each with what the window shows
// afterwards; and their entries in the command table.
#pragma once

#include "mainwindow/command_table.h"

#include <QHash>

namespace bralvo {

class TForm1;


// The calculator on the current cell of the stock or order table: a number
// column opens on the cell's text and takes the answer; columns 0 to 2 open
// empty and take a blank and the answer after their text. Nothing changes
// unless the answer was handed back with "Riporta"; a changed cell marks the
// table modified and refreshes its totals.
void CalcolatriceCella(TForm1& f, bool commessa);
// "Carica i Pannelli rimanenti" / "Carica i pezzi non prodotti" /
// "Riporta le rimanenze in tabella"; true when the remaining stock went to
// the stock table.
bool ToolButton43Click(TForm1& f);
// The same, then the stock list saved when the stock came back.
void CaricaeSalvaiPrimanenti1Click(TForm1& f);
// "Test Automatico", "Test" and the about box's test button: one round of the
// automatic test, after the save question of the current work.
void TestAutomatico1Click(TForm1& f);

// The commands above and the material choice, stock search and materials
// table commands, into the command table.
void InstallaComandiTabelle(QHash<QString, rComando>& comandi);

} // namespace bralvo
