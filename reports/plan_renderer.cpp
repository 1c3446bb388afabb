// The plan renderer (see plan_renderer.h).
#include "reports/plan_renderer.h"

#include "reports/plan_primitives.h"

#include "cutting/plan_queries.h"
#include "cutting/reference_codes.h"

#include "foundation/links_registry.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <algorithm>
#include <exception>

namespace bralvo {

// Draws one cutting plan as layered rectangles, texts and marks on a preview bitmap or a paper
// page. StampaPianoTaglio exchanges the axes of the lists, hands the record to Disegna and
// exchanges them back. Disegna first settles how much of the stock item is shown, then margins and
// scale, and after that paints from back to front, so each later layer covers the earlier ones.
// The helpers that place texts and break marks turn the upward second axis into downward drawing
// coordinates with g_H, so g_H must be set before they are called. Texts start at a chosen size
// and shrink until they fit.
double MillimetroX = 1.0;
double MillimetroY = 1.0;
std::function<void(const QString&, const rNodoPiano&, int64_t)> ContinuaPaginaPiano;
BRALVO_ELENCA_SOSTITUIBILE(ContinuaPaginaPiano);

namespace {

// Colours hold blue in the high byte and red in the low one, the reverse of the usual web
// notation.
constexpr int64_t Argento = 0xC0C0C0;
constexpr int64_t Blu = 0xFF0000;
constexpr int64_t Rosso = 0x0000FF;
constexpr int64_t Verde = 0x00FF00;

// The second size (kerf included) of the plan being drawn: the plan's
// second axis runs upward from the stock item's bottom edge at H.
int64_t g_H = 0;

bool Pdf() { return TipoCorrente() == TipoDestinazione::Pdf; }

// Start size of the texts inside pieces.
int64_t DimensioneTesti() { return CarattereMisure() - (Pdf() ? 2 : 0); }

// The cut lines lie on the edges of pieces, remnants and waste and are drawn
// wider than their rectangle: texts keep this far (device units) inside the
// edges, a few pixels on screen and half a millimetre on paper, so no digit
// sits on a line.
int64_t DistanzaDaiTagli()
{
    // With a page of 2100 units for 210 mm, MillimetroX is 10 and the distance is 5 units; on
    // coarse paper targets the floor of 3 takes over.
    return TipoCorrente() == TipoDestinazione::Anteprima ? 3 : std::max<int64_t>(3, Vicino(MillimetroX * 0.5));
}

// Draws the records of the plan's cuts of one kind: inner cuts (shorter
// than the stock both ways) or full-length cuts.
void TagliPiano(const rNodoPiano& piano, bool interni, bool numeriColorati)
{
    for (const rNodoPiano& t : ListePiano.ListaTagli) {
        if (t.Piano != piano.Piano)
            continue;
        // A cut is inner when it is shorter than the net stock both ways; reaching the net size in
        // one direction is enough to make it a full-length cut.
        const bool interno = t.Larg < piano.LargNetta && t.Altz < piano.AltzNetta;
        if (interno != interni)
            continue;
        int64_t colore = 0;
        if (interno)
            colore = numeriColorati ? ColoreCiclico(t.Codice) : Rosso;
        else
            colore = ModoBarre ? Rosso : Verde;
        // The plan's second axis is turned over here: with g_H 1000, a cut at Y 200 and 4 thick
        // covers 796 to 800 on the drawing.
        RettangoloPieno(0, false, t.X, g_H - t.Y - t.AltzNetta, t.X + t.LargNetta, g_H - t.Y, colore);
    }
}

int64_t TipoSegnoColore(int64_t codice)
{
    // The colour itself tells the grain, so the comparison is with the palette's present values;
    // if both entries held the same colour, the horizontal grain would win.
    if (codice == PaletteColori[14])
        return 2; // horizontal grain
    if (codice == PaletteColori[15])
        return 3; // vertical grain
    return 5;
}

// W and H are the gross sizes, netW and netH the net ones. Wd and Nd are the gross and net widths
// really drawn, equal to W and netW unless Ritaglio shortens them.
struct Misure {
    int64_t W = 0, H = 0, netW = 0, netH = 0;
    int64_t Wd = 0, Nd = 0;
};

// Whether a single plan on a long, narrow panel is drawn only as far as
// something was done on it, and how far.
void Ritaglio(const rNodoPiano& p, Misure& m)
{
    // The whole width is the default, so every early return or failed condition leaves the drawing
    // uncropped.
    m.Wd = m.W;
    m.Nd = m.netW;
    // Positive net sizes are required because the ratios below divide by them.
    if (!ModoPannelli || ListePiano.ListaUtilizzati.Conta() != 1 || m.netW <= 0 || m.netH <= 0)
        return;
    const double area = double(m.netW) * double(m.netH);
    // The extent is the farthest of pieces, cuts and waste; remnants are left out, since what lies
    // beyond the last work is what the crop takes away.
    const int64_t estremo = std::max({MassimaEstensioneX(ListePiano.ListaProdotti, p.idMat),
                                      MassimaEstensioneX(ListePiano.ListaTagli, p.idMat),
                                      MassimaEstensioneX(ListePiano.ListaSfridi, p.idMat)});
    const bool pocoMateriale = double(AreaMateriale(ListePiano.ListaDaProdurre, p.idMat)) / area < 0.8;
    const bool pocoEsteso = double(estremo) / double(m.netW) < 0.8;
    const bool stretto = double(m.netH) / double(m.netW) < 0.5;
    if (pocoMateriale && pocoEsteso && stretto) {
        // A tenth of the length stays visible past the last work, but at least H. With W 3000, H
        // 600 and an extent of 1000, the tenth is 300 and is raised to 600, so Wd is 1600; with
        // netW 2990, Nd becomes 1590, keeping the same difference of 10.
        m.Wd = estremo + LimitaInt64(Vicino(double(m.W) * 0.1), m.H, m.W);
        m.Nd = m.Wd - (m.W - m.netW);
    }
}

void Disegna(const QString& didascalia, const rNodoPiano& p, bool anteprima, int64_t larghezzaArea,
             int64_t altezzaArea, const OpzioniDisegno& o, int64_t ripetizioni)
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    // A preview may start without a target, because its bitmap is created further down once the
    // scale is known; paper needs its target now for the page size.
    if (!d && !anteprima)
        return;
    Misure m;
    m.W = p.Larg;
    m.H = p.Altz;
    m.netW = p.LargNetta;
    m.netH = p.AltzNetta;
    g_H = m.H;
    Ritaglio(p, m);

