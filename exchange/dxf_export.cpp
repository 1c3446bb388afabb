// The DXF export of a cutting plan (see dxf_export.h).
#include "exchange/dxf_export.h"

#include "cutting/plan_queries.h"

#include "foundation/file_system.h"
#include "foundation/folders.h"
#include "foundation/messages.h"
#include "foundation/number_core.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/text_file.h"
#include "foundation/text_utils.h"
#include "foundation/translation.h"
#include "foundation/working_mode.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace bralvo {

// Turns a cutting plan into a DXF file: the plan's rectangles, cuts and labels become line and
// text entities, which are then written out as pairs of code and value lines. EsportaDxf takes one
// plan along that path, from the options through CostruttoreDxf and RigheDxf to the disk. The
// outcome of each plan gathers in the shared ConteggioDxf, so a run calls AzzeraConteggioDxf
// first, EsportaDxf for each plan and ConcludiEsportazioneDxf last to report. Plan lengths are
// integers and are divided by ScalaLunghezze only when they become coordinates.
rConteggioDxf ConteggioDxf;

namespace {

// The colours of the grain marks, which hatch along the grain.
int64_t coloreVenaturaOrizzontale() { return PaletteColori[14]; }
int64_t coloreVenaturaVerticale() { return PaletteColori[15]; }

// A failed conversion gives 0, so the hatch step and the shrunken text height clamp the result to
// a positive range afterwards.
int64_t pari(double v)
{
    int64_t r = 0;
    return RealeInInt64Pari(v, r) ? r : 0;
}

struct rLivelli {
    QString pannello, pezzi, resti, assi, bordi, scritte;
};

// The values are given by position and must follow the field order of rLivelli. Without separate
// layers everything goes on "0", the layer every DXF drawing has.
rLivelli livelli(bool differenti)
{
    if (!differenti) {
        const QString zero = QStringLiteral("0");
        return {zero, zero, zero, zero, zero, zero};
    }
    return {ParoleArticolo.SingolareTradotto, DFT(QStringLiteral("Pezzi")), DFT(QStringLiteral("Resti e Scarti")),
            DFT(QStringLiteral("Assi Tagli")), DFT(QStringLiteral("Bordi Tagli")), DFT(QStringLiteral("Scritte"))};
}

// Builds the entities of one plan, every coordinate kept inside the stock
// rectangle.
class CostruttoreDxf {
public:
    // The lists and the panel are held by reference and must outlive the builder, while the
    // options are copied. m_scala has to be set in the initializer list, because u() divides by it
    // throughout the body.
    CostruttoreDxf(const rListePiano& liste, const rNodoPiano& pannello, const rOpzioniDxf& opzioni)
        : m_liste(liste)
        , m_p(pannello)
        , m_o(opzioni)
        , m_livelli(livelli(opzioni.Livelli))
        , m_scala(double(std::max<int64_t>(ScalaLunghezze, 1)))
    {
        const rParametriProgramma& par = Parametri;
        m_x0 = u(m_p.X);
        m_y0 = u(m_p.Y);
        m_w = u(m_p.LargNetta);
        m_h = u(m_p.AltzNetta);
        m_sx = par.MargineSxPannelli;
        m_dx = par.MargineDxPannelli;
        m_sotto = par.MargineSottoPannelli;
        m_sopra = par.MargineSopraPannelli;
        // The trim margins lie outside the net rectangle, so the stock extends beyond it on each
        // side. With scale 10, X 100, net width 25000 and margins of 100 and 50, x runs from 0 to
        // 2515.
        m_xmin = u(m_p.X - m_sx);
        m_ymin = u(m_p.Y - m_sotto);
        m_xmax = u(m_p.X + m_p.LargNetta + m_dx);
        m_ymax = u(m_p.Y + m_p.AltzNetta + m_sopra);
        m_kerf = u(par.Spessore);
        // The hatch step is a hundredth of the stock width, kept from 3 to 300: a width of 2515
        // gives 25.
        m_passo = double(std::clamp<int64_t>(pari((m_xmax - m_xmin) / 100.0), 3, 300));
        m_altezza = AltezzaTestoDxf(m_p.LargNetta, m_o.VariazioneCaratteri);
    }

