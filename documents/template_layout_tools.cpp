// The template editor's layout tools (see template_layout_tools.h).
#include "documents/template_layout_tools.h"

#include "documents/item_cells.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/translation.h"

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

// Measures how much of the sheet a template fills and changes its layout in bulk: clearing, moving
// or reducing a range, setting fonts, centring, and proposing images and a separator. The
// measuring functions only read a model. The range tool takes the editor's content into a copy of
// the shared `ModelloStampa`, changes the copy, then stores it and refills the editor from it. The
// font, sheet and proposal tools write to the editor alone, so their results reach the model only
// when the editor is next taken into it.
template <class F>
void PerOgniCampo(rModelloStampa& m, F f)
{
    for (auto& c : m.CampiDettaglio)
        f(c);
    for (auto& c : m.CampiTestata)
        f(c);
    for (auto& c : m.CampiCostanti)
        f(c);
}

template <class F>
void PerOgniCampo(const rModelloStampa& m, F f)
{
    // The cast only selects the overload above, so that the list of arrays is kept in one place.
    // The wrapping lambda hands on const references, so `f` cannot change the model.
    PerOgniCampo(const_cast<rModelloStampa&>(m), [&](const RecParDoc2& c) { f(c); });
}

void Aggiungi(rEstensioni& e, double x1, double x2, double y1, double y2)
{
    // A start of 0 or less counts as not set and must not pull the minimum down to the edge. The
    // far end is still compared for the maximum.
    if (x1 > 0)
        e.MinX = std::min(e.MinX, x1);
    e.MaxX = std::max(e.MaxX, x2);
    if (y1 > 0)
        e.MinY = std::min(e.MinY, y1);
    e.MaxY = std::max(e.MaxY, y2);
}

// A figure with a width; a row of no type is no figure, whatever width it
// keeps.
bool Disegnata(const FiguraSchema& f) { return f.Tipo > 0 && f.Spessore > 0; }

QString Numero(double v) { return FormattaNumero(FormatoCelleVoci, false, v); }

// The height of the form: the sheet's, or the A4 ratio of its width.
double AltezzaModulo(const rModelloStampa& m)
{
    // A height of 0 or 1 counts as not given: a width of 210 then yields 297.
    return m.AltezzaFoglio > 1 ? double(m.AltezzaFoglio) : double(m.LarghezzaFoglio) * 297.0 / 210.0;
}

} // namespace

rEstensioni EstensioniSchema(const rModelloStampa& m)
{
    // The minimums start at the sheet's size and the maximums at 0, so that the first element
    // found replaces both. With a 210 wide sheet and a single part at x 20, 50 long, the result is
    // 20 to 70. With nothing to measure the minimum stays above the maximum.
    rEstensioni e{double(m.LarghezzaFoglio), 0, double(m.AltezzaFoglio), 0};
    PerOgniCampo(m, [&](const RecParDoc2& c) {
        // Switched-off fields do not count, nor do parts without a length. Y is passed as both
        // start and end, so the height of the text is not included.
        if (c.DisParamOk)
            return;
        if (c.Lung1 > 0)
            Aggiungi(e, c.x1, c.x1 + c.Lung1, c.y1, c.y1);
        if (c.Lung2 > 0)
            Aggiungi(e, c.x2, c.x2 + c.Lung2, c.y2, c.y2);
    });
    for (const FiguraSchema& f : m.FigureSchema)
        if (Disegnata(f))
            Aggiungi(e, f.X1, f.X2, f.Y1, f.Y2);
    return e;
}

rEstensioni EstensioniFigure(const rModelloStampa& m)
{
    // Each bound has its own flag because one can be missing while the others are found, as when
    // every drawn figure starts at X 0.
    bool minX = false, maxX = false, minY = false, maxY = false;
    rEstensioni e;
    for (const FiguraSchema& f : m.FigureSchema) {
        if (!Disegnata(f))
            continue;
        if (f.X1 > 0) {
            e.MinX = minX ? std::min(e.MinX, f.X1) : f.X1;
            minX = true;
        }
        e.MaxX = maxX ? std::max(e.MaxX, f.X2) : f.X2;
        maxX = true;
        if (f.Y1 > 0) {
            e.MinY = minY ? std::min(e.MinY, f.Y1) : f.Y1;
            minY = true;
        }
        e.MaxY = maxY ? std::max(e.MaxY, f.Y2) : f.Y2;
        maxY = true;
    }
    // Bounds no figure supplied fall back to a margin inside the sheet: for a width of 210, from 3
    // to 204.
    if (!minX)
        e.MinX = 3;
    if (!maxX)
        e.MaxX = double(m.LarghezzaFoglio) - 6;
    if (!minY)
        e.MinY = 3;
    if (!maxY)
        e.MaxY = double(m.AltezzaFoglio) - 6;
    return e;
}