    // Margins and scale.
    const bool foto = DirLavoro.GestioneFoto && o.Foto;
    OffsetX2 = foto ? m.Wd / 10 : 0;
    const int64_t k = anteprima ? 300 : 25;
    // The margin follows the larger side: a 3000 by 600 item gets 10 units on the preview and 120
    // on paper, both in plan units and not yet scaled.
    OffsetX1 = OffsetY = std::max(m.Wd / k, m.H / k);
    const double totaleW = double(2 * OffsetX1 + m.Wd + OffsetX2);
    const double totaleH = double(2 * OffsetY + m.H);

    double A = 0, B = 0, P = 0;
    if (anteprima) {
        A = double(larghezzaArea);
        B = P = double(altezzaArea);
    } else {
        A = double(d->Larghezza());
        P = double(d->Altezza());
        // On paper the page size replaces the area arguments. The height is shared among
        // PianiPerFoglio + 1 plans: with 2, each gets 0.84 / 3, or 0.28 of the page. A single plan
        // takes 0.9 when it stands alone and 0.6 when texts follow.
        const double r = PianiPerFoglio > 0 ? 0.84 / double(PianiPerFoglio + 1) : (SoloPianoTaglio ? 0.9 : 0.6);
        B = P * r;
    }
    // Stops before the divisions below when the plan or the target has no extent.
    if (totaleW <= 0 || totaleH <= 0 || A <= 0 || B <= 0)
        return;
    ScalaX = A / totaleW;
    if (ModoBarre) {
        // A bar is far longer than high, so the two scales are independent: the length fills the
        // width and the height comes to about a fifteenth of it, for instance 100 units on a width
        // of 1500, whatever the bar's real height.
        ScalaY = (totaleW * ScalaX + 1) / (15 * totaleH);
        if (Parametri.FoglioStampa != 2 && PianiPerFoglio > 5)
            ScalaY *= double(10 - PianiPerFoglio) / 10.0 + 0.3;
    } else {
        ScalaY = B / totaleH;
        if (PianiPerFoglio > 2)
            ScalaY *= double(10 - PianiPerFoglio) / 10.0 + 0.24;
        // Panels keep their proportions, so both directions take the smaller scale. The reduction
        // above applies from 3 on, where the factor is 0.7 + 0.24 = 0.94.
        ScalaX = ScalaY = std::min(ScalaX, ScalaY);
    }
    if (A < P) {
        MillimetroX = A / 210;
        MillimetroY = P / 297;
    } else {
        MillimetroX = A / 297;
        MillimetroY = P / 210;
    }