    // The order of the blocks is the order of the entities in the file. The result is moved out at
    // the end, so a builder serves for one call only.
    std::vector<rEntitaDxf> costruisci()
    {
        if (m_o.Pannello) {
            rettangolo(m_xmin, m_ymin, m_xmax, m_ymax, m_livelli.pannello, -1);
        } else if (m_o.AngoloAssi) {
            // Without the full outline, only the bottom and left edges are drawn, meeting in the
            // lower left corner.
            linea(m_xmin, m_ymin, m_xmax, m_ymin, m_livelli.pannello);
            linea(m_xmin, m_ymax, m_xmin, m_ymin, m_livelli.pannello);
        }
        if (m_o.Pezzi)
            for (const rNodoPiano& r : m_liste.ListaProdotti) {
                if (r.Piano != m_p.Piano)
                    continue;
                // Pieces with a code up to 10 stay plain outlines. Above that, the two grain
                // colours choose lines along the grain and any other code gets a diagonal hatch.
                int tratteggio = -1;
                if (m_o.Tratteggio && r.Codice > 10)
                    tratteggio = r.Codice == coloreVenaturaOrizzontale() ? 3
                               : r.Codice == coloreVenaturaVerticale()   ? 4
                                                                         : 2;
                rettangolo(u(r.X), u(r.Y), u(r.X + r.LargNetta), u(r.Y + r.AltzNetta), m_livelli.pezzi, tratteggio);
            }
        if (m_o.Resti) {
            // These are the net edges of the panel, without the right and upper margins.
            const int64_t fineX = m_p.X + m_p.LargNetta, fineY = m_p.Y + m_p.AltzNetta;
            for (const rNodoPiano& r : m_liste.ListaRimanenti)
                if (r.Piano == m_p.Piano)
                    rettangolo(u(r.X), u(r.Y), u(std::min(r.X + r.LargNetta, fineX)), u(r.Y + r.AltzNetta),
                               m_livelli.resti, m_o.Tratteggio ? 0 : -1);
            for (const rNodoPiano& r : m_liste.ListaSfridi) {
                if (r.Piano != m_p.Piano)
                    continue;
                // The gross size decides and the net size is drawn; a scrap whose gross size
                // reaches the net edge is ended exactly there. With X 1000, Larg 504 and LargNetta
                // 500, the width is 500 if fineX is 1600 but 503 if it is 1503.
                const int64_t w = r.X + r.Larg < fineX ? r.LargNetta : fineX - r.X;
                const int64_t h = r.Y + r.Altz < fineY ? r.AltzNetta : fineY - r.Y;
                rettangolo(u(r.X), u(r.Y), u(r.X + w), u(r.Y + h), m_livelli.resti, m_o.Tratteggio ? 1 : -1);
            }
        }
        if (m_o.TagliAsse) {
            // Half a kerf outwards puts the line in the middle of the blade's path, as the trim
            // removes material outside the net rectangle.
            if (m_sx > 0 || m_dx > 0 || m_sotto > 0 || m_sopra > 0)
                rifilature(m_kerf / 2, 0, m_livelli.assi);
            tagli(true);
        }
        if (m_o.TagliBordi) {
            // In ModoBarre only the left and right margins decide whether trims are drawn.
            const bool margini = ModoBarre ? (m_sx != 0 || m_dx != 0)
                                           : (m_sx != 0 || m_dx != 0 || m_sotto != 0 || m_sopra != 0);
            if (margini) {
                // Two passes draw the two sides of each trim cut: the outer one a full kerf away,
                // the inner one on the net edge. With kerf 4 and the net left edge at 10, the
                // lines stand at 6 and 10. Shortening the outer lines by the same kerf makes the
                // second cuts end on the net rectangle.
                rifilature(m_kerf, m_kerf, m_livelli.bordi);
                rifilature(0, 0, m_livelli.bordi);
            }
            tagli(false);
        }
        if (m_o.Riferimenti || m_o.Misure)
            for (const rNodoPiano& r : m_liste.ListaProdotti)
                if (r.Piano == m_p.Piano)
                    testoPezzo(r);
        return std::move(m_entita);
    }

private:
    double u(int64_t lunghezza) const { return double(lunghezza) / m_scala; }
    // A coordinate beyond the stock is moved to its edge, so a line wholly outside is not dropped
    // but ends up on the border.
    double limitaX(double x) const { return std::clamp(x, m_xmin, m_xmax); }
    double limitaY(double y) const { return std::clamp(y, m_ymin, m_ymax); }

