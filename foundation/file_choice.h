// The shared file, PDF-name and colour dialogs every part of the program asks
// through, and the two program-wide paths they hand back: the file chosen in
// the last open or save dialog and the document just created. The rules on
// names, extensions, filters and starting folders live here; the dialogs
// themselves are shown through the DialogService, so tests answer them from
// a script.
#pragma once

#include <QString>

#include <functional>

namespace bralvo {

// Full path chosen in the last open or save dialog; emptied when one starts,
// so it is empty after a cancel. Read right after the call.
extern QString FileScelto;
// Full path of the document file just created (set by whoever creates PDF
// files), offered to the user by ChiediVisualizza.
extern QString DocumentoCreato;

// The program's own file chooser, used instead of the platform dialogs when
// "Gestire l'apertura e il salvataggio dei file con le finestre di dialogo di
// Windows " is off: it receives the translated title, text A, the file name,
// the save flag, text B, the filter, the extension and the folder, sets
// FileScelto itself and answers whether a file was chosen. Installing the
// named-configuration window (ImpostaFinestraConfigurazioni, named_config.h)
// installs it as this chooser; while none is installed the platform dialogs
// serve in every case.
using FileChooser = std::function<bool(const QString& titolo, const QString& testoA, const QString& nomeFile,
                                       bool salva, const QString& testoB, const QString& filtro,
                                       const QString& estensione, const QString& cartella)>;
extern FileChooser FinestraConfigurazioniFile;

// A filter as the program writes it, pairs of description and patterns
// separated by "|" ("Commesse |*.ord|Tutti|*.*"), in the form of Qt's
// dialogs ("Commesse (*.ord);;Tutti (*.*)").
QString FiltroDialogo(const QString& filtro);
// The folder a file dialog starts in: the folder of a proposed name that
// holds one, else the folder expanded, else the data folder.
QString CartellaDialogo(const QString& cartella, const QString& nomeFile);

// The shared open or save dialog. An empty filter becomes "File  " (translated)
// + "|*." + extension. Save: FileScelto is the chosen name with its extension
// replaced by `estensione` (added when it has none). Open: the chosen name,
// "." + `estensione` added when it holds no ".". True when a file was chosen.
// Texts A and B serve only the program's own chooser.
bool ScegliFile(const QString& titolo, const QString& testoA, const QString& nomeFile, const QString& cartella,
                const QString& estensione, const QString& filtro, const QString& testoB, bool salva);
// A save dialog whose choice is confirmed when it names an existing file
// ("Confermi riscrittura"): the question names the file that will be written,
// after its extension was set, not the one picked. A declined question
// leaves FileScelto empty and answers false, like a cancel.
bool ScegliFileDaSalvare(const QString& titolo, const QString& testoA, const QString& nomeFile,
                         const QString& cartella, const QString& estensione, const QString& filtro,
                         const QString& testoB);

// The name of a PDF document: a save dialog in the PDF folder (the data
// folder when blank), proposing `proposto` reduced to letters, digits,
// blanks, "-" and "_". `percorso` is emptied, then on confirmation set to the
// chosen name with the extension "pdf". True when confirmed.
bool NomePdf(const QString& proposto, QString& percorso);

// The colour dialog starting at `colore` (black when negative): the chosen
// colour, or `colore` when cancelled; when the dialog fails,
// "Colore selezionato errato" is shown and `colore` returned.
int ScegliColore(int colore);

// Opens a document with the program associated with it; a relative path is
// taken inside the program folder. The outcome is not checked.
void ApriDocumento(const QString& file);
// Offers to show DocumentoCreato when it names an existing file: opened at
// once with "Visualizzare i documenti in Pdf dopo la loro creazione" on,
// else after "Si" to `domanda` (empty: "File <path> creato. Lo visualizzo").
void ChiediVisualizza(const QString& domanda);

} // namespace bralvo
