// The template editor's content without its window (see
// template_editor_model.h).
#include "documents/template_editor_model.h"

#include "documents/item_cells.h"

#include "foundation/number_format.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bralvo {

// Carries a print template between rModelloStampa and the text grids of rEditorModello, and finds
// the element under a point. ModelloInEditor puts element n in row n, below a heading row, from
// array slot n - 1; EditorInModello reads the same cells back, so the column orders of the two
// must change together. Loading and saving pass through the global ModelloStampa. ElementoAlPunto
// searches a model, not the grids, and answers with a grid and a row. The two griglia forms share
// one choice of grid, the writable one casting away a const it added itself.
StringGrid& rEditorModello::griglia(GrigliaModello g)
{
    return const_cast<StringGrid&>(std::as_const(*this).griglia(g));
}

const StringGrid& rEditorModello::griglia(GrigliaModello g) const
{
    // A value without a case of its own falls to the header grid.
    switch (g) {
    case GrigliaDettaglio:
        return Dettaglio;
    case GrigliaCostanti:
        return Costanti;
    case GrigliaSchema:
        return Schema;
    default:
        return Testata;
    }
}

namespace {

void IntestazioniCampi(StringGrid& g, bool dettaglio)
{
    // Only the heading differs: in all three field grids these two columns hold y1 and y2.
    const QString y = dettaglio ? QStringLiteral("S") : QStringLiteral("Y");
    const QString titoli[] = {
        QStringLiteral("N."),          QStringLiteral("Campo"),     QStringLiteral("L1"),
        QStringLiteral("X1"),          y + u'1',                    QStringLiteral("Carattere-1"),
        QStringLiteral("Stile-1"),     QStringLiteral("Dim-1"),     QStringLiteral("Colore-1"),
        QStringLiteral("Allinea-1"),   QStringLiteral("Disattiva"), QStringLiteral("L2"),
        QStringLiteral("X2"),          y + u'2',                    QStringLiteral("Carattere-2"),
        QStringLiteral("Stile-2"),     QStringLiteral("Dim-2"),     QStringLiteral("Colore-2"),
        QStringLiteral("Allinea-2"),   QStringLiteral("H cb"),      QStringLiteral("X cb"),
        QStringLiteral("Y cb"),        QStringLiteral("S cb"),      QStringLiteral("Dis cb"),
        QStringLiteral("Prefisso"),    QStringLiteral("Suffisso"),
    };
    // The array has 26 titles, so the column count must not grow beyond that without a new title
    // here, and a new cell in CampoInRiga and RigaInCampo.
    for (int c = 0; c < ColonneGrigliaCampiModello; ++c)
        g.setCell(c, 0, DFT(titoli[c]));
}

// Writes the 24 values of a field into columns 2 to 25, Lung1 first and Suffisso last. Columns 0
// and 1, the number and the name, are the caller's. The order must stay that of RigaInCampo, which
// reads by fixed column number.
void CampoInRiga(StringGrid& g, int r, const RecParDoc2& f)
{
    const QString celle[] = {
        CellaReale(f.Lung1),  CellaReale(f.x1),     CellaReale(f.y1),      f.Cart1,
        CellaIntero(f.Styl1t), CellaIntero(f.Size1), CellaIntero(f.Colr1),  CellaIntero(f.Alln1),
        BoolS(f.DisParamOk),  CellaReale(f.Lung2),  CellaReale(f.x2),      CellaReale(f.y2),
        f.Cart2,              CellaIntero(f.Styl2t), CellaIntero(f.Size2),  CellaIntero(f.Colr2),
        CellaIntero(f.Alln2), CellaReale(f.hCodBar), CellaReale(f.xCodBar), CellaReale(f.yCodBar),
        CellaReale(f.sCodBar), BoolS(f.DisCodBarOk), f.Prefisso,            f.Suffisso,
    };
    for (int k = 0; k < 24; ++k)
        g.setCell(2 + k, r, celle[k]);
}

// The inverse of CampoInRiga. One error flag is passed through every numeric cell and is not reset
// here, so the caller can use it over all the grids and report once.
void RigaInCampo(const StringGrid& g, int r, RecParDoc2& f, bool& errore)
{
    auto reale = [&](int c) { return LeggiCellaReale(g.cell(c, r), errore); };
    auto intero = [&](int c) { return LeggiCellaIntero(g.cell(c, r), errore); };
    f.Lung1 = reale(2);
    f.x1 = reale(3);
    f.y1 = reale(4);
    f.Cart1 = g.cell(5, r).trimmed();
    f.Styl1t = intero(6);
    f.Size1 = intero(7);
    f.Colr1 = intero(8);
    f.Alln1 = intero(9);
    f.DisParamOk = EVero(g.cell(10, r));
    f.Lung2 = reale(11);
    f.x2 = reale(12);
    f.y2 = reale(13);
    f.Cart2 = g.cell(14, r).trimmed();
    f.Styl2t = intero(15);
    f.Size2 = intero(16);
    f.Colr2 = intero(17);
    f.Alln2 = intero(18);
    f.hCodBar = reale(19);
    f.xCodBar = reale(20);
    f.yCodBar = reale(21);
    f.sCodBar = reale(22);
    f.DisCodBarOk = EVero(g.cell(23, r));
    f.Prefisso = g.cell(24, r).trimmed();
    f.Suffisso = g.cell(25, r).trimmed();
}

// Marks the groups of constants by their number: 100 shows as "100", 101 to 110 as "*101" to
// "*110", and from 111 on as "**111".
QString NumeroCostante(int n)
{
    if (n > 110)
        return QStringLiteral("**") + QString::number(n);
    if (n > 100)
        return QStringLiteral("*") + QString::number(n);
    return QString::number(n);
}

} // namespace