    // Target set-up.
    if (anteprima) {
        // The bitmap can be sized only after the scale is known. When it cannot be created nothing
        // is drawn; otherwise the target is fetched again, since d may still be null.
        if (!CreaBitmapPiano(Vicino(totaleW * ScalaX + 1), Vicino(totaleH * ScalaY + 1)))
            return;
        d = DestinazioneCorrente();
        AltezzaPiano = altezzaArea;
        LimiteDestro = larghezzaArea;
    } else {
        AltezzaPiano = PianiPerFoglio > 0 ? Vicino(P / double(PianiPerFoglio + 1)) : Vicino(P * 0.9);
        LimiteDestro = Vicino(A * 0.96);
        // Centres the drawing on the page. The offset is in plan units, hence the last division:
        // with 2000 units of page and 1500 of drawing at scale 0.5, the 250 left on each side
        // become 500.
        OffsetX1 = Vicino(((A - double(m.Wd + OffsetX2) * ScalaX) / 2) / ScalaX);
    }
    AzzeraCacheFont();
    ImpostaFont(QStringLiteral("Arial"));
    if (anteprima) {
        // The starting size is 8 points whatever the zoom.
        const double zoom = ZoomDisegno, fattore = FattoreTesto;
        ZoomDisegno = FattoreTesto = 1.0;
        ImpostaDimFont(8);
        ZoomDisegno = zoom;
        FattoreTesto = fattore;
    } else {
        ImpostaDimFont(8);
    }
    ImpostaPennello(0xFFFFFF, StilePennello::Vuoto);
    ImpostaColoreFont(0);
    SpessorePenna(1);
    ImpostaPenna(0);

    const int64_t H = m.H;
    // Photo column and stock item.
    if (foto && OffsetX2 > 10)
        DisegnaFoto(NomeDaId(ListePiano.TabellaNomi, p.idMat), H - p.Y - m.netH, H - p.Y);
    // The stock item goes first because everything drawn after it lies on top of it.
    RettangoloPieno(4, false, p.X, H - p.Y - m.netH, p.X + m.Nd, H - p.Y, Argento);
    // The stock item's own text appears only when neither remnants nor pieces will be drawn over
    // it.
    if (!o.Resti && !o.Pezzi && o.Scritte)
        TestiPezzo(p, QStringLiteral("P"), false, m.Nd);
    if (!o.Resti)
        SegnoInterruzione(p, m.Nd);

