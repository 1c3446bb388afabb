// Folder, path and file-name routines that every file operation of the program
// goes through.
//
// Stored paths may use '\' or '/' alike, and one that begins with "." is
// relative to the data folder (".Archivi" is the folder "Archivi" inside it). A
// path that begins with a separator, or holds ":" (a drive), is absolute; any
// other relative path is taken inside the data folder too, since the program
// never changes the process's current directory. Joins write the native
// separator and existing files are found regardless of case. The joins of a
// name to the program's own folders are in folders.h, included here.
#pragma once

#include "foundation/folders.h"

#include <QString>

namespace bralvo {

// Folders and joins.
void VaiCartellaDati(); // names are resolved against the data folder; no chdir
QString EspandiPercorso(const QString& percorso);
// The name inside the (expanded) folder; an empty folder puts a bare name in
// the data folder. A blank name is reported ("Nome File Vuoto") and becomes
// "Temp".
QString UnisciPercorso(const QString& cartella, const QString& nome);
// As UnisciPercorso, but a name that holds a separator is already a path.
QString CompletaPercorso(const QString& cartella, const QString& nome);
QString SottoCartella(const QString& cartella, const QString& sotto);
QString SottoCartellaPdf(const QString& cartella);
QString SottoCartellaDxf(const QString& cartella);
QString SottoCartellaExport(const QString& cartella);
QString CartellaODati(const QString& cartella);
QString CartellaArchivi();
// The photo ("Img") and history ("Storico") folders inside the archive
// folder; with `crea`, each is created when missing.
void CartelleArchivio(bool crea);
QString FileArchivi(const QString& nome);
QString FileImmagini(const QString& nome);
QString FileStorico(const QString& nome);
QString FileArchivio(const QString& nome);
QString CartellaIniziale(const QString& cartella, const QString& file);
QString CartellaOAlternativa(const QString& a, const QString& b);
QString CartellaConBarra(const QString& percorso);
QString CartellaDelFile(const QString& percorso);
// A path inside the data folder written relative to it with a leading ".";
// the inverse of EspandiPercorso.
QString PercorsoRelativo(const QString& percorso);
QString PercorsoRelativoSe(const QString& percorso, bool flag);
bool CreaCartella(const QString& cartella);
QString FileOAlternativo(const QString& a, const QString& b);
QString FileOAlternativoSe(bool flag, const QString& a, const QString& b);
void CancellaFile(const QString& nome);
QString FileHelp(const QString& nome);
QString FileArgomentoHelp(const QString& prefisso, int n);
void CancellaVisDebug();

// File names. The extension point is the last "." among the last eight
// characters of the name, with no separator after it.
int PosizioneEstensione(const QString& nome); // 1-based; 0 when none
QString TogliEstensione(const QString& nome);
QString NomeSenzaEstensione(const QString& percorso);
QString CambiaEstensione(const QString& nome, const QString& estensione);
QString AggiungiEstensione(const QString& nome, const QString& estensione);
QString ImpostaEstensione(const QString& nome, const QString& estensione);
QString EstensioneFile(const QString& nome);
QString EstensioneODefault(const QString& nome, const QString& predefinita);
QString NomeFileCompleto(const QString& cartella, const QString& percorso, const QString& estensione);
QString SoloNomeFile(const QString& percorso);
// The name without folder and extension, each word with a capital initial.
QString InizialiMaiuscoleNomeFile(const QString& percorso);
QString SoloAmmessi(const QString& testo);

} // namespace bralvo
