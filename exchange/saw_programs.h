// Programs for the CURSAL cut-off saw: the plans of a linear result grouped
// into programs (identical plans become one program the saw repeats), the
// summary and programs grids the export window shows, and the order and
// program files the saw reads. Everything here works on the plan lists and
// plain values, without windows; the window of saw_export_window.h shows it.
#pragma once

#include "cutting/plan_lists.h"
#include "foundation/string_grid.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace bralvo {

// The saw's settings, kept in the shared machine-export values of the
// last-run state (the automatic machine gives the same values other
// meanings).
struct rImpostazioniCursal {
    QString Cartella;          // export folder as typed; empty: the export folder of the program
    bool PrimaGrandi = false;  // " Tagliare prima i pezzi ... ": false "piccoli", true "grandi"
    int64_t ProfiliCiclo = 7;  // "N. Max Profili tagliati contemporaneamente", at least 1
    int64_t Espulsore2 = 0;    // "Espulsore 2 se lungh > di "
    int64_t Espulsore3 = 2000; // "Espulsore 3 se lungh > di "
    bool Monitor = false;      // "Attiva Monitor"
};
// Read from the last-run state with the saw's defaults: profiles per cycle
// below 1 read as 7, an ejector 3 threshold of 0 or less as 2000.
rImpostazioniCursal ImpostazioniCursal();
// Stored back into the last-run state.
void SalvaImpostazioniCursal(const rImpostazioniCursal& s);
// The folder the files go to: the one typed, else the program's export
// folder, expanded.
QString CartellaEsportazioneCursal(const rImpostazioniCursal& s);

// "Ordine " dd-mm-yyyy and the time of day in units of 9.6 seconds.
QString NomeOrdineDefault(const QDateTime& adesso);
// A name kept to blanks, "-", "_", digits and unaccented letters, trimmed;
// the default order name when nothing is left. Every order name, typed or
// handed in, passes here before a path is built from it.
QString NomeOrdineSicuro(const QString& nome, const QDateTime& adesso);

// One group of identical plans.
struct rGruppoPiani {
    int64_t Duplicati = 1;        // identical plans in the group
    int64_t Profilo = 0;          // position of the group's first plan (1 = first plan made)
    std::vector<int64_t> Pezzi;   // net lengths of its pieces, in list order
    QString CodTav;               // material of the stock row
    QString DescrizTav;           // description of the stock row
    int64_t LungTav = 0;          // net length of the stock item
    QString LargTav, SpesTav;     // "[w X t]" of the stock row's text
};

// One program: a group with pieces, its lengths counted.
struct rProgrammaCursal {
    QString Nome;
    rGruppoPiani Gruppo;
    std::vector<int64_t> Lunghezze;  // distinct lengths in cutting order
    std::vector<int64_t> Ripetizioni; // how often each occurs in one plan
    int64_t TotaleQta(size_t i) const { return Ripetizioni[i] * Gruppo.Duplicati; }
};

// Two plans (positions) are identical: same net stock length (and width in
// rectangular mode), pieces paired one to one by net sizes and material and,
// with the 45-degree ends managed in linear mode, by their end code.
bool PianiIdentici(const rListePiano& liste, int64_t posizioneA, int64_t posizioneB);
// The groups of identical plans in the order of their first plan.
std::vector<rGruppoPiani> CercaPdTDuplicati(const rListePiano& liste);
// The programs of the groups that have pieces, named and counted.
std::vector<rProgrammaCursal> ProgrammiCursal(const std::vector<rGruppoPiani>& gruppi, bool primaGrandi);

// The two grids of the window, heading row 0.
void RiempiGrigliaRiepilogo(StringGrid& g, const std::vector<rGruppoPiani>& gruppi);
void RiempiGrigliaProgrammi(StringGrid& g, const std::vector<rProgrammaCursal>& programmi);

// The files, line by line.
QStringList RigheUdfOrdine(const QStringList& nomi);
QStringList RigheUdfProgramma(const rProgrammaCursal& p, const rImpostazioniCursal& s);
QStringList RigheUdfPasso(int64_t lunghezza, int64_t ripetizioni, int64_t totale, const rImpostazioniCursal& s);
// Total cycles of a program: the repetitions over the profiles per cycle,
// rounded up.
int64_t CicliTotali(int64_t duplicati, int64_t profiliCiclo);
// The programs fitting one order file.
inline constexpr int ProgrammiPerOrdine = 15;

// The suffix of block `blocco` (from 0) of an export of `blocchi` blocks:
// none for a single block, else "_A" to "_Z", then "_AA", "_AB" and so on,
// so that no block of an export writes over another block's order file.
QString SuffissoBloccoCursal(size_t blocco, size_t blocchi);

// What an export wrote.
struct rEsitoCursal {
    QStringList Programmi;  // program files written, full paths, in order
    QStringList NonScritti; // order and program files that could not be written
};
// Writes the order files and program files into the folder, in blocks of 15
// programs with their sub-folders. A block folder that cannot be made is
// reported and passed over; files that cannot be written are listed in the
// result (the caller reports them).
rEsitoCursal EsportaProgrammiCursal(const std::vector<rProgrammaCursal>& programmi, const QString& cartella,
                                    const QString& nomeOrdine, const rImpostazioniCursal& s);
// Reports the files an export could not write, in one error box.
void SegnalaFileNonScritti(const QStringList& file);

} // namespace bralvo