    if (o.Resti) {
        for (const rNodoPiano& r : ListePiano.ListaRimanenti) {
            if (r.Piano != p.Piano)
                continue;
            // The remnant is cut off at the drawn width: at X 1000 and 1990 wide, with Nd 1590,
            // 590 remain. SegnoInterruzione below then marks it, and does nothing for a remnant
            // still at full width.
            int64_t w = r.LargNetta;
            if (r.X + w > m.Nd)
                w = m.Nd - r.X;
            // A remnant wholly beyond a cropped drawing is not drawn (it
            // would otherwise fold back over the drawing).
            if (w <= 0)
                continue;
            RettangoloPieno(4, false, r.X, H - r.Y - r.AltzNetta, r.X + w, H - r.Y, Argento);
            if (o.Scritte)
                TestiPezzo(r, QStringLiteral("R"), false, w);
            SegnoInterruzione(r, w);
        }
        for (const rNodoPiano& s : ListePiano.ListaSfridi) {
            if (s.Piano != p.Piano)
                continue;
            // Waste that reaches the net edge once its kerf is counted is drawn right up to that
            // edge. With netW 2990, X 2900, Larg 90 and LargNetta 86, the width is 90 and no
            // sliver stays bare at the border.
            const int64_t w = s.X + s.Larg < m.netW ? s.LargNetta : m.netW - s.X;
            const int64_t h = s.Y + s.Altz < m.netH ? s.AltzNetta : m.netH - s.Y;
            RettangoloPieno(7, false, s.X, H - s.Y - h, s.X + w, H - s.Y, Blu);
            if (o.Scritte)
                TestiPezzo(s, QStringLiteral("S"), false, w);
        }
    }

    if (o.Pezzi) {
        const bool estremi45 = ModoBarre && Parametri.GestioneBordatura;
        for (const rNodoPiano& q : ListePiano.ListaProdotti) {
            if (q.Piano != p.Piano)
                continue;
            const int64_t x1 = q.X, y1 = H - q.Y - q.AltzNetta, x2 = q.X + q.LargNetta, y2 = H - q.Y;
            ImpostaPenna(0); // the marks before leave their colour in the pen
            Rettangolo(x1, y1, x2, y2);
            // Codice serves as the fill colour of the piece; values up to 10 leave it with the
            // plain outline drawn just above.
            if (o.Colori && q.Codice > 10)
                RettangoloPieno(int(TipoSegnoColore(q.Codice)), true, x1, y1, x2, y2, q.Codice);
            const QString riferimento = RiferimentoPezzoPosato(&q, ListePiano.ListaDescrPezzi);
            if (estremi45) {
                // The two ends are tested separately, so one piece can carry a triangle on each
                // side.
                const rEstremi45 e = DecodificaTaglio45(riferimento);
                if (e.Sinistra)
                    TriangoloTaglio45(true, x1, y1, x2, y2, q.Codice);
                if (e.Destra)
                    TriangoloTaglio45(false, x1, y1, x2, y2, q.Codice);
            }
            if (o.Scritte)
                TestiPezzo(q, riferimento, true, 0);
        }
    }

    const bool numeri = OrdineTagliAttivo() && NumeriTagliVisibili && o.Tagli;
    const bool numeriColorati = numeri && o.Colori;
    if (o.Tagli) {
        TagliPiano(p, true, numeriColorati);
        // Full-length cuts come second, so their lines stay unbroken where inner cuts meet them.
        TagliPiano(p, false, numeriColorati);
    }
    if (numeri)
        for (const rNodoPiano& t : ListePiano.ListaTagli)
            if (t.Piano == p.Piano)
                NumeroTaglio(t, m.netH, m.Nd);

    if (anteprima) {
        // Only the preview is ended here. A paper page stays open, because the page flow goes on
        // writing on the same sheet.
        if (d)
            d->Termina();
    } else if (ContinuaPaginaPiano) {
        ContinuaPaginaPiano(didascalia, p, ripetizioni);
    }
}

} // namespace

