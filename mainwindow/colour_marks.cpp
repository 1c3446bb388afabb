// The colour and grain marks of the order rows (see colour_marks.h).
#include "mainwindow/colour_marks.h"

#include "foundation/grid_ops.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

namespace bralvo {

namespace {

constexpr int kColori = 14;

int colonnaColore() { return ColonneGriglie.ColOrdColore; }
int ultimaRiga(const StringGrid& g) { return UltimaRigaUsata(g, 4); }
// Counts from 0 and wraps after kColori: 0 gives entry 1, 13 gives 14 and 14 gives 1 again, so the
// cycle never reaches the grain marks 15 and 16.
QString coloreCiclico(int n) { return TestoColore(n % kColori + 1); }

} // namespace

rEsitoColori ColoreRiga(StringGrid& commessa, int indice)
{
    const int r = commessa.row();
    if (r < 1 || colonnaColore() >= commessa.colCount())
        return {};
    // CiSonoColori is asked before and after the write, and both flags are set only when its
    // answer flips.
    const bool prima = CiSonoColori(commessa);
    commessa.setCell(colonnaColore(), r, TestoColore(indice));
    const bool cambiato = prima != CiSonoColori(commessa);
    return {cambiato, cambiato};
}

rEsitoColori ColoriCiclici(StringGrid& commessa)
{
    const int n = ultimaRiga(commessa);
    for (int r = 1; r <= n; ++r)
        commessa.setCell(colonnaColore(), r, coloreCiclico(r - 1));
    return {true, true};
}

rEsitoColori ColoreSuTutte(StringGrid& commessa, const QString& colore)
{
    const int n = ultimaRiga(commessa);
    for (int r = 1; r <= n; ++r)
        commessa.setCell(colonnaColore(), r, colore);
    return {true, false};
}

rEsitoColori TogliColori(StringGrid& commessa) { return ColoreSuTutte(commessa, QString()); }

rEsitoColori DifferenziaColonna(StringGrid& commessa, int colonna)
{
    const int n = ultimaRiga(commessa);
    const int k = colonnaColore();
    for (int r = 1; r <= n; ++r)
        commessa.setCell(k, r, QString());
    // The loop above emptied the colour cells, so from here a filled one means the row already
    // matched an earlier row.
    int prossimo = 0;
    for (int r = 1; r <= n; ++r) {
        if (NonVuoto(commessa.cell(k, r)) || Vuoto(commessa.cell(3, r)))
            continue;
        const QString colore = coloreCiclico(prossimo++);
        const QString valore = commessa.cell(colonna, r);
        commessa.setCell(k, r, colore);
        // Later rows are matched on the value alone, without testing column 3: a row with no
        // quantity cannot start a colour but takes that of an earlier equal row. Values A, B, A
        // give 1, 2, 1.
        for (int s = r + 1; s <= n; ++s)
            if (Vuoto(commessa.cell(k, s)) && commessa.cell(colonna, s) == valore)
                commessa.setCell(k, s, colore);
    }
    return {true, true};
}

} // namespace bralvo