QString TestoEstensioniOrizzontali(const rEstensioni& e)
{
    return DFT(QStringLiteral("Dimensioni Schema: - Orizzontali Min ")) + Numero(e.MinX) + DFT(QStringLiteral("   Max "))
        + Numero(e.MaxX);
}

QString TestoEstensioniVerticali(const rEstensioni& e)
{
    return DFT(QStringLiteral("- Verticali Min ")) + Numero(e.MinY) + DFT(QStringLiteral("   Max ")) + Numero(e.MaxY);
}

QString TestoPosizioneSegue(const rModelloStampa& m)
{
    // Index 13 is row 14 of the header grid, the row `SegueFineDettaglio` works on, because grid
    // rows are counted after the headings.
    const RecParDoc2& s = m.CampiTestata[13];
    return DFT(QStringLiteral("Posizione scritta \"Segue\"")) + QStringLiteral(" x1=") + Numero(s.x1)
        + QStringLiteral("  y1=") + Numero(s.y1);
}

// ---- Range tool ----

rControlliIntervallo ControlliIntervallo(const rIntervallo& r)
{
    rControlliIntervallo c;
    const bool azzera = r.Modo == ModoIntervallo::Azzera;
    const bool riduci = r.Modo == ModoIntervallo::Riduci;
    c.Pulsante = DFT(azzera ? QStringLiteral("Azzera") : riduci ? QStringLiteral("Riduci") : QStringLiteral("Trasla"));
    c.Assi = !azzera;
    // When reducing, this one box holds the percentage for both axes, so ticking Y alone must
    // enable it too. The Y box serves only for moving.
    c.xDi = c.Assi && (r.X || r.Y);
    c.EtichettaX = DFT(riduci ? QStringLiteral("riduci in % di") : QStringLiteral("trasla la X di"));
    c.yDi = r.Modo == ModoIntervallo::Trasla && r.Y;
    c.Abilitato = azzera || r.X || r.Y;
    return c;
}

bool IntervalloValido(const rIntervallo& r)
{
    // Both ends belong to the range, so equal limits are accepted, but an upper limit of 0 or less
    // is refused.
    if (r.xA < r.xDa || r.xA <= 0 || r.yA < r.yDa || r.yA <= 0)
        return false;
    switch (r.Modo) {
    case ModoIntervallo::Azzera:
        return true;
    case ModoIntervallo::Riduci:
        // 100 % or more would make lengths and sizes 0 or negative.
        return r.xDi != 0 && r.xDi < 100;
    default:
        return r.xDi != 0 || r.yDi != 0;
    }
}