// The two axis exchanges must stay paired, or the lists would be left turned for whoever reads
// them next. Disegna's early returns come back here, and a standard exception is caught before the
// second exchange, so neither skips it.
void StampaPianoTaglio(const QString& didascalia, Nodo piano, bool anteprima, int64_t larghezzaArea,
                       int64_t altezzaArea, bool pdf, const OpzioniDisegno& opzioni, int64_t ripetizioni)
{
    ScambiaAssiListe(ListePiano);
    AnteprimaAttiva = anteprima;
    StampanteAttiva = !pdf;
    if (larghezzaArea >= 30 && altezzaArea >= 10 && ListePiano.ListaDisponibili.Contiene(piano)) {
        // Changes the stored size itself, not a local copy. The PDF texts start 2 below it, so 6
        // gives 4, which is the smallest size the text loops still try.
        if (CarattereMisure() < 3)
            CarattereMisure() = 6;
        try {
            const rNodoPiano record = ListePiano.ListaDisponibili[piano];
            Disegna(didascalia, record, anteprima, larghezzaArea, altezzaArea, opzioni, ripetizioni);
        } catch (const std::exception&) {
            // The preview target has to be ended even when the drawing broke off, since Disegna
            // did not get as far as doing it.
            if (DestinazioneDisegno* d = DestinazioneCorrente(); d && anteprima)
                d->Termina();
            MostraErrore(QStringLiteral("Durante la stampa 1"));
        }
    }
    ScambiaAssiListe(ListePiano);
}

void TestiPezzo(const rNodoPiano& r, const QString& testo, bool pezzo, int64_t larghezza)
{
    const int64_t w = larghezza <= 0 ? r.LargNetta : larghezza;
    // One unit inside the edges. y1 is the larger value here because the axis is turned; the tests
    // below count on CoordRettangolo to leave the corners in ascending order.
    int64_t x1 = r.X + 1, x2 = r.X + w - 1, y1 = g_H - r.Y - 1, y2 = g_H - r.Y - r.AltzNetta + 1;
    QString riferimento = testo;
    QString extra;
    if (pezzo) {
        if (MostraCodici)
            extra = Int64Testo(ValoreAssoluto(r.idRiga));
        if (MostraNote)
            extra = UnisciConSpazio(extra, NotaProdotto(ListePiano.ListaDescrPezzi, r.idRiga));
        // Besides the label, this also empties the reference passed to TestoDimensioniPezzo below.
        if (!MostraRiferimenti)
            riferimento.clear();
    }
    const bool ruotato = pezzo && PezzoRuotato(&r, ListePiano.ListaDescrPezzi);
    // The side measures are tried first, and the texts inside are used when one of the three finds
    // no room. The corners are passed by value and still in plan units, so the conversion below is
    // not applied twice.
    if (pezzo && ModoPannelli && Parametri.MisureSuiLati
        && MisureSuiLatiPezzo(UnisciCon(riferimento, QStringLiteral("-"), extra), ruotato, r.LargNetta,
                              r.AltzNetta, x1, y1, x2, y2))
        return;
    CoordRettangolo(x1, y1, x2, y2);
    // On paper the cut beside a narrow strip is drawn over its edge: the
    // texts keep off it, and a strip without room for them inside that
    // distance shows none.
    if (SuCarta()) {
        const int64_t g = DistanzaDaiTagli();
        x1 += g;
        y1 += g;
        x2 -= g;
        y2 -= g;
        if (x2 <= x1 || y2 <= y1)
            return;
    }
    PennelloBianco();
    const QString etichetta = UnisciCon(extra, QStringLiteral("-"), riferimento);
    const QString misure = pezzo ? TestoDimensioniPezzo(riferimento, ruotato, int(Parametri.MisurePezzi),
                                                         r.AltzNetta, r.LargNetta)
                                 : TestoDimensioni(r.AltzNetta, r.LargNetta);
    const QString suUnaRiga = UnisciCon(extra, QStringLiteral(" - "), misure);
    for (int64_t n = DimensioneTesti(); n >= 4; --n) {
        ImpostaDimFont(n);
        bool posizionato = false;
        if (y2 - y1 >= AltezzaTesto(etichetta) + AltezzaTesto(misure)
            && x2 - x1 >= std::max(LarghezzaTesto(etichetta), LarghezzaTesto(misure))) {
            const int64_t meta = (y1 + y2) / 2;
            bool sopra = false, sotto = false;
            TestoInRettangolo(etichetta, sopra, 0, x1, y1, x2, meta, 2, false);
            TestoInRettangolo(misure, sotto, 0, x1, meta, x2, y2, 0, false);
            posizionato = sopra || sotto;
        } else {
            // Too low or too narrow for two lines, the rectangle gets the sizes on one line, after
            // the code and note if shown; the "P", "R" or "S" is dropped.
            TestoInRettangolo(suUnaRiga, posizionato, 2, x1, y1, x2, y2, 1, false);
        }
        if (posizionato)
            return;
    }
}