    // Every line, hatching included, is stored through here, which is what keeps it inside the
    // stock. Text does not pass here and limits its own position.
    void linea(double x1, double y1, double x2, double y2, const QString& livello)
    {
        rEntitaDxf e;
        e.livello = livello;
        e.x1 = limitaX(x1);
        e.y1 = limitaY(y1);
        e.x2 = limitaX(x2);
        e.y2 = limitaY(y2);
        m_entita.push_back(e);
    }

    // The outline of a rectangle, hatched with a kind 0 to 4 (-1: none).
    void rettangolo(double ax, double ay, double bx, double by, const QString& livello, int tratteggio)
    {
        // The corners may come in any order, so a negative size draws the same rectangle.
        const double x1 = std::min(ax, bx), x2 = std::max(ax, bx);
        const double y1 = std::min(ay, by), y2 = std::max(ay, by);
        // A rectangle without width or height becomes one line instead of four overlapping ones.
        // Exact comparison works because equal integers divided by the same scale give equal
        // doubles.
        if (x1 == x2 || y1 == y2) {
            linea(x1, y1, x2, y2, livello);
            return;
        }
        linea(x1, y1, x2, y1, livello);
        linea(x2, y1, x2, y2, livello);
        linea(x2, y2, x1, y2, livello);
        linea(x1, y2, x1, y1, livello);
        if (tratteggio >= 0)
            for (const rEntitaDxf& e : TratteggioDxf(tratteggio, x1, y1, x2, y2, m_passo, livello))
                linea(e.x1, e.y1, e.x2, e.y2, livello);
    }

    // The trim cuts with the offset b and the shortening a.
    void rifilature(double b, double a, const QString& livello)
    {
        const double sinistra = m_x0 - b, destra = m_x0 + m_w + b;
        const double sotto = m_y0 - b, sopra = m_y0 + m_h + b;
        // The cuts made first run across the whole stock and the others only between them.
        // Priority 1 puts the horizontal trims first, any other value the vertical ones.
        if (Parametri.PrioritaTaglio == 1) {
            if (m_sotto > 0)
                linea(m_xmin, sotto, m_xmax, sotto, livello);
            if (m_sopra > 0)
                linea(m_xmin, sopra, m_xmax, sopra, livello);
            if (m_sx > 0)
                linea(sinistra, sotto + a, sinistra, sopra - a, livello);
            if (m_dx > 0)
                linea(destra, sotto + a, destra, sopra - a, livello);
        } else {
            if (m_sx > 0)
                linea(sinistra, m_ymin, sinistra, m_ymax, livello);
            if (m_dx > 0)
                linea(destra, m_ymin, destra, m_ymax, livello);
            if (m_sotto > 0)
                linea(sinistra + a, sotto, destra - a, sotto, livello);
            if (m_sopra > 0)
                linea(sinistra + a, sopra, destra - a, sopra, livello);
        }
    }

    // The cut lines of the plan: the middle line (axis) or both long sides.
    void tagli(bool asse)
    {
        const QString& livello = asse ? m_livelli.assi : m_livelli.bordi;
        for (const rNodoPiano& t : m_liste.ListaTagli) {
            if (t.Piano != m_p.Piano)
                continue;
            // With a kerf, a cut lacking one net dimension is skipped. With no kerf such cuts are
            // expected to be flat, and they are drawn below as a single line.
            if (m_kerf > 0 && (t.LargNetta == 0 || t.AltzNetta == 0))
                continue;
            const double x1 = std::min(u(t.X), u(t.X + t.LargNetta)), x2 = std::max(u(t.X), u(t.X + t.LargNetta));
            const double y1 = std::min(u(t.Y), u(t.Y + t.AltzNetta)), y2 = std::max(u(t.Y), u(t.Y + t.AltzNetta));
            if (x1 == x2 || y1 == y2) {
                linea(x1, y1, x2, y2, livello);
                continue;
            }
            // A cut runs along its longer side; a square one counts as vertical.
            const bool verticale = y2 - y1 >= x2 - x1;
            // The axis is lengthened by half a kerf at each end, to reach the middle of a crossing
            // cut. A cut from x 0 to 100 and y 50 to 54 with kerf 4 gives a line at y 52 from -2
            // to 102, before the limits of the stock apply.
            const double k = m_kerf / 2;
            if (asse && verticale) {
                linea((x1 + x2) / 2, y1 - k, (x1 + x2) / 2, y2 + k, livello);
            } else if (asse) {
                linea(x1 - k, (y1 + y2) / 2, x2 + k, (y1 + y2) / 2, livello);
            } else if (verticale) {
                linea(x1, y1, x1, y2, livello);
                linea(x2, y1, x2, y2, livello);
            } else {
                linea(x1, y1, x2, y1, livello);
                linea(x1, y2, x2, y2, livello);
            }
        }
    }

