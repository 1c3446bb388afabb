// Files for the XSMART automatic cutting machine: the produced pieces of a
// result, one ";"-separated ".CSV" file per bar, each distinct length with
// its quantity, optionally after a line with the carriage and blade speeds.
// The rows come from the main window's totals table of produced pieces (one
// row per piece); the columns follow the program-wide table layout.
#pragma once

#include "foundation/string_grid.h"

#include <QString>
#include <QStringList>

namespace bralvo {

// The machine's settings, kept in the shared machine-export values of the
// last-run state (the cut-off saw gives the same values other meanings).
struct rImpostazioniXSmart {
    QString Cartella;        // folder as typed; empty: the data folder
    bool PrimaRiga = false;  // "Inserisci prima riga"
    double Carro = 0;        // "Velocità carro:"
    double Lama = 0;         // "Velocità rotazione lama:"
};
rImpostazioniXSmart ImpostazioniXSmart();
void SalvaImpostazioniXSmart(const rImpostazioniXSmart& s);
QString CartellaEsportazioneXSmart(const rImpostazioniXSmart& s);

// The totals table copied with every cell trimmed.
StringGrid CopiaRigheXSmart(const StringGrid& risultati);
// The last row whose stock-item cell is not empty, rows starting with "*"
// aside; 0 when none.
int UltimaRigaXSmart(const StringGrid& g);
// Rows of equal material, length, stock item and stock description become
// the first of them with the quantities added; the others lose their
// quantity and stock item.
void UnisciRigheXSmart(StringGrid& g);
// The file name of a stock description: trimmed, upper-cased, kept to
// blanks, "-", "_", digits and unaccented letters; empty: no file.
QString NomeFileXSmart(const QString& descrizione);
// The lines of the file of the group whose first row is `riga`; the group's
// stock-item cells are emptied. A length or quantity that is no number is
// reported and written as 0.
QStringList RigheCsvXSmart(StringGrid& g, int riga, int ultima, const rImpostazioniXSmart& s);
// Writes one file per group (stock item, a bar) into the folder, every bar
// under a name no other bar of the export has: a later bar of a stock
// description already written gets "_" and a running number (2, 3, ...) that
// is neither another bar's name nor another description's. The files are
// one series, replaced as a set: a process killed during the export leaves
// the earlier files or the new ones (the next export finishes a set killed
// between its renames), and when one file cannot be written none is
// replaced. The numbered bars of each series that an earlier, longer run
// left (named exactly as the export writes them) go with the set; one that
// cannot be removed is reported. Returns the files that were not written.
QStringList EsportaTuttiCsvXSmart(StringGrid& g, const QString& cartella, const rImpostazioniXSmart& s,
                                  QStringList* scritti = nullptr);
// Finishes an export into the folder that a killed process left half done,
// and removes what one killed before its renames prepared; the export calls
// it first.
void RiprendiEsportazioneXSmart(const QString& cartella);
// The same for the folder of the stored settings (the data folder when none
// is set), which the machine loads on its own: the program's start calls it,
// so a series killed between its renames is whole before the machine reads
// it again, not only at the next export. Both working modes share that
// folder. A folder that is not there, or holds nothing half done, is left
// as it is, without a message.
void RiprendiEsportazioneXSmartAvvio();
// The export at once: copy, merge, write with the stored settings, report the
// files not written. No window, no closing notice, nothing stored: the line
// returned, for the status bar, says how many files went to which folder.
QString EsportaCsvXSmartDiretto(const StringGrid& risultati);
// That line: "File CSV scritti: N - Cartella: folder" (translated).
QString RigaStatoCsvXSmart(int scritti, const QString& cartella);

} // namespace bralvo
