// Value tables: files, rows, sorting, searching and the window's height.
#include "foundation/value_tables.h"

#include "foundation/number_core.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <algorithm>
#include <vector>

namespace bralvo {

// Converts between text files of line pairs and a two-column grid whose row 0 holds the headers,
// and offers the editing steps a user needs on that grid. PreparaGrigliaValori sizes the grid
// before LeggiTabellaValori fills it, and SalvaTabellaValori writes back what RigheTabellaValori
// keeps. Nothing is remembered here between calls: the grid's current cell and the caller's
// `inValori` carry the state. Data rows start at 1, and the moving, sorting and searching code
// relies on that to leave the headers alone.
QString PercorsoTabellaValori(const QString& nome)
{
    const QString n = Pulisci(nome);
    // The dot test comes before the separator test, so "./x.tab" and "../x.tab" give an empty path
    // too.
    if (n.isEmpty() || n.startsWith(u'.'))
        return QString();
    if (n.contains(u':') || n.contains(u'\\') || n.contains(u'/'))
        return n;
    return FileArchivi(n);
}

void PreparaGrigliaValori(StringGrid& griglia)
{
    griglia.setColCount(2);
    griglia.setRowCount(301);
    griglia.setFixedCols(0);
    griglia.setFixedRows(1);
}

int LeggiTabellaValori(StringGrid& griglia, const QString& file, bool maiuscolo)
{
    StringGrid::Batch batch(griglia);
    griglia.setCell(0, 0, DFT(QStringLiteral("Valore")));
    griglia.setCell(1, 0, DFT(QStringLiteral("Commento")));
    for (int r = 1; r < griglia.rowCount(); ++r)
        griglia.clearRow(r);
    bool letto = false;
    // A save of the table killed before its rename left its temporary
    // beside it; it goes now rather than at the next save.
    if (!file.isEmpty())
        removeStaleTemporaries(file);
    const QStringList righe = file.isEmpty() ? QStringList() : readTextLines(file, &letto);
    int riga = 0;
    for (qsizetype i = 0; i < righe.size(); i += 2) {
        ++riga;
        // With 301 rows the last is 300, so row 271 is the first to pass 270; the count becomes
        // 302, which again leaves 30 rows below it.
        if (riga > griglia.lastRow() - 30)
            griglia.setRowCount(riga + 31);
        const QString valore = righe.at(i);
        griglia.setCell(0, riga, maiuscolo ? Maiuscolo(Pulisci(valore)) : valore);
        griglia.setCell(1, riga, i + 1 < righe.size() ? righe.at(i + 1) : QString());
    }
    // A file with a single pair also answers 1, so the result does not tell an empty table from a
    // one-row table.
    return std::max(1, riga);
}

QStringList RigheTabellaValori(const StringGrid& griglia)
{
    QStringList righe;
    for (int r = 1; r < griglia.rowCount(); ++r) {
        const QString valore = TogliControlloPulisci(griglia.cell(0, r));
        const QString commento = TogliControlloPulisci(griglia.cell(1, r));
        if (valore.isEmpty() && commento.isEmpty())
            continue;
        // Both lines are written even when one is empty; dropping it would shift every later value
        // into the comment column.
        righe << valore << commento;
    }
    return righe;
}

bool SalvaTabellaValori(const StringGrid& griglia, const QString& file)
{
    if (file.isEmpty())
        return true;
    return writeTextFile(file, RigheTabellaValori(griglia));
}

int UltimaRigaValori(const StringGrid& griglia)
{
    for (int r = griglia.lastRow(); r >= 1; --r)
        if (NonVuoto(griglia.cell(0, r)) || NonVuoto(griglia.cell(1, r)))
            return r;
    return 0;
}

QString ValoreScelto(const QString& valore, const QString& commento, bool riportaCommento)
{
    // `||` binds tighter than `?:`, so either condition picks the comment, even an empty one.
    return Vuoto(valore) || riportaCommento ? commento : valore;
}

void OrdinaTabellaValori(StringGrid& griglia, int colonna, bool crescente)
{
    if (colonna < 0 || colonna >= griglia.colCount())
        return;
    const int ultima = UltimaRigaValori(griglia);
    if (ultima < 2)
        return;
    // The rows are copied out first, because writing back in sorted order overwrites rows still to
    // be placed. Blank rows above the last filled one are sorted too.
    std::vector<QStringList> righe;
    for (int r = 1; r <= ultima; ++r)
        righe.push_back(griglia.rowTexts(r));
    std::stable_sort(righe.begin(), righe.end(), [&](const QStringList& a, const QStringList& b) {
        return ConfrontaValori(false, crescente, Maiuscolo(a.at(colonna)), Maiuscolo(b.at(colonna)));
    });
    StringGrid::Batch batch(griglia);
    for (int r = 1; r <= ultima; ++r)
        for (int c = 0; c < griglia.colCount(); ++c)
            griglia.setCell(c, r, righe[size_t(r - 1)].at(c));
}

// Row 1 cannot go up, since it would change places with the headers.
bool SuAmmesso(const StringGrid& griglia) { return griglia.row() > 1; }
bool GiuAmmesso(const StringGrid& griglia) { return griglia.row() >= 1 && griglia.row() < griglia.lastRow(); }

bool SpostaRiga(StringGrid& griglia, bool giu)
{
    if (giu ? !GiuAmmesso(griglia) : !SuAmmesso(griglia))
        return false;
    const int riga = griglia.row();
    const int altra = giu ? riga + 1 : riga - 1;
    griglia.swapRows(riga, altra);
    griglia.setRow(altra);
    return true;
}

bool CopiaCellaSopra(StringGrid& griglia, int colonna, int riga)
{
    if (riga < 2 || griglia.cell(colonna, riga) != QStringLiteral("+"))
        return false;
    griglia.setCell(colonna, riga, griglia.cell(colonna, riga - 1));
    return true;
}

void CellaDopoInvio(StringGrid& griglia)
{
    if (griglia.col() < griglia.lastCol())
        griglia.setCol(griglia.col() + 1);
    else if (griglia.row() < griglia.lastRow())
        griglia.setCurrent(0, griglia.row() + 1);
}

int CercaInTabella(const StringGrid& griglia, const QString& testo, int daRiga, bool& inValori)
{
    const QString cercato = Maiuscolo(testo);
    // Every cell contains the empty text, so without this test the first row would count as found.
    if (cercato.isEmpty())
        return -1;
    const auto cerca = [&](int colonna, int da) {
        for (int r = std::max(1, da); r < griglia.rowCount(); ++r)
            if (Maiuscolo(griglia.cell(colonna, r)).contains(cercato))
                return r;
        return -1;
    };
    if (!inValori)
        return cerca(1, daRiga);
    const int trovata = cerca(0, daRiga);
    if (trovata >= 0)
        return trovata;
    // The comments start again from row 1 because those above `daRiga` have not been looked at
    // yet.
    inValori = false;
    return cerca(1, 1);
}

int AltezzaRigaValori(int righeLette) { return righeLette < 31 ? 18 : 16; }

int AltezzaFinestraValori(int righeLette, int alto, int altezzaSchermo)
{
    // Ten rows give 19 * 12 + 83 = 311. A hundred rows give 17 * 102 + 83 = 1817; on a 1080 screen
    // that is cut to 972, and with the top at 100 to 1080 - 200 - 60 = 820.
    int altezza = (AltezzaRigaValori(righeLette) + 1) * (righeLette + 2) + 83;
    altezza = std::min(altezza, altezzaSchermo * 9 / 10);
    if (alto + altezza + 60 > altezzaSchermo)
        altezza = altezzaSchermo - 2 * alto - 60;
    // The inner maximum keeps the upper limit from falling below 223 on a screen under 273 pixels,
    // where std::clamp would be undefined.
    return std::clamp(altezza, 223, std::max(223, altezzaSchermo - 50));
}

} // namespace bralvo
