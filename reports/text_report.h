// The text report's layout: a grid written as lines of fixed-width text (a
// title line, the table drawn with "_", "-" and "|", the end notes) with
// column widths counted in characters and fitted to the sheet. A function of
// the grid, the settings and the flags; the window only shows the lines.
#pragma once

#include "reports/grid_printer.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QPageLayout;

namespace bralvo {

// The text report settings, as kept in "TgUltima.dat".
struct ImpostazioniTesto {
    int Interlinea = 1;
    int Carattere = 9;                // points
    int LarghezzaOrizzontale = 290;   // mm
    int LarghezzaVerticale = 210;     // mm
    bool Orizzontale = false;
    // 0 to 99; 0: long data is not split. Otherwise the further lines a
    // long cell is planned to take (10 at most count): within them it is cut
    // between sizes; a cell that needs more lines still takes them.
    int RigheAggiuntive = 1;
    bool SeparatoreOrizzontale = false;
    bool TroncaParole = false;
    bool SeparatoreVerticale = false;
    bool MinimizzaLarghezza = false;
    bool operator==(const ImpostazioniTesto&) const = default;
};

// The settings in force (the last-run state and the sheet orientation), and
// back.
ImpostazioniTesto ImpostazioniTestoCorrenti();
void MemorizzaImpostazioniTesto(const ImpostazioniTesto& s);
// The corrections before use: spacing above 300 becomes 1, a font below 4
// points 9, a sheet width of 10 mm or less 210 (portrait) or 297 (landscape).
void CorreggiImpostazioniTesto(ImpostazioniTesto& s);

// The characters of a line after its leading blank: the sheet width by the
// orientation at the font size, and never more than the printed page holds
// when `caratteriPagina` (a whole line of the page, from CaratteriPagina) is
// given.
int CaratteriPerRiga(const ImpostazioniTesto& s, int caratteriPagina = 0);

// The face of the report ("Courier New", or the face that stands for it
// here), and its font at a size in points.
inline const QString FacciaReport = QStringLiteral("Courier New");
QFont FontReport(int punti);
// The text area of a printed page of the report, in the page's pixels at
// `dpi`: every margin at least half an inch, the page's own when larger.
QRect CorpoPagina(const QPageLayout& pagina, int dpi);
// How many characters of the report font at `punti` one line of the page's
// text area holds, laid out at `dpi`.
int CaratteriPagina(const QPageLayout& pagina, int dpi, int punti);

// A laid-out report.
struct EsitoTesto {
    QStringList Righe;
    // "Larghezza stampa car. " used " / " available, the warning, and the
    // headings of the columns whose data could not be printed whole
    QString Stato;
    bool Rosso = false; // the data is split or too wide
};

// Lays out a print: title, empty line, table, then the note lines. Every
// line fits CaratteriPerRiga and its leading blank: the table by its column
// widths (unless its separators alone need more), a longer title or note
// line continued on further lines. Split, a row takes as many lines as its
// longest cell needs; what still cannot print whole (not split, no room for
// a column, columns past the measured ones) is named in the status.
EsitoTesto ComponiTesto(const rStampaGriglia& stampa, const ImpostazioniTesto& impostazioni,
                        const QStringList& righeNote, int caratteriPagina = 0);

} // namespace bralvo