    void testoPezzo(const rNodoPiano& r)
    {
        QString testo;
        if (m_o.Riferimenti) {
            // The printed code drops the sign of idRiga, while the note and the reference are
            // looked up with the sign kept.
            if (MostraCodici)
                testo = Int64Testo(ValoreAssoluto(r.idRiga));
            if (MostraNote)
                testo = UnisciConSpazio(testo, NotaProdotto(m_liste.ListaDescrPezzi, r.idRiga));
            if (MostraRiferimenti)
                testo = UnisciCon(testo, QStringLiteral("-"), RiferimentoBreve(m_liste.ListaDescrPezzi, r.idRiga));
        }
        if (m_o.Misure)
            testo = UnisciCon(testo, QStringLiteral("-"), TestoDimensioni(r.AltzNetta, r.LargNetta));
        if (testo.isEmpty())
            return;
        const double x1 = std::min(u(r.X), u(r.X + r.LargNetta)), x2 = std::max(u(r.X), u(r.X + r.LargNetta));
        const double y2 = std::max(u(r.Y), u(r.Y + r.AltzNetta));
        const double larghezza = x2 - x1;
        int64_t altezza = m_altezza;
        // Each character is reckoned as wide as the text is high. Twenty characters at height 10
        // need 200, so in a piece 100 wide the height falls to 5; it never goes below 1, even if
        // the text then still overflows.
        if (double(testo.size()) * double(altezza) > larghezza)
            altezza = std::clamp<int64_t>(pari(larghezza / double(testo.size())), 1, 100);
        rEntitaDxf e;
        e.tipo = rEntitaDxf::Tipo::Testo;
        e.livello = m_livelli.scritte;
        // The text starts one height in from the left edge and two heights below the top, y
        // growing upwards.
        e.x1 = limitaX(x1 + double(altezza));
        e.y1 = limitaY(y2 - 2.0 * double(altezza));
        e.altezza = altezza;
        e.testo = testo;
        m_entita.push_back(e);
    }

    const rListePiano& m_liste;
    const rNodoPiano& m_p;
    const rOpzioniDxf m_o;
    const rLivelli m_livelli;
    const double m_scala;
    double m_x0 = 0, m_y0 = 0, m_w = 0, m_h = 0;
    int64_t m_sx = 0, m_dx = 0, m_sotto = 0, m_sopra = 0;
    double m_xmin = 0, m_ymin = 0, m_xmax = 0, m_ymax = 0;
    double m_kerf = 0, m_passo = 3;
    int64_t m_altezza = 1;
    std::vector<rEntitaDxf> m_entita;
};

} // namespace

rOpzioniDxf OpzioniDxfParametri()
{
    const rParametriProgramma& p = Parametri;
    rOpzioniDxf o;
    o.Pannello = p.DxfPannello;
    o.AngoloAssi = p.DxfAngoloAssi;
    o.Pezzi = p.DxfPezzi;
    o.Resti = p.DxfResti;
    o.TagliAsse = p.DxfTagliAsse;
    o.TagliBordi = p.DxfTagliBordi;
    o.Riferimenti = p.DxfRiferimenti;
    o.Misure = p.DxfMisure;
    o.Livelli = p.DxfLivelli;
    o.Tratteggio = p.DxfTratteggio;
    o.VariazioneCaratteri = p.DxfVariazioneCaratteri;
    return o;
}

QString NumeroDxf(double valore)
{
    // The decimal sign is a point whatever the locale. "12.500000" is trimmed to "12.5" and
    // "12.000000" to "12".
    QString t = QString::number(valore, 'f', 6);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    // A tiny negative value such as -0.0000001 rounds to "-0.000000", which trimming reduces to
    // "-0".
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    return t;
}