void ModelloInEditor(const rModelloStampa& m, rEditorModello& e)
{
    // The whole model is kept, not only what the grids show: EditorInModello starts from this
    // copy, so values without a cell survive the round trip.
    e.Valori = m;
    IntestazioniCampi(e.Testata, false);
    IntestazioniCampi(e.Dettaglio, true);
    IntestazioniCampi(e.Costanti, false);
    for (int n = 1; n <= NumeroCampiTestata; ++n) {
        e.Testata.setCell(0, n, QString::number(n));
        e.Testata.setCell(1, n, NomeCampoTestata(n));
        CampoInRiga(e.Testata, n, m.CampiTestata[size_t(n - 1)]);
    }
    for (int n = 1; n <= NumeroCampiDettaglio; ++n) {
        e.Dettaglio.setCell(0, n, QString::number(n));
        e.Dettaglio.setCell(1, n, NomeColonnaDettaglio(n));
        CampoInRiga(e.Dettaglio, n, m.CampiDettaglio[size_t(n - 1)]);
    }
    for (int n = 1; n <= NumeroCampiCostanti; ++n) {
        e.Costanti.setCell(0, n, NumeroCostante(n));
        e.Costanti.setCell(1, n, m.TestiCostanti[size_t(n - 1)]);
        CampoInRiga(e.Costanti, n, m.CampiCostanti[size_t(n - 1)]);
    }
    const char* schema[] = {"N.", "Note", "Disegno", "X1", "Y1", "X2", "Y2", "Col.Linee", "Spessore", "Col.Sfondo."};
    for (int c = 0; c < ColonneGrigliaSchema; ++c)
        e.Schema.setCell(c, 0, DFT(QString::fromLatin1(schema[c])));
    for (int n = 1; n <= NumeroFigure; ++n) {
        const FiguraSchema& f = m.FigureSchema[size_t(n - 1)];
        // Ten cells in the order of the headings above; EditorInModello reads them back by the
        // same column numbers.
        const QString celle[] = {QString::number(n),      m.NoteFigure[size_t(n - 1)], NomeFigura(f.Tipo),
                                 CellaReale(f.X1),        CellaReale(f.Y1),            CellaReale(f.X2),
                                 CellaReale(f.Y2),        CellaIntero(f.ColoreLinee),  CellaIntero(f.Spessore),
                                 CellaIntero(f.ColoreSfondo)};
        for (int c = 0; c < ColonneGrigliaSchema; ++c)
            e.Schema.setCell(c, n, celle[c]);
    }
}

bool EditorInModello(const rEditorModello& e, rModelloStampa& m)
{
    // The work is done on a copy, because the target's reserved values must be read before it is
    // overwritten.
    rModelloStampa r = e.Valori;
    // The reserved values are the model's own, whatever the controls hold.
    r.Riservato10 = m.Riservato10;
    r.Riservato11 = m.Riservato11;
    r.Riservato12 = m.Riservato12;
    r.Riservato36 = m.Riservato36;
    bool errore = false;
    for (int n = 1; n <= NumeroCampiTestata; ++n)
        RigaInCampo(e.Testata, n, r.CampiTestata[size_t(n - 1)], errore);
    for (int n = 1; n <= NumeroCampiDettaglio; ++n)
        RigaInCampo(e.Dettaglio, n, r.CampiDettaglio[size_t(n - 1)], errore);
    for (int n = 1; n <= NumeroCampiCostanti; ++n) {
        // The text of a constant is kept with its outer spaces, unlike the font names, prefixes
        // and suffixes, which are trimmed.
        r.TestiCostanti[size_t(n - 1)] = e.Costanti.cell(1, n);
        RigaInCampo(e.Costanti, n, r.CampiCostanti[size_t(n - 1)], errore);
    }
    for (int n = 1; n <= NumeroFigure; ++n) {
        const StringGrid& g = e.Schema;
        FiguraSchema& f = r.FigureSchema[size_t(n - 1)];
        r.NoteFigure[size_t(n - 1)] = g.cell(1, n);
        // The figure is the number its name starts with.
        const QString disegno = g.cell(2, n).trimmed();
        // Only the first character counts, so figure types must stay below 10. An empty cell, or
        // one that does not start with a digit, gives type 0, which is not drawn.
        f.Tipo = !disegno.isEmpty() && disegno[0].isDigit() ? disegno[0].digitValue() : 0;
        f.X1 = LeggiCellaReale(g.cell(3, n), errore);
        f.Y1 = LeggiCellaReale(g.cell(4, n), errore);
        f.X2 = LeggiCellaReale(g.cell(5, n), errore);
        f.Y2 = LeggiCellaReale(g.cell(6, n), errore);
        f.ColoreLinee = LeggiCellaIntero(g.cell(7, n), errore);
        f.Spessore = LeggiCellaIntero(g.cell(8, n), errore);
        f.ColoreSfondo = LeggiCellaIntero(g.cell(9, n), errore);
    }
    // The model is replaced even when a numeric cell failed; the result only tells the caller
    // about it.
    m = r;
    return !errore;
}