bool MisureSuiLatiPezzo(const QString& etichetta, bool ruotato, int64_t larghezzaNetta, int64_t altezzaNetta,
                        int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (x1 == x2 || y1 == y2)
        return false;
    const int modo = int(Parametri.MisurePezzi);
    const QString testoW = TestoMisuraNetta(etichetta, true, ruotato, modo, larghezzaNetta);
    const QString testoH = TestoMisuraNetta(etichetta, false, ruotato, modo, altezzaNetta);
    CoordRettangolo(x1, y1, x2, y2);
    const int64_t g = DistanzaDaiTagli();
    const int64_t left = x1 + g, top = y1 + g, right = x2 - g, bottom = y2 - g;
    if (right <= left || bottom <= top)
        return false;
    bool fattoW = false, fattoH = false, fattoL = false;
    // A text once placed is not tried again, so the three can end up in different sizes; the loop
    // goes on only for those still missing.
    for (int64_t n = DimensioneTesti(); n >= 4 && !(fattoW && fattoH && fattoL); --n) {
        ImpostaDimFont(n);
        const int64_t tw = AltezzaTesto(testoW), th = AltezzaTesto(testoH), tl = AltezzaTesto(etichetta);
        const int64_t meta = (top + bottom) / 2;
        const int64_t xH = right - th;
        int64_t yW = bottom - tw, yL = top + tl;
        // When the label strip would pass the middle, both strips meet there: between 0 and 20
        // with a text height of 12, yL and yW become 10 instead of overlapping.
        if (yL > meta)
            yW = yL = meta;
        struct Striscia {
            int64_t x1, y1, x2, y2;
        };
        Striscia sW, sH, sL;
        // Each corner belongs to one strip. In a wide piece of 100 by 40 with text heights of 10,
        // the right strip takes 90 to 100 over the full height, and the other two stop at 90. In a
        // narrow piece those two keep the full width and the upright text stands between them.
        if (larghezzaNetta < altezzaNetta) {
            sW = {left, yW, right, bottom};
            sH = {xH, yL, right, yW};
            sL = {left, top, right, yL};
        } else {
            sW = {left, yW, xH, bottom};
            sH = {xH, top, right, bottom};
            sL = {left, top, xH, yL};
        }
        if (!fattoW)
            TestoInRettangolo(testoW, fattoW, 0, sW.x1, sW.y1, sW.x2, sW.y2, 1, false);
        if (!fattoH)
            TestoInRettangolo(testoH, fattoH, 1, sH.x1, sH.y1, sH.x2, sH.y2, 1, false);
        if (!fattoL)
            TestoInRettangolo(etichetta, fattoL, 2, sL.x1, sL.y1, sL.x2, sL.y2, 1, false);
    }
    return fattoW && fattoH && fattoL;
}