int64_t AltezzaTestoDxf(int64_t larghezzaNettaPannello, int64_t variazione)
{
    // A negative variation is a fixed height, so -8 gives 8. Zero keeps the height worked out from
    // the panel width, and a positive value is a percentage of it.
    if (variazione < 0)
        return -variazione;
    const int64_t scala = std::max<int64_t>(ScalaLunghezze, 1);
    // The division is between integers: a net width of 28000 at scale 10 gives 28000 / 1500 = 18,
    // and a variation of 150 then makes it 27. The percentage comes after the limits, so the
    // result may exceed 100.
    int64_t h = std::clamp<int64_t>(larghezzaNettaPannello / (150 * scala), 1, 100);
    if (variazione > 0)
        h = pari(double(h) * double(variazione) / 100.0);
    return h;
}

// Kinds 0 and 2 are diagonals in opposite directions and kind 1 draws both, crossing them; 3 is
// horizontal and 4 vertical. The lines are returned unclipped to the stock, which the caller sees
// to.
std::vector<rEntitaDxf> TratteggioDxf(int tipo, double x1, double y1, double x2, double y2, double passo,
                                      const QString& livello)
{
    std::vector<rEntitaDxf> linee;
    const double w = x2 - x1, t = y2 - y1;
    // Rectangles under 3 on a side are too small to hatch. A step not above zero must stop here,
    // or the loops below would never end.
    if (w < 3 || t < 3 || passo <= 0)
        return linee;
    auto linea = [&](double ax, double ay, double bx, double by) {
        rEntitaDxf e;
        e.livello = livello;
        e.x1 = ax;
        e.y1 = ay;
        e.x2 = bx;
        e.y2 = by;
        linee.push_back(e);
    };
    if (tipo == 0 || tipo == 1)
        for (double u = passo; u < w + t; u += passo)
            linea(u <= w ? x1 + u : x2 - 1, u <= w ? y1 : y1 + u - w, x1 + (u <= t ? 0 : u - t),
                  u <= t ? y1 + u : y2);
    // `u` runs along the bottom edge and then up the left side, each line rising at 45 degrees
    // until it meets the right or top edge. In a 10 x 6 rectangle at the origin with step 4, the
    // lines are (6,0)-(10,4), (2,0)-(8,6) and (0,2)-(4,6).
    if (tipo == 1 || tipo == 2)
        for (double u = passo; u < w + t; u += passo)
            linea(u <= w ? x2 - u : x1, u <= w ? y1 : y1 + u - w, u <= t ? x2 : x2 - u + t, u <= t ? y1 + u : y2);
    // Lines fall on multiples of the step counted from the drawing's origin, not from the
    // rectangle, so the hatching of neighbouring pieces lines up. With y1 10 and step 4 the first
    // is at 12.
    if (tipo == 3)
        for (double y = (std::trunc(y1 / passo) + 1) * passo; y < y2; y += passo)
            if (y > y1)
                linea(x1, y, x2, y);
    if (tipo == 4)
        for (double x = (std::trunc(x1 / passo) + 1) * passo; x < x2; x += passo)
            if (x > x1)
                linea(x, y1, x, y2);
    return linee;
}

std::vector<rEntitaDxf> EntitaPianoDxf(const rListePiano& liste, const rNodoPiano& utilizzato,
                                       const rOpzioniDxf& opzioni)
{
    return CostruttoreDxf(liste, utilizzato, opzioni).costruisci();
}