bool ApplicaIntervallo(rEditorModello& e, const rIntervallo& r)
{
    if (!IntervalloValido(r)) {
        MostraErrore(QStringLiteral("Valori impostati non corretti"));
        return false;
    }
    // The grids' current content first, so no edit is lost.
    rModelloStampa m = ModelloStampa;
    // Starting from the shared model keeps the reserved values, which the editor does not hold.
    // Until the end only this copy changes.
    EditorInModello(e, m);
    auto dentro = [&](double x, double y) { return x >= r.xDa && x <= r.xA && y >= r.yDa && y <= r.yA; };
    // A reduction of 20 gives 0.8. The factor is used only when reducing.
    const double f = 1.0 - double(r.xDi) / 100.0;
    // Moves or scales one point on the ticked axes; `lung` and `size` go
    // with X when reducing.
    auto punto = [&](double& x, double& y, double* lung, int64_t* size) {
        // Membership is decided once, on the original point, so moving X cannot change whether Y
        // is moved.
        if (!dentro(x, y))
            return;
        // A coordinate of 0 means not set and stays 0; shifting it would give a position to an
        // unused part.
        if (r.X && x != 0) {
            if (r.Modo == ModoIntervallo::Riduci) {
                x *= f;
                if (lung)
                    *lung *= f;
                // Font size shrinks by the square root, more gently than the length. At 20 percent
                // a length of 100 becomes 80, while size 10 becomes 8.94, rounded to 9.
                if (size)
                    *size = ArrotondaPari(double(*size) * std::sqrt(f));
            } else {
                x += r.xDi;
            }
        }
        if (r.Y && y != 0)
            y = r.Modo == ModoIntervallo::Riduci ? y * f : y + r.yDi;
    };
    if (r.Modo == ModoIntervallo::Azzera) {
        // One part inside the range is enough to clear the whole field, its other part included.
        // The axis ticks play no role here.
        PerOgniCampo(m, [&](RecParDoc2& c) {
            if (dentro(c.x1, c.y1) || dentro(c.x2, c.y2))
                c = RecParDoc2();
        });
        for (FiguraSchema& fig : m.FigureSchema)
            if (dentro(fig.X1, fig.Y1) || dentro(fig.X2, fig.Y2))
                fig = FiguraSchema();
    } else {
        PerOgniCampo(m, [&](RecParDoc2& c) {
            // The two parts and the barcode are tested separately, so a field lying across the
            // border of the range has only its inner points changed.
            punto(c.x1, c.y1, &c.Lung1, &c.Size1);
            punto(c.x2, c.y2, &c.Lung2, &c.Size2);
            punto(c.xCodBar, c.yCodBar, nullptr, nullptr);
        });
        for (FiguraSchema& fig : m.FigureSchema) {
            // The ends of a figure are tested separately as well: with one end inside, only that
            // end moves and the figure changes length.
            punto(fig.X1, fig.Y1, nullptr, nullptr);
            punto(fig.X2, fig.Y2, nullptr, nullptr);
        }
        if (r.Modo == ModoIntervallo::Riduci) {
            auto scala = [&](int64_t& v) { v = ArrotondaPari(double(v) * f); };
            // The sheet width, left margin and image X positions shrink only when the range spans
            // the full width; reducing part of the form must not resize the sheet.
            if (r.X && r.xDa <= 1 && r.xA >= m.LarghezzaFoglio) {
                scala(m.LarghezzaFoglio);
                scala(m.SpazioSinistra);
                for (ImmagineModello& im : m.ImmaginiModello) {
                    scala(im.DaX);
                    scala(im.AX);
                }
            }
            if (r.Y && r.yDa <= 1 && r.yA >= AltezzaModulo(m)) {
                // The vertical measures follow the same rule over the full height, taken from the
                // sheet or from the A4 ratio when no height is set.
                for (int64_t* v : {&m.AltezzaFoglio, &m.SpazioIniziale, &m.YInizioDettaglio, &m.YFineDettaglio,
                                   &m.PassoDettaglio})
                    scala(*v);
                for (ImmagineModello& im : m.ImmaginiModello) {
                    scala(im.DaY);
                    scala(im.AY);
                }
            }
        }
    }
    // The grids are refilled from the stored model, so that the editor and the model agree after
    // the operation.
    ModelloStampa = m;
    ModelloInEditor(ModelloStampa, e);
    Messaggio(QStringLiteral("Operazione terminata"));
    return true;
}

// ---- Fonts ----

namespace {

template <class F>
void PerOgniCella(rEditorModello& e, std::initializer_list<int> colonne, F f)
{
    // The schema grid is left out since its columns mean other things. Blank cells are skipped, so
    // parts without a font or size do not gain one.
    for (StringGrid* g : {&e.Testata, &e.Dettaglio, &e.Costanti})
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c : colonne)
                if (!g->cell(c, r).trimmed().isEmpty())
                    g->setCell(c, r, f(g->cell(c, r)));
}

} // namespace

void AssegnaCarattere(rEditorModello& e, const QString& faccia)
{
    if (faccia.trimmed().isEmpty())
        return;
    PerOgniCella(e, {5, 14}, [&](const QString&) { return faccia.trimmed(); });
    Messaggio(QStringLiteral("Operazione (Assegna caratteri) terminata"));
}

void CambiaCaratteri(rEditorModello& e, int percento, bool aumenta)
{
    // The cap at 99 keeps the reducing factor above 0. A percentage of 0 or less ends the call
    // with no change and no message.
    if (!aumenta)
        percento = std::min(percento, 99);
    if (percento <= 0)
        return;
    const double fattore = aumenta ? 1.0 + percento / 100.0 : 1.0 - percento / 100.0;
    PerOgniCella(e, {7, 16}, [&](const QString& t) {
        // A cell that does not parse is put back as it was. Otherwise 10 reduced by 20 percent
        // becomes 8, and 1 stays 1.
        bool errore = false;
        const int64_t dimensione = LeggiCellaIntero(t, errore);
        // A reduced size stays a size.
        return errore ? t : CellaIntero(std::max<int64_t>(1, ArrotondaPari(double(dimensione) * fattore)));
    });
    Messaggio(aumenta ? QStringLiteral("Aumento dei caratteri effettuato")
                      : QStringLiteral("Riduzione dei caratteri effettuata"));
}

