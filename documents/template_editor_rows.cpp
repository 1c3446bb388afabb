// The template editor's commands on its grids (see template_editor_rows.h).
#include "documents/template_editor_rows.h"

#include "documents/item_cells.h"

#include "foundation/dialog_service.h"
#include "foundation/paths.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"

#include <algorithm>

namespace bralvo {

namespace {

// Commands work directly on the text cells of the editor's grids, and the template model is not
// touched here. A command takes its grid from the editor, rejects rows outside the data rows, then
// copies, clears or rewrites cells. Header and detail rows have fixed places, so their content is
// replaced in place; constants and schema rows shift up or down, column 0 staying put. Copy and
// paste meet only through a temporary file, one line per row, so paste must take the fields off in
// the order copy wrote them.
bool GrigliaCampi(GrigliaModello g) { return g == GrigliaTestata || g == GrigliaDettaglio || g == GrigliaCostanti; }
// Rows of these grids are records of fixed types: commands work in place.
bool RigheFisse(GrigliaModello g) { return g == GrigliaTestata || g == GrigliaDettaglio; }

// Row 0 holds the headings, so the first usable row is 1.
bool RigaValida(const StringGrid& griglia, int riga) { return riga >= 1 && riga < griglia.rowCount(); }

void CopiaRiga(StringGrid& griglia, int da, int a, int primaColonna)
{
    for (int c = primaColonna; c < griglia.colCount(); ++c)
        griglia.setCell(c, a, griglia.cell(c, da));
}

void SvuotaRiga(StringGrid& griglia, int riga, int primaColonna, int ultimaColonna)
{
    for (int c = primaColonna; c <= ultimaColonna && c < griglia.colCount(); ++c)
        griglia.setCell(c, riga, QString());
}

// Column 0 is left out because its row number would make every row look filled. Cells holding only
// spaces count as blank.
bool RigaVuota(const StringGrid& griglia, int riga)
{
    for (int c = 1; c < griglia.colCount(); ++c)
        if (!griglia.cell(c, riga).trimmed().isEmpty())
            return false;
    return true;
}

// The flag is stored reversed: the yes letter here means the row is off, blank means it is on.
constexpr int ColonnaDisattiva = 10;

} // namespace

rComandiModello ComandiModello(const rEditorModello& e, GrigliaModello g, int colonna, int riga)
{
    rComandiModello r;
    if (g == GrigliaNessuna)
        return r;
    const bool campi = GrigliaCampi(g);
    // Columns 9 and 18 hold the alignment codes of the two parts, so the font command is not
    // offered there.
    r.Carattere = campi && colonna != 9 && colonna != 18;
    r.Riga = riga >= 1;
    r.Disegno = g == GrigliaSchema && colonna <= 6;
    r.Colore = g == GrigliaSchema && (colonna == 7 || colonna == 9);
    r.Allinea = campi;
    // The test on `campi` must come first: the schema grid has only columns 0 to 9 and no such
    // flag.
    r.Attiva = campi && EVero(e.griglia(g).cell(ColonnaDisattiva, riga));
    r.Descrizioni = g == GrigliaCostanti;
    return r;
}

void DuplicaRigaModello(rEditorModello& e, GrigliaModello g, int riga)
{
    StringGrid& griglia = e.griglia(g);
    const int ultima = griglia.rowCount() - 1;
    if (!RigaValida(griglia, riga) || riga == ultima)
        return;
    if (RigheFisse(g)) {
        // Column 1 is skipped because the caption belongs to the row receiving the copy. What that
        // row held in the other columns is overwritten.
        for (int c = 2; c <= 25; ++c)
            griglia.setCell(c, riga + 1, griglia.cell(c, riga));
        return;
    }
    // Working from the bottom up reads each row before it is overwritten. With last row 4 and
    // `riga` 1, row 3 goes to 4, 2 to 3, and then 1 to 2; the old row 4 is lost.
    for (int r = ultima; r > riga + 1; --r)
        CopiaRiga(griglia, r - 1, r, 1);
    CopiaRiga(griglia, riga, riga + 1, 1);
}

void CancellaRigaModello(rEditorModello& e, GrigliaModello g, int riga)
{
    StringGrid& griglia = e.griglia(g);
    if (!RigaValida(griglia, riga))
        return;
    if (RigheFisse(g)) {
        SvuotaRiga(griglia, riga, 2, 25);
        return;
    }
    const int ultima = griglia.rowCount() - 1;
    // Here the order is top down, since each row takes the one below it. Afterwards the last row
    // still holds its old content, also copied one row up, so it is cleared.
    for (int r = riga; r < ultima; ++r)
        CopiaRiga(griglia, r + 1, r, 1);
    SvuotaRiga(griglia, ultima, 1, griglia.colCount() - 1);
}

QString FileAppuntiModello(GrigliaModello g)
{
    // The schema has its own file because its rows have fewer columns. The three field grids share
    // one, so a row copied in one of them can be pasted into another.
    return FileTmp(g == GrigliaSchema ? QStringLiteral("AppModPdpSch.tmp") : QStringLiteral("AppModPdp.tmp"));
}

bool CopiaRigaModello(rEditorModello& e, GrigliaModello g, int riga, bool aggiungi, bool taglia)
{
    StringGrid& griglia = e.griglia(g);
    if (!RigaValida(griglia, riga))
        return false;
    QString linea;
    // Blank cells are written too, as empty fields, so that each value keeps its column when the
    // line is read back.
    for (int c = 1; c < griglia.colCount(); ++c)
        linea += FormaCampo(griglia.cell(c, riga));
    const QString file = FileAppuntiModello(g);
    const bool scritto = aggiungi ? appendTextLine(file, linea) : writeTextFile(file, {linea});
    // The row is removed only once the line is on file; a failed write leaves the grid as it was.
    if (scritto && taglia)
        CancellaRigaModello(e, g, riga);
    return scritto;
}

void IncollaRigaModello(rEditorModello& e, GrigliaModello g, int riga)
{
    StringGrid& griglia = e.griglia(g);
    int r = riga;
    for (const QString& linea : readTextLines(FileAppuntiModello(g))) {
        if (linea.trimmed().isEmpty())
            continue;
        // Lines left over when the grid ends are dropped.
        if (!RigaValida(griglia, r))
            break;
        QString valori = linea;
        int primaColonna = 1;
        if (RigheFisse(g)) {
            EstraiCampo(valori); // the caption stays the row's own
            primaColonna = 2;
        } else if (!RigaVuota(griglia, r)) {
            // Duplicating pushes the filled row down, and the copy left at `r` is then
            // overwritten, which amounts to an insertion. On the last row nothing can move, so its
            // content is replaced.
            DuplicaRigaModello(e, g, r);
        }
        for (int c = primaColonna; c < griglia.colCount(); ++c)
            griglia.setCell(c, r, EstraiCampo(valori));
        ++r;
    }
}

bool CarattereRigaModello(StringGrid& griglia, int colonna, int riga)
{
    if (!RigaValida(griglia, riga))
        return false;
    const int base = colonna <= 9 ? 5 : 14; // face, style, size, colour of the part
    bool errore = false;
    FontScelto f;
    const QString faccia = griglia.cell(base, riga).trimmed();
    if (!faccia.isEmpty()) {
        f.Nome = faccia;
        // Values are clamped while still 64 bits wide, so a huge number in a cell cannot wrap when
        // narrowed to int.
        f.Stile = int(std::clamp<int64_t>(LeggiCellaIntero(griglia.cell(base + 1, riga), errore), 0, 15));
        f.Punti = int(std::clamp<int64_t>(LeggiCellaIntero(griglia.cell(base + 2, riga), errore), 6, 72));
        f.Colore = int(std::clamp<int64_t>(LeggiCellaIntero(griglia.cell(base + 3, riga), errore), 0, 0x1000000));
    }
    if (!dialogs().chooseFont(f))
        return false;
    griglia.setCell(base, riga, f.Nome);
    griglia.setCell(base + 1, riga, CellaIntero(f.Stile));
    griglia.setCell(base + 2, riga, CellaIntero(f.Punti));
    griglia.setCell(base + 3, riga, CellaIntero(std::clamp(f.Colore, 0, 0x1000000)));
    return true;
}

bool AllineaRigaModello(StringGrid& griglia, int colonna, int riga, const std::function<bool(int&)>& scegli)
{
    if (!RigaValida(griglia, riga) || !scegli)
        return false;
    const int c = colonna <= 9 ? 9 : 18;
    bool errore = false;
    int codice = int(std::clamp<int64_t>(LeggiCellaIntero(griglia.cell(c, riga), errore), 0, 3));
    // The picker receives the current code and changes it through the reference; when it returns
    // false the cell is left alone.
    if (!scegli(codice))
        return false;
    griglia.setCell(c, riga, CellaIntero(codice));
    return true;
}

void AttivaRigaModello(StringGrid& griglia, int riga, bool attiva)
{
    if (RigaValida(griglia, riga))
        griglia.setCell(ColonnaDisattiva, riga, attiva ? QString() : BoolS(true));
}

void CellaLasciataModello(rEditorModello& e, GrigliaModello g, int colonna, int riga, bool invio)
{
    StringGrid& griglia = e.griglia(g);
    if (!RigaValida(griglia, riga) || colonna < 1 || colonna >= griglia.colCount())
        return;
    QString t = griglia.cell(colonna, riga);
    // On row 1 the cell above is a heading, so "+" is treated there as ordinary text. A value
    // taken from above still goes through the formatting below.
    if (t == QStringLiteral("+") && riga >= 2)
        t = griglia.cell(colonna, riga - 1);
    else
        t = PulisciControllo(t).trimmed();
    bool numerico = false;
    bool flag = false;
    if (g == GrigliaSchema) {
        numerico = colonna >= 3 && colonna <= 6;
    } else {
        // The gaps are deliberate: 5 and 14 hold font names, and 10 is a flag. Columns in neither
        // list keep the cleaned text.
        numerico = (colonna >= 2 && colonna <= 4) || (colonna >= 6 && colonna <= 9) || (colonna >= 11 && colonna <= 13)
            || (colonna >= 15 && colonna <= 22);
        flag = colonna == 10 || colonna == 23;
    }
    if (numerico)
        t = RiformattaCampo(t, true, FormatoCelleVoci);
    else if (flag)
        t = NormalizzaSiNo(t);
    griglia.setCell(colonna, riga, t);
    // A vertical line has the same X at both ends and a horizontal one the same Y, so the second
    // end follows the first. The value copied is the one already reformatted.
    if (g == GrigliaSchema && invio) {
        const QString nota = griglia.cell(1, riga).toUpper();
        if (colonna == 3 && nota.contains(QStringLiteral("VERTICALE")))
            griglia.setCell(5, riga, t);
        else if (colonna == 4 && nota.contains(QStringLiteral("ORIZZONTALE")))
            griglia.setCell(6, riga, t);
    }
}

} // namespace bralvo