// Codes and values must strictly alternate, one per line, or a reader loses its place. Only the
// entities section is written, so layers exist just by being named on the entities.
QStringList RigheDxf(const std::vector<rEntitaDxf>& entita)
{
    QStringList r{QStringLiteral("0"), QStringLiteral("SECTION"), QStringLiteral("2"), QStringLiteral("ENTITIES")};
    for (const rEntitaDxf& e : entita) {
        if (e.tipo == rEntitaDxf::Tipo::Linea) {
            r << QStringLiteral("0") << QStringLiteral("LINE") << QStringLiteral("8") << e.livello
              << QStringLiteral("10") << NumeroDxf(e.x1) << QStringLiteral("20") << NumeroDxf(e.y1)
              << QStringLiteral("30") << QStringLiteral("0") << QStringLiteral("11") << NumeroDxf(e.x2)
              << QStringLiteral("21") << NumeroDxf(e.y2) << QStringLiteral("31") << QStringLiteral("0");
        } else {
            r << QStringLiteral("0") << QStringLiteral("TEXT") << QStringLiteral("8") << e.livello
              << QStringLiteral("10") << NumeroDxf(e.x1) << QStringLiteral("20") << NumeroDxf(e.y1)
              << QStringLiteral("30") << QStringLiteral("0") << QStringLiteral("40") << QString::number(e.altezza)
              << QStringLiteral("1") << e.testo;
        }
    }
    r << QStringLiteral("0") << QStringLiteral("ENDSEC") << QStringLiteral("0") << QStringLiteral("EOF");
    return r;
}

QString NomeFileDxf(const rListePiano& liste, const rNodoPiano& utilizzato, const QString& titolo)
{
    QString t = titolo;
    // A slash would otherwise be taken as a folder separator in the path.
    t.replace(u'/', u'-');
    // The thousands separator is a matter of display: with the blank one a
    // file name would read "2 500x1 250", with the point one the digits would
    // run together only because the point is not allowed. The name takes the
    // plain digits whatever the setting.
    const int separatore = SeparatoreMigliaia;
    SeparatoreMigliaia = 2;
    const QString misure = TestoDimensioni(utilizzato.AltzNetta, utilizzato.LargNetta);
    // The setting is global, so it is put back right after the one call that needs it changed.
    SeparatoreMigliaia = separatore;
    return SoloAmmessi(NomeDaId(liste.TabellaNomi, utilizzato.idMat) + u'_' + misure + u'_' + t);
}

void AzzeraConteggioDxf() { ConteggioDxf = rConteggioDxf(); }

bool EsportaDxf(const QString& titolo, const rNodoPiano& utilizzato)
{
    // This changes the shared parameters themselves, so the new value remains after the export.
    if (Parametri.DimensioneCaratteri < 3)
        Parametri.DimensioneCaratteri = 6;
    const QString cartella = EspandiPercorso(Cartelle.Dxf);
    // The folder is created only when it is missing and refuseProtectedFile does not object. A
    // failure is recorded rather than shown, which spares the user a message for each plan.
    if (!folderExists(cartella) && (refuseProtectedFile(cartella) || !QDir().mkpath(cartella))) {
        ConteggioDxf.CartellaMancante = true;
        return false;
    }
    const QString nome = NomeFileDxf(ListePiano, utilizzato, titolo) + QStringLiteral(".dxf");
    const QStringList righe = RigheDxf(EntitaPianoDxf(ListePiano, utilizzato, OpzioniDxfParametri()));
    if (!writeTextFile(UnisciPercorso(Cartelle.Dxf, nome), righe)) {
        ConteggioDxf.NonScritti << nome;
        return false;
    }
    ++ConteggioDxf.Scritti;
    ConteggioDxf.UltimoNome = nome;
    return true;
}

// One file is named alone; for several, the last name comes first and the count follows, as in
// "x.dxf ...   sono stati creati 3 file DXF".
QString MessaggioFineDxf(const rConteggioDxf& c)
{
    if (c.Scritti == 1)
        return DFT(QStringLiteral("Creato il file DXF ")) + c.UltimoNome;
    if (c.Scritti == 0)
        return DFT(QStringLiteral("Nessun file DXF creato"));
    return c.UltimoNome + DFT(QStringLiteral(" ...   sono stati creati ")) + QString::number(c.Scritti)
         + DFT(QStringLiteral(" file DXF"));
}

// A missing folder takes precedence over the list of unwritten files, so at most one error
// appears. The summary follows in every case, even when nothing was created.
void ConcludiEsportazioneDxf()
{
    if (ConteggioDxf.CartellaMancante)
        MostraErroreTesto(QStringLiteral("Nella creazione della directory: "), EspandiPercorso(Cartelle.Dxf));
    else if (!ConteggioDxf.NonScritti.isEmpty())
        MostraErroreTesto(QStringLiteral("Impossibile salvare il file: "), ConteggioDxf.NonScritti.join(QStringLiteral(", ")));
    MostraMessaggio(MessaggioFineDxf(ConteggioDxf));
}

} // namespace bralvo
