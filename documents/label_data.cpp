// The label data table (see label_data.h).
#include "documents/label_data.h"

#include "foundation/grid_ops.h"
#include "foundation/number_format.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <cmath>
#include <vector>

namespace bralvo {

// Turns a main-window result table into the table the labels print, merges equal rows on request
// and counts the pieces. CaricaDatiEtichette has to run first, because both groupings start by
// copying Iniziale over Tabella. A second grouping therefore replaces the first, and edits made in
// Tabella are lost. Merged rows stay in place with an empty quantity, which the counting skips.
rDatiEtichette DatiEtichette;

namespace {

const QString SeparatoreNote = QStringLiteral("##");

void Raggruppa(const std::vector<int>& colonne)
{
    rDatiEtichette& d = DatiEtichette;
    CopiaGriglia(d.Iniziale, d.Tabella);
    StringGrid& g = d.Tabella;
    const int q = ColonnaPezziEtichette;
    for (int i = 1; i < g.rowCount(); ++i) {
        if (g.cell(q, i).isEmpty())
            continue;
        // Later matches are emptied as they are added, so the outer loop passes over them: equal
        // rows with 2, 3 and 5 pieces end as 10, empty, empty.
        for (int j = i + 1; j < g.rowCount(); ++j) {
            if (g.cell(q, j).isEmpty())
                continue;
            bool uguali = true;
            for (int c : colonne)
                uguali = uguali && g.cell(c, j) == g.cell(c, i);
            if (!uguali)
                continue;
            g.setCell(q, i, SommaTesti(g.cell(q, i), g.cell(q, j), 1));
            g.setCell(q, j, QString());
        }
    }
    d.Raggruppata = true;
    ContaPezziEtichette();
}

} // namespace

void CaricaDatiEtichette(const StringGrid& t)
{
    rDatiEtichette& d = DatiEtichette;
    const int c = t.colCount();
    const int righe = UltimaRigaUsata(t, 3);
    // With c = 10 the 15 columns are the row number in 0, source columns in 1 to 9, the note parts
    // in 10 to 13 and the picture in 14.
    StringGrid g(c + 5, righe + 1);
    g.setCell(0, 0, QStringLiteral("N."));
    for (int r = 0; r <= righe; ++r) {
        if (r > 0)
            g.setCell(0, r, QString::number(r));
        for (int k = 0; k < c; ++k)
            g.setCell(k + 1, r, t.cell(k, r));
        // The whole note, just copied into column c, is overwritten here by its first part. "a##b"
        // gives a, b and two empty cells; parts after the fourth are dropped.
        const QStringList note = t.cell(c - 1, r).split(SeparatoreNote);
        for (int k = 0; k < 4; ++k) {
            if (r == 0)
                g.setCell(c + k, 0, t.cell(c - 1, 0) + QStringLiteral("-%1").arg(k + 1));
            else
                g.setCell(c + k, r, k < note.size() ? note[k] : QString());
        }
    }
    g.setCell(c + 4, 0, QStringLiteral("Immagine 4"));
    d.Tabella = g;
    CopiaGriglia(g, d.Iniziale);
    d.ColonnaNote = c;
    d.Raggruppata = false;
    ContaPezziEtichette();
}

void RaggruppaMisureUguali()
{
    if (ModoBarre)
        Raggruppa({ColonnaMisura1Etichette, ColonnaMaterialeEtichette});
    else
        Raggruppa({ColonnaMisura1Etichette, ColonnaMisura2Etichette, ColonnaMaterialeEtichette});
}

void RaggruppaCodiciUguali() { Raggruppa({1, ColonnaMaterialeEtichette}); }

void ContaPezziEtichette()
{
    rDatiEtichette& d = DatiEtichette;
    double totale = 0;
    d.PezziDistinti = 0;
    for (int r = 1; r < d.Tabella.rowCount(); ++r) {
        const QString q = d.Tabella.cell(ColonnaPezziEtichette, r).trimmed();
        if (q.isEmpty())
            continue;
        // Quantities add up as reals and are rounded once at the end, so 1.5 and 1.5 count as 3.
        totale += TestoRealeZero(q, 1);
        ++d.PezziDistinti;
    }
    d.PezziTotali = int64_t(std::llround(totale));
}

QString TestoTotaliEtichette()
{
    const rDatiEtichette& d = DatiEtichette;
    return DFT(QStringLiteral("Totale Pezzi ")) + QString::number(d.PezziTotali) + DFT(QStringLiteral(" - Distinti "))
        + QString::number(d.PezziDistinti);
}

} // namespace bralvo
