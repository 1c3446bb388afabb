// Start-up and shut-down of the program's settings: the folder layout, the
// order in which the settings files are read when the main window is created
// and written when it closes, and the plain file copy and empty-file creation
// the backup routines rely on.
// The files of an unattended start and the archive's photo and history
// folders are in settings_files.h and paths.h, included here for its callers.
#pragma once

#include "foundation/paths.h"
#include "foundation/settings_files.h"

#include <QString>

#include <functional>

namespace bralvo {

// Set at start-up when the first argument is "AUTOIMPORT"; the main window
// reads it when it is first shown.
extern bool AutoImportAttivo;
// Frees the wait window at shut-down; installed by the user interface, which
// owns that window.
extern std::function<void()> LiberaAttesaChiusura;

// The program, data, system, other and temporary folders from the program
// folder; Sys, Altri and Tmp are created when "Dati" exists; the archive, PDF,
// DXF and export folders back to their defaults; photo and history folders.
void ImpostaCartelle();

// Settings start-up, once, when the main window is created: folders, language,
// user data, working folders and mode, "AUTOIMPORT" (the first command-line
// argument), item words, column layouts, program parameters, last-run state.
void InizializzaProgramma(const QString& argomento);
// Settings shut-down, once, from the close sequence: writes the last-run state
// and frees the wait window.
void ChiudiProgramma();

// Copies a file; false when the source is missing or is the destination
// itself (by real path, whatever the spelling), and, after the error box,
// when it cannot be read or written. The copy goes through a temporary file,
// so a failed copy leaves the destination as it was.
bool CopiaFile(const QString& sorgente, const QString& destinazione);
// Creates the file, or empties it when it exists; nothing is reported.
void CreaFileVuoto(const QString& nome);

} // namespace bralvo
