// The settings files that are not program parameters: the working-folders file
// "DirLavoro.DAT" (folders, working mode, general display settings), the
// last-run state "TgUltima.dat" (what many windows remember between runs), the
// user's company data, and the two files of an unattended start,
// "AutoImport.dat" and "ParamAuto.dat". Each file has one record that holds
// every line and one table that declares each line once; the reader, the
// writer and the defaults walk that table. The records and the values in
// force are in settings_records.h, included here.
#pragma once

#include "foundation/settings_lines.h"
#include "foundation/settings_records.h"

#include <QString>

#include <array>
#include <cstdint>

namespace bralvo {

// ---- "DirLavoro.DAT": working folders and general settings, 37 lines ----

const SettingsTable<rDirLavoro>& TabellaDirLavoro();
// Sets the defaults (line 6 keeps its value), reads the Sys copy or else the
// Dati copy, sets the archive, PDF and DXF folders of Cartelle, then sets (and
// creates) the photo and history folders. Line 3 stays in DirLavoro.ModoBarre;
// only the start-up (`impostaModo`) takes the working mode from it, so a
// re-read while a plan is open never switches the mode under it (an automatic
// start may run in the other mode than the file's).
void CaricaDirLavoro(bool impostaModo = false);
// Writes the 37 lines to the Sys folder, with the folders of Cartelle. Line 3
// keeps the mode the file held unless `scriviModo` stores the mode in force
// (the mode switch); false, without a message, when it cannot be written.
bool SalvaDirLavoro(bool scriviModo = false);

// ---- "TgUltima.dat": the last-run state, 131 lines and three more ----

// Lines in the order of the file: the 131 original lines, then the lines
// added after them.
const SettingsTable<rUltimo>& TabellaUltimo();
constexpr int RigheUltimoOriginali = 131;

// Every value to its default; the current cutting plan of the mode in force
// becomes "Esempio.pdt", the other one empty.
void UltimoPredefinito();
// Defaults, then the Sys copy or else the Dati copy; then, file or no file,
// the printed-column flags of lines 51-62 are normalised.
void CaricaUltimo();
// Writes every line to the Sys folder; false, without a message, when it
// cannot be written.
bool SalvaUltimo();

// ---- User data: the user's company data, eight text lines ----

// "DatiUtente.dat": read from the Sys copy, else the Dati copy (missing lines
// read empty), written to Sys with each line as typed, blanks included, less
// its control characters.
QString NomeFileDatiUtente();
void CaricaDatiUtente();
bool SalvaFileDatiUtente();

// ---- Unattended start ----

// The stock-list and order files an "AUTOIMPORT" start loads ("AutoImport.dat").
extern QString FilePannelliAvvio;
extern QString FileOrdineAvvio;
// The page the mode chooser opens on: 0 linear, 1 rectangular.
extern int PaginaSceltaModo;

// Reads "AutoImport.dat" (Dati, else the program folder): the working mode
// and the start-up stock-list and order files, each joined to the file's
// folder. The file is deleted after reading, whatever it held.
void CaricaAutoImport();
// Reads "ParamAuto.dat" (Dati, else the program folder; never deleted). Its
// first line must be "4"; then the mode (a change of mode is completed: item
// words, column layouts and the parameters of the new mode), the two import
// parameter names, a parameters file and the kerf.
void CaricaParamAuto();

} // namespace bralvo