// ---- Sheet ----

void CentraSchema(rEditorModello& e, const rEstensioni& s)
{
    rModelloStampa& v = e.Valori;
    // Half the free width becomes the left margin: on a 210 sheet, extents of 10 to 190 give 11 /
    // 2, cut to 5. Content too wide for the sheet gives a negative value, which the clamp turns
    // into 0.
    const double spazio = std::trunc((double(v.LarghezzaFoglio) - s.MaxX - s.MinX + 1) / 2);
    v.SpazioSinistra = std::clamp<int64_t>(int64_t(spazio), 0, std::max<int64_t>(0, v.LarghezzaFoglio));
}

void SegueFineDettaglio(rEditorModello& e)
{
    bool errore = false;
    const double y = LeggiCellaReale(e.Testata.cell(4, 14), errore);
    // The detail area ends 1 below the Y of header row 14, so 250 gives 251. The X of that row is
    // then set 1 to the right of detail row 2.
    e.Valori.YFineDettaglio = ArrotondaPari(y + 1);
    const double x = LeggiCellaReale(e.Dettaglio.cell(3, 2), errore);
    e.Testata.setCell(3, 14, CellaReale(x + 1));
}

bool AltezzaA4(rEditorModello& e)
{
    rModelloStampa& v = e.Valori;
    // Only heights just short of A4 are corrected; 297 itself and other formats are left alone and
    // return false.
    if (v.AltezzaFoglio < 290 || v.AltezzaFoglio > 296)
        return false;
    v.AltezzaFoglio = 297;
    v.SpazioIniziale = 4;
    return true;
}

// ---- Proposals ----

void ProponiImmagine(rEditorModello& e, PropostaImmagine p)
{
    // This copy serves only for measuring with the edits not yet saved; the proposal is written to
    // the editor's values.
    rModelloStampa m = ModelloStampa;
    EditorInModello(e, m);
    const rEstensioni f = EstensioniFigure(m);
    const int64_t meta = ArrotondaPari(f.MinX + (f.MaxX - f.MinX) / 2);
    // The watermark has slot 1 and the other proposals share slot 0, so a right logo replaces a
    // left one.
    ImmagineModello& im = e.Valori.ImmaginiModello[p == PropostaImmagine::Filigrana ? 1 : 0];
    im.Inserire = true;
    switch (p) {
    case PropostaImmagine::LogoSinistra:
    case PropostaImmagine::LogoDestra:
        im.NomeFile = QStringLiteral("Logo1.bmp");
        im.DaX = p == PropostaImmagine::LogoSinistra ? ArrotondaPari(f.MinX) : meta;
        im.AX = p == PropostaImmagine::LogoSinistra ? meta : ArrotondaPari(f.MaxX);
        im.DaY = 1;
        im.AY = 42;
        im.CentraX = true;
        im.CentraY = false;
        break;
    case PropostaImmagine::Filigrana:
        im.NomeFile = QStringLiteral("Logo1-f.bmp");
        im.DaX = ArrotondaPari(f.MinX + 3);
        im.AX = ArrotondaPari(f.MaxX);
        im.DaY = m.YInizioDettaglio + 3;
        im.AY = m.YFineDettaglio + 12;
        im.CentraX = im.CentraY = true;
        break;
    case PropostaImmagine::PaginaIntera: {
        const int64_t w = m.LarghezzaFoglio, h = m.AltezzaFoglio;
        im.DaX = std::clamp<int64_t>(ArrotondaPari(f.MinX), 1, 10);
        // The far edges are kept close to the sheet's: on 210 by 297, X ends between 198 and 209
        // and Y between 285 and 294. The file name already in the slot is kept.
        im.AX = std::clamp<int64_t>(ArrotondaPari(f.MaxX), w - 12, std::max(w - 12, w - 1));
        im.DaY = std::clamp<int64_t>(ArrotondaPari(f.MinY), 1, 6);
        im.AY = std::clamp<int64_t>(ArrotondaPari(f.MaxY), h - 12, std::max(h - 12, h - 3));
        im.CentraX = im.CentraY = false;
        break;
    }
    }
}

void ProponiSeparatore(rEditorModello& e, const rEstensioni& s)
{
    rModelloStampa& v = e.Valori;
    v.SeparatoreColore = 8421504;
    // The line is drawn in by 1 at each end of the extents the caller passes: 10 to 200 gives 11
    // to 199.
    v.SeparatoreX1 = s.MinX + 1;
    v.SeparatoreX2 = s.MaxX - 1;
    v.SeparatoreSpazio = 1.2;
}

} // namespace bralvo