void NumeroTaglio(const rNodoPiano& t, int64_t altezzaNetta, int64_t larghezzaDisegnata)
{
    const int64_t u = Vicino(double(altezzaNetta) * 0.03);
    const int64_t v = Vicino(double(larghezzaDisegnata) * 0.03);
    int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (t.LargNetta > t.AltzNetta) {
        x1 = t.X + 1;
        x2 = t.X + t.LargNetta - 1;
        // The number's band is centred on the cut and kept within the panel. With a net height of
        // 1000, u is 30, and a cut at Y 400 gives 630 down to 571, around 600; at Y 0 the start is
        // held at 1000.
        y1 = LimitaInt64(altezzaNetta + u - t.Y, 1, altezzaNetta);
        y2 = std::max<int64_t>(1, y1 - 2 * u + 1);
    } else {
        // The same for an upright cut, with the band spread sideways by 3% of the drawn width and
        // starting no further left than 1.
        x1 = std::max<int64_t>(1, t.X - v - 1);
        x2 = LimitaInt64(x1 + 2 * v, 1, larghezzaDisegnata);
        y1 = altezzaNetta - t.Y - 1;
        y2 = y1 - t.AltzNetta + 1;
    }
    CoordRettangolo(x1, y1, x2, y2);
    PennelloBianco();
    const QString testo = QString::number(t.Codice);
    for (int64_t n = CarattereMisure() + (Pdf() ? 3 : 5); n >= 4; --n) {
        ImpostaDimFont(n);
        bool posizionato = false;
        TestoInRettangolo(testo, posizionato, 0, x1, y1, x2, y2, 1, false);
        if (posizionato)
            return;
    }
}

void SegnoInterruzione(const rNodoPiano& r, int64_t lunghezza)
{
    // A record shown at its full width has no break to mark.
    if (lunghezza <= 0 || lunghezza >= r.LargNetta)
        return;
    int64_t left = r.X + 1, right = r.X + lunghezza - 1, top = g_H - r.Y - 1, bottom = g_H - r.Y - r.AltzNetta + 1;
    CoordRettangolo(left, top, right, bottom);
    const int64_t larghezza = right - left;
    const int64_t meta = (top + bottom) / 2;
    int64_t u = 0;
    // Looks for the largest step u that leaves the inner corners of the zigzag within the height.
    // With right at 1400, u goes from 20 down to 7; if none fits, the last one is used.
    for (int64_t i = 7; i <= 20; ++i) {
        u = Vicino(double(right) / double(10 * i));
        if (larghezza < 5 * u)
            u = Vicino(double(larghezza) / double(i));
        if (meta - 2 * u > top && meta + 2 * u < bottom)
            break;
    }
    // The two sides of the break run one u apart: with right 1400 and u 20, D is 1350 and F is
    // 1330.
    const int64_t D = (2 * right - 5 * u) / 2;
    const int64_t F = (2 * right - 7 * u) / 2;
    auto P = [](int64_t x, int64_t y) { return QPoint(int(x), int(y)); };
    Poligono8(StilePennello::Pieno,
              {P(right - 2 * u, top), P(right - u, top), P(D, meta - 2 * u), P(D + u, meta + 2 * u),
               P(right - 4 * u, bottom), P(right - 5 * u, bottom), P(F + u, meta + 2 * u), P(F, meta - 2 * u)},
              0xFFFFFF);
    // Only the two zigzag sides get a red line; the short ends at top and bottom stay open, so the
    // strip reads as a gap in the drawing.
    ImpostaPenna(255);
    Linea(right - 2 * u, top, F, meta - 2 * u);
    Linea(F, meta - 2 * u, F + u, meta + 2 * u);
    Linea(F + u, meta + 2 * u, right - 5 * u, bottom);
    Linea(right - u, top, D, meta - 2 * u);
    Linea(D, meta - 2 * u, D + u, meta + 2 * u);
    Linea(D + u, meta + 2 * u, right - 4 * u, bottom);
}

} // namespace bralvo
