// What the tabular report window does, without the window: the opening of a
// report for a grid (configuration, header and end-notes files, the working
// copy of the grid), the edits of the working copy (sort, insert and delete a
// row, renumbering, the user data put at the top of the header), the picture
// defaults, the run in the mode chosen, and the values that outlive the
// window and seed its next opening.
#pragma once

#include "reports/page_pictures.h"
#include "reports/tabular_report.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace bralvo {

// The page settings left by the last report window. Its text-or-tabular
// choice ("Prossima stampa") is the grid printer's ModoTabellare, which the
// window reads on opening and sets on closing.
extern ImpostazioniTabellare PaginaStampaTabellare;

// The arguments of the report window, in the order its entry takes them.
struct ArgomentiTabellare {
    int64_t UltimaRiga = 0; // last source row printed; below 1: computed
    int64_t RigaLinea = -3; // source row with a full line under it; -3 none
    int ModoIntestazione = 3; // 2 prints the header, 3 leaves it to the file, other values do not
    int ModoNote = 3;         // the same for the end notes
    int Orientamento = -1;    // 0 portrait, 1 landscape, other values keep the configuration's
    QList<int> Insieme1, Insieme2, Insieme3;
    bool TreInsiemi = false;
    QString Colonne; // printed-column flags in force
    QString NomeConfig;
    QString Titolo;
};

// The report window's model: the report and what only the window keeps.
struct ModelloTabellare {
    ReportTabellare R;
    QString PercorsoConfig;
    QString TitoloChiamante;        // the default title
    QStringList VociColonne;        // the items of the five column lists
    bool IntestazioneInseribile = true; // "Ins. intestazione" enabled
};

// Opening steps: the configuration path, the flags normalised, the header and
// end-notes modes, the configuration file, the orientation, the title, the
// notes files of the caller, the working grid and the last data row.
ModelloTabellare ApriModelloTabellare(const StringGrid& sorgente, const ArgomentiTabellare& a);
// Closing: the page state and the tabular choice kept for the next opening;
// the printed-column flags handed back.
void ChiudiModelloTabellare(const ModelloTabellare& m, QString& colonne);

// The last working-grid row holding text in a column other than the first,
// as a source row number (working row - 1); 0 when there is none.
int64_t UltimaRigaCalcolata(const StringGrid& griglia);

// Sorts the working grid by column `colonna` (rows 2 to the last row holding
// text beyond the first column): by date when every filled cell is a date,
// numerically when every one is a number, else by text. Rows 0 and 1 stay.
// False when there is no such column or fewer than two rows.
bool OrdinaTabella(ReportTabellare& r, int colonna, bool crescente);

// A row inserted before `riga` (above 1) or deleted; renumbered with
// `rinumera`. False when the row may not be changed.
bool InserisciRigaTabellare(ReportTabellare& r, int riga, bool rinumera);
bool CancellaRigaTabellare(ReportTabellare& r, int riga, bool rinumera);
// Column 0 of rows 2 on becomes 1, 2, 3 ... (more than 2 rows).
void RinumeraTabellare(StringGrid& griglia);

// "Ins. intestazione": header printed; the non-blank user-data lines put at
// the top of the header unless the first one is already there. True when they
// were inserted.
bool InserisciDatiUtenteIntestazione(ImpostazioniTabellare& s);

// The usable page width in mm for the orientation and margins.
double LarghezzaUtileTabellare(const ImpostazioniTabellare& s);
// The picture defaults: "Logo1.bmp" at the right of the header, centred.
void LogoPredefinito(ImpostazioniTabellare& s);
// The name a chosen picture is kept under: ".bmp" added when it has none.
QString NomeLogoScelto(const QString& scelto);

// The rounding codes of the totals, one "|" field per source column, as
// numbers (0 for an empty or unreadable field), and back.
std::vector<int> CodiciDaTesto(const QString& codici, int colonne);
QString TestoDaCodici(const std::vector<int>& codici);

// Where a run of the report goes.
enum class UscitaTabellare { Anteprima, Stampa, Pdf };
// One run: the preview pages into PagineBitmap (BitmapPagina emptied), the
// copies on documents from `nuovoDocumento`, or the PDF whose name is asked.
// The hourglass cursor shows while it runs.
bool EseguiStampaTabellare(ReportTabellare& r, UscitaTabellare modo,
                           const std::function<std::unique_ptr<DocumentoStampa>()>& nuovoDocumento);

} // namespace bralvo