void CaricaModelloInEditor(const QString& file, rEditorModello& editor)
{
    // The read leaves its result in the global model, so opening a file in the editor also changes
    // the template the program prints with.
    LetturaModelloStampa(file);
    ModelloInEditor(ModelloStampa, editor);
}

bool SalvaModelloDaEditor(const rEditorModello& editor, const QString& file)
{
    // The global model must be filled first, since the save takes no model and writes that one.
    // The result is the save's alone: a numeric error is passed to ErroreDatiNumerici and is not
    // part of it.
    ErroreDatiNumerici(!EditorInModello(editor, ModelloStampa));
    return SalvaModelloStampa(file);
}

// ---- The element under a point ----

namespace {

// The two limits may come in either order, and both belong to the range.
bool Dentro(double v, double da, double a) { return v >= std::min(da, a) && v <= std::max(da, a); }

// Part 1, part 2 or the barcode of an active field; `y` replaces the
// parts' own Y values for detail columns.
bool CampoColpito(const RecParDoc2& f, double x, double y, const double* yDettaglio)
{
    if (!CampoAttivo(f))
        return false;
    // Detail columns are tested at the height of a detail row, so the y values of their own cells
    // are ignored.
    const double y1 = yDettaglio ? *yDettaglio : f.y1;
    const double y2 = yDettaglio ? *yDettaglio : f.y2;
    auto parte = [&](double px, double py, double lung, int64_t size) {
        // The text is centred on its y, so the band reaches a fifth of the font size either way:
        // size 10 answers from 2 mm above to 2 mm below.
        return x >= px && x <= px + lung && y >= py - double(size) / 5 && y <= py + double(size) / 5;
    };
    return parte(f.x1, y1, f.Lung1, f.Size1) || parte(f.x2, y2, f.Lung2, f.Size2)
        || (x >= f.xCodBar && x <= f.xCodBar + 30 && y >= f.yCodBar && y <= f.yCodBar + f.hCodBar);
}

bool FiguraColpita(const FiguraSchema& f, double x, double y)
{
    if (f.Tipo <= 0)
        return false;
    const double sx = std::min(f.X1, f.X2), dx = std::max(f.X1, f.X2);
    const double su = std::min(f.Y1, f.Y2), giu = std::max(f.Y1, f.Y2);
    // The margin of 1 mm makes thin shapes reachable: a horizontal line has no height of its own
    // but answers over a band of 2 mm.
    const bool nelBordo = Dentro(x, sx - 1, dx + 1) && Dentro(y, su - 1, giu + 1);
    // A line answers anywhere in the box around its two ends, so a slanting one is also found away
    // from its stroke.
    if (f.Tipo == 2 || !nelBordo)
        return nelBordo;
    // Other figures: within 1 mm of an edge, not deep inside.
    return std::abs(x - sx) <= 1 || std::abs(x - dx) <= 1 || std::abs(y - su) <= 1 || std::abs(y - giu) <= 1;
}

} // namespace

rElementoModello ElementoAlPunto(const rModelloStampa& m, double x, double y)
{
    // Coordinates are millimetres in the template's own measure; a point at or before its origin
    // finds nothing.
    if (x <= 0 || y <= 0)
        return {};
    // The order of the four searches is the priority where elements overlap: fields and constants
    // come before figures, and within a grid the lowest number wins. A text that touches its frame
    // is therefore found before the frame.
    for (int n = 1; n <= NumeroCampiTestata; ++n)
        if (CampoColpito(m.CampiTestata[size_t(n - 1)], x, y, nullptr))
            return {GrigliaTestata, n};
    // The middle of the first detail row, the only one that answers: a start of 100 and a step of
    // 6 give 103.
    const double yDettaglio = double(m.YInizioDettaglio) + double(m.PassoDettaglio) / 2;
    for (int n = 1; n <= NumeroCampiDettaglio; ++n)
        if (CampoColpito(m.CampiDettaglio[size_t(n - 1)], x, y, &yDettaglio))
            return {GrigliaDettaglio, n};
    for (int n = 1; n <= NumeroCampiCostanti; ++n)
        if (CampoColpito(m.CampiCostanti[size_t(n - 1)], x, y, nullptr))
            return {GrigliaCostanti, n};
    for (int n = 1; n <= NumeroFigure; ++n)
        if (FiguraColpita(m.FigureSchema[size_t(n - 1)], x, y))
            return {GrigliaSchema, n};
    return {};
}

} // namespace bralvo
