// The label renderer (see label_renderer.h).
#include "documents/label_renderer.h"

#include "documents/label_data.h"
#include "documents/label_parameters.h"

#include "reports/barcodes.h"

#include "cutting/availability.h"
#include "cutting/reference_codes.h"
#include "links/subsystem_links.h"

#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bralvo {

namespace {

// Draws labels on a target, preview or print, from the loaded label set and one row of the label
// data table at a time. Scala fixes the device units per mm, Posizione picks the cell of the sheet
// and its origin, and Etichetta then draws the EAN, the pictures, the constants and the fields.
// The scale, origin, row and copy are kept in the object and used by the drawing methods, so Scala
// must run before anything is drawn and Posizione before Etichetta. Riquadro gives the box that
// barcodes must fit; a code that cannot fit may be replaced by its value as text.
const rParametriEtichette& P() { return ParametriEtichette; }

constexpr int64_t Grigio = 0x808080;
constexpr int64_t Verde = 0x008000;
constexpr int64_t Bianco = 0xFFFFFF;

// Computed fields: 16, 19 and 20 in both modes, 15, 17, 18, 21 and 22 in
// panel mode only.
bool CampoCalcolato(int n)
{
    if (n == 16 || n == 19 || n == 20)
        return true;
    // In bar mode these numbers are plain fields again: field 17 is then column 16 of the table.
    return !ModoBarre && (n == 15 || n == 17 || n == 18 || n == 21 || n == 22);
}

// The subtraction is done in the integer unit of MisuraDaTesto, so `quanto` must be in that unit
// too; a negative one makes the measure larger.
QString Riduci(const QString& misura, int64_t quanto)
{
    return TestoLunghezzaVuota(MisuraDaTesto(misura) - quanto);
}

} // namespace

// Fits the symbol into the box by cutting its height and narrowing its module, never by dropping
// modules. Values are mm from the label origin; `anticipo` is the number of modules printed left
// of the start. No modules or no module width returns the record as it was created.
rPostoCodice PostoCodiceEtichetta(int64_t moduli, int64_t anticipo, double x, double y, double altezza,
                                  double modulo, const rRiquadroEtichetta& r)
{
    rPostoCodice p;
    if (moduli <= 0 || modulo <= 0)
        return p;
    // Top and bottom are clamped to the box. A code wholly above or below it gets a height of 0 or
    // less, which the last test refuses.
    p.Y = std::max(y, r.Alto);
    p.Altezza = std::min(y + altezza, r.Basso) - p.Y;
    // The module that fits from x to the right edge, less the quiet zone;
    // when the symbol would start left of the box, from the box's left edge.
    const double coda = double(moduli + ZonaQuietaEtichette);
    // With x 3, a right edge at 35 and `coda` 128 the room is 32 / 128 = 0.25, so a module of 0.3
    // shrinks to 0.25. With an unbounded box the quotient is infinite and the module stays as
    // asked.
    double m = std::min(modulo, (r.Destra - x) / coda);
    // With x 1, seven leading modules of 0.3 would begin at 1 - 2.1 = -1.1. If the box starts at 0
    // and the module still fits, X moves to 2.1.
    if (x - double(anticipo) * m < r.Sinistra)
        m = std::min(m, (r.Destra - r.Sinistra) / (coda + double(anticipo)));
    p.X = std::max(x, r.Sinistra + double(anticipo) * m);
    p.Modulo = m;
    // The minimum applies to a shrunk module only; a small module that was asked for and fits is
    // drawn. The exact comparison works because std::min hands `modulo` back unchanged. An x
    // beyond the right edge makes m negative and is refused.
    p.Disegna = p.Altezza > 0 && m > 0 && (m == modulo || m >= ModuloMinimoEtichette);
    return p;
}

std::pair<int64_t, int64_t> DimensioneBitmapEtichette(int64_t larghezzaSchermo)
{
    const double larghezza = P().LarghezzaUtilePagina;
    const double altezza = P().AltezzaUtilePagina;
    // A width of 210 mm takes 92 percent of the screen. With a screen of 1000 and a page of 200 by
    // 288, b is 876 and e is 1261.
    const int64_t b = ArrotondaPari(double(larghezzaSchermo) * 0.92 * larghezza / 210);
    int64_t e = 0;
    // A page height up to 1 counts as not given; the height then follows the 297 to 210 ratio of
    // an A4 sheet.
    if (altezza > 1)
        e = larghezza > 0 ? ArrotondaPari(double(b) * altezza / larghezza) : b;
    else
        e = ArrotondaPari(double(b) * 297 / 210);
    if (e == 0)
        e = b;
    // The extra 2 percent leaves room at the edges, and Scala uses 98 percent of the width in
    // turn. The example above gives 894 by 1286.
    return {ArrotondaPari(double(b) * 1.02), ArrotondaPari(double(e) * 1.02)};
}

QString CodiceBordoEtichetta(const QString& riferimento)
{
    bool trovato = false;
    QString codice = CodiceRiferimento(riferimento, &trovato);
    // A reference without a code counts as all four sides, the same digits that "HHLL" gives.
    if (!trovato)
        return QStringLiteral("0123");
    if (codice == QStringLiteral("N") || codice == QStringLiteral("n"))
        return QStringLiteral("Nes");
    // The empty result still goes into the file name, which becomes "Help/Bordo-.jpg".
    if (codice.size() > 4)
        return {};
    // A doubled letter names both sides along that size.
    codice.replace(QStringLiteral("HH"), QStringLiteral("Hh"));
    // Upper and lower case stand for the two sides of one size, so "HLH" becomes "HLh" and keeps
    // both H sides apart.
    codice.replace(QStringLiteral("LL"), QStringLiteral("Ll"));
    codice.replace(QStringLiteral("HLH"), QStringLiteral("HLh"));
    codice.replace(QStringLiteral("LHL"), QStringLiteral("LHl"));
    QString cifre;
    const QString lati = QStringLiteral("LHlh");
    // The digit is the place in "LHlh" and the search respects case: "HLh" gives "013", "LHl"
    // gives "012". The order comes from this list and not from the code, so "HL" and "LH" share
    // the picture "01".
    for (int k = 0; k < lati.size(); ++k)
        if (codice.contains(lati[k]))
            cifre += QString::number(k);
    return cifre;
}

QString FileBordoEtichetta(const QString& riferimento)
{
    QString nome;
    // In bar mode the picture shows the cut ends: both give "Taglio-SxDx.jpg", neither gives
    // "Taglio-.jpg".
    if (ModoBarre) {
        const rEstremi45 e = DecodificaTaglio45(riferimento);
        nome = QStringLiteral("Help/Taglio-") + (e.Sinistra ? QStringLiteral("Sx") : QString())
            + (e.Destra ? QStringLiteral("Dx") : QString()) + QStringLiteral(".jpg");
    } else {
        nome = QStringLiteral("Help/Bordo-") + CodiceBordoEtichetta(riferimento) + QStringLiteral(".jpg");
    }
    return FileOAlternativo(FileAltri(nome), FileProgramma(nome));
}

// Keeps a pointer to the target, which must outlive this object. Whether it is a preview is asked
// once, here.
DisegnoEtichette::DisegnoEtichette(DestinazioneDisegno& destinazione, const rOpzioniEtichette& opzioni)
    : m_d(&destinazione), m_opzioni(opzioni), m_anteprima(destinazione.Tipo() == TipoDestinazione::Anteprima)
{
}

void DisegnoEtichette::Scala()
{
    const rParametriEtichette& p = P();
    if (m_anteprima) {
        // One scale for both axes keeps the proportions of the page: 1000 units across 200 mm give
        // 4.9 per mm. The offset of 3 moves the contents off the bitmap's edge.
        m_scalaX = m_scalaY = DividiReale(double(m_d->Larghezza()) * 0.98, p.LarghezzaUtilePagina);
        m_offset = 3;
        return;
    }
    m_scalaX = DividiReale(double(m_d->Larghezza()), p.LarghezzaUtilePagina);
    // On other targets each axis has its own scale. With one row per page, or no usable height,
    // the vertical scale follows the horizontal one.
    m_scalaY = p.RighePerPagina != 1 && p.AltezzaUtilePagina > 1
        ? DividiReale(double(m_d->Altezza()), p.AltezzaUtilePagina)
        : m_scalaX;
    m_offset = 0;
}

// Rounds once, after adding the origin: with origin 4, scale 4.9 and offset 3, x 10 gives 68.6,
// rounded to 69, then 72. Lato converts a bare length, without origin or offset.
int64_t DisegnoEtichette::X(double x) const { return ArrotondaPari((x + m_origineX) * m_scalaX) + m_offset; }
int64_t DisegnoEtichette::Y(double y) const { return ArrotondaPari((y + m_origineY) * m_scalaY) + m_offset; }
int64_t DisegnoEtichette::Lato(double lunghezza, double scala) const { return ArrotondaPari(lunghezza * scala); }

void DisegnoEtichette::Posizione(int64_t n)
{
    rParametriEtichette& p = ParametriEtichette;
    // This corrects the shared set itself, not a copy, so later readers of the column count see 1
    // as well.
    if (p.NumeroColonne < 1)
        p.NumeroColonne = 1;
    // In 64 bits, with fewer than one row counted as one, so no sheet value
    // typed or read can make the modulus 0.
    const int64_t colonne = p.NumeroColonne;
    const int64_t righe = std::max<int64_t>(1, p.RighePerPagina);
    // Cells count from 1 along the rows. With 3 columns and 8 rows, n from 1 to 24 stays as it is,
    // while 0 and 25 give the first cell; n 5 is the second column of the second row.
    int64_t k = n % (colonne * righe + 1);
    if (k < 1)
        k = 1;
    const int64_t riga = (k - 1) / colonne;
    const int64_t colonna = (k - 1) % colonne;
    m_colonna = colonna;
    m_rigaFoglio = riga;
    // The first column's margin replaces the other one and is not added to it. With the default
    // set, column 1 starts at 4 and column 2 at 70 + 3 = 73; the rows below follow the same rule
    // with their own margins.
    m_origineX = p.SpazioSinistra
        + (colonna > 0 ? double(colonna) * p.LarghezzaEtichetta + p.MargineSinEtichetteSucc : p.MargineSinPrimaEtichetta);
    m_origineY = p.SpazioIniziale
        + (riga > 0 ? double(riga) * p.AltezzaEtichetta + p.MargineSupRigheSucc : p.MargineSupPrimaRiga);
}

// The label's cell cut to the usable page, given relative to the label origin, so left and top are
// often negative. With the default set the first label gets -4 to 66 across and -4 to 33 down; the
// third column ends at 200 - 143 = 57. A size of 0 leaves its sides infinite unless the page
// limits them.
rRiquadroEtichetta DisegnoEtichette::Riquadro() const
{
    const rParametriEtichette& p = P();
    constexpr double infinito = std::numeric_limits<double>::infinity();
    rRiquadroEtichetta r{-infinito, -infinito, infinito, infinito};
    if (p.LarghezzaEtichetta > 0) {
        r.Sinistra = p.SpazioSinistra + double(m_colonna) * p.LarghezzaEtichetta;
        r.Destra = r.Sinistra + p.LarghezzaEtichetta;
    }
    if (p.AltezzaEtichetta > 0) {
        r.Alto = p.SpazioIniziale + double(m_rigaFoglio) * p.AltezzaEtichetta;
        r.Basso = r.Alto + p.AltezzaEtichetta;
    }
    // Nothing is printed off the usable page either.
    if (p.LarghezzaUtilePagina > 0) {
        r.Sinistra = std::max(r.Sinistra, 0.0);
        r.Destra = std::min(r.Destra, p.LarghezzaUtilePagina);
    }
    if (p.AltezzaUtilePagina > 1) {
        r.Alto = std::max(r.Alto, 0.0);
        r.Basso = std::min(r.Basso, p.AltezzaUtilePagina);
    }
    return {r.Sinistra - m_origineX, r.Alto - m_origineY, r.Destra - m_origineX, r.Basso - m_origineY};
}

// Outlines show in the preview in any case, on other targets only when the option asks for it.
bool DisegnoEtichette::Contorni() const { return m_anteprima || m_opzioni.AncheInStampa; }

void DisegnoEtichette::Cornice()
{
    const rParametriEtichette& p = P();
    DestinazioneDisegno& d = *m_d;
    if (m_opzioni.DimensioneUtile && Contorni()) {
        const double altezzaMm = p.AltezzaUtilePagina > 1 ? p.AltezzaUtilePagina
                                                          : double(ArrotondaPari(p.LarghezzaUtilePagina * 297 / 210));
        const int64_t w = Lato(p.LarghezzaUtilePagina, m_scalaX);
        const int64_t h = Lato(altezzaMm, m_scalaY);
        d.Penna(Grigio, 1);
        d.Pennello(Bianco, StilePennello::Vuoto);
        d.Rettangolo(0, 0, w, h);
        if (m_anteprima) {
            d.Penna(0, 1);
            // Six lines, each one unit further out, make a shadow along the bottom and right edges
            // of the page.
            for (int64_t i = 0; i <= 5; ++i) {
                d.Linea(6, h + i, w + i, h + i);
                d.Linea(w + i, 6, w + i, h + i);
            }
        }
    }
    // Allows one more message about a missing picture; Immagine clears this after reporting, so
    // each call of Cornice permits one report.
    m_erroreImmagine = true;
    if (m_opzioni.TaglioEtichette && Contorni()) {
        d.Penna(Verde, 1);
        const int64_t x0 = Lato(p.SpazioSinistra, m_scalaX), y0 = Lato(p.SpazioIniziale, m_scalaY);
        const int64_t w = Lato(p.LarghezzaEtichetta, m_scalaX), h = Lato(p.AltezzaEtichetta, m_scalaY);
        const int64_t colonne = std::max(0, p.NumeroColonne), righe = std::max(0, p.RighePerPagina);
        // Both loops include the last value so that the outer edges are drawn too: 3 columns and 8
        // rows give 4 vertical and 9 horizontal lines.
        for (int64_t g = 0; g <= colonne; ++g)
            d.Linea(x0 + g * w, y0, x0 + g * w, y0 + righe * h);
        for (int64_t g = 0; g <= righe; ++g)
            d.Linea(x0, y0 + g * h, x0 + colonne * w, y0 + g * h);
    }
    // The outlines that Testo draws later use the current pen, so the green one must not stay set.
    d.Penna(0, 1);
}

// Reads from the row that Etichetta has stored, so it is valid only after that. Trimming makes a
// blank cell count as empty.
QString DisegnoEtichette::Cella(int colonna) const
{
    return DatiEtichette.Tabella.cell(colonna, m_riga).trimmed();
}

QString DisegnoEtichette::ValoreCampo(int n) const
{
    // Fields 18 and 22 are joined from other computed fields by calling this method again; they
    // occur in panel mode only, where 17 and 21 are computed too.
    if (CampoCalcolato(n)) {
        switch (n) {
        case 15: return Cella(5) + QStringLiteral(" x ") + Cella(6);
        case 16: return Riduci(Cella(5), CorrezioneLarghezza(Cella(2)));
        case 17: return Riduci(Cella(6), CorrezioneAltezza(Cella(2)));
        case 18: return ValoreCampo(16) + QStringLiteral(" x ") + ValoreCampo(17);
        // The description comes through a hook that may be unset; the field is then empty.
        case 19: return DescrizioneMaterialeTabella ? DescrizioneMaterialeTabella(Cella(3)).trimmed() : QString();
        // The margin is taken off on both sides: a measure of 1000 with a margin of 5 gives 990,
        // in the same unit.
        case 20: return Riduci(Cella(5), 2 * Parametri.MargineLarghezzaPezzi);
        case 21: return Riduci(Cella(6), 2 * Parametri.MargineAltezzaPezzi);
        case 22: return ValoreCampo(20) + QStringLiteral(" x ") + ValoreCampo(21);
        }
    }
    // Field 5 is column 4. When the copies follow it, the label shows which copy it is: the second
    // of 5 prints "2/5".
    if (n == 5 && m_opzioni.CopiePerPezzi && !m_opzioni.SaltaDuplicati)
        return QString::number(m_copia) + QLatin1Char('/') + Cella(4);
    return Cella(n - 1);
}

QString DisegnoEtichette::SostituisciTag(const QString& testo) const
{
    QString t = testo.trimmed();
    auto passo = [&](const QString& tag, const std::function<QString(int64_t)>& valore) {
        // A value put in may itself contain a tag of the same kind, so the limit of 31
        // replacements keeps a field that names itself from looping forever.
        for (int volte = 0; volte < 31; ++volte) {
            int inizio = 0, fine = 0;
            if (!TrovaEtichetta(inizio, fine, tag, t))
                return;
            const int64_t n = ValoreEtichetta(tag, t);
            // A tag without a positive number ends the pass and stays in the text.
            if (n <= 0)
                return;
            t = t.left(inizio) + valore(n).trimmed() + t.mid(fine + 1);
        }
    };
    // This pass runs first, so an AG tag brought in by a field value is still replaced by the next
    // one. The limit of 91 reaches one column past the 90 fields; a higher number removes the tag
    // and puts nothing in.
    passo(QStringLiteral("CP"), [&](int64_t n) { return n <= NumeroCampiEtichetta + 1 ? ValoreCampo(int(n)) : QString(); });
    passo(QStringLiteral("AG"), [&](int64_t n) {
        switch (n) {
        case 1: return QString::number(m_copia);
        case 2: return QString::number(m_copieRiga);
        case 3: return QString::number(DatiEtichette.PezziDistinti);
        case 4: return QString::number(DatiEtichette.PezziTotali);
        default: return QString();
        }
    });
    return t.trimmed();
}

// Barcodes are drawn on the same target and may change its font, so the stored font can no longer
// be relied on and the next text must set it again.
void DisegnoEtichette::DimenticaFont() { m_fontValido = false; }

void DisegnoEtichette::Font(const QString& nome, int64_t colore, int64_t punti, int64_t stile)
{
    rFont f;
    f.Nome = nome;
    f.Colore = std::max<int64_t>(0, colore);
    f.Punti = punti;
    f.Stile = std::clamp<int64_t>(stile, 0, 4);
    // Compared after the clamping, so values that end up the same do not set the font twice.
    if (m_fontValido && f == m_font)
        return;
    m_font = f;
    m_fontValido = true;
    m_d->Font(f);
}

void DisegnoEtichette::Testo(const QString& testo, int allineamento, const RecParEtc2& r, int64_t punti)
{
    // Positions are in mm: a width or a centre line below 1 counts as not set, and the text is
    // left out.
    if (testo.trimmed().isEmpty() || r.Lung1 < 1 || r.y1 < 1)
        return;
    DestinazioneDisegno& d = *m_d;
    Font(r.Cart1, r.Colr1, punti, r.Styl1);
    const int64_t sinistra = X(r.x1);
    const int64_t destra = sinistra + Lato(r.Lung1, m_scalaX);
    const int64_t centro = Y(r.y1);
    int64_t larghezza = d.LarghezzaTesto(testo);
    if (!m_opzioni.TroncaDati && larghezza > destra - sinistra) {
        // Shrink point by point, to half the size at most and never below 5
        // points but for one step.
        const int64_t limite = std::max<int64_t>(5, std::min<int64_t>(ArrotondaPari(double(punti) * 0.5), punti));
        // From 12 points the limit is 6; from 8 it is 5, since half would be 4; from 5 the loop
        // still makes one step, to 4. Text still too wide is drawn at the last size.
        do {
            --punti;
            Font(r.Cart1, r.Colr1, punti, r.Styl1);
            larghezza = d.LarghezzaTesto(testo);
        } while (larghezza > destra - sinistra && punti > limite);
    }
    // Measured after the shrinking, so the smaller text is still centred on y1.
    const int64_t altezza = d.AltezzaTesto(testo);
    const int64_t alto = centro - altezza / 2;
    const int64_t basso = alto + altezza;
    const int64_t spazio = destra - sinistra - larghezza;
    // In a box of 100 units a text of 40 leaves 60: it starts at 2 on the left, at 57 when right
    // aligned (code 1) and at 30 when centred (code 2). Text wider than the box starts at the left
    // edge whatever its code.
    int64_t x = sinistra + std::min<int64_t>(2, std::max<int64_t>(0, spazio));
    if (allineamento == 1 && spazio > 0)
        x = destra - larghezza - std::min<int64_t>(3, spazio);
    else if (allineamento == 2 && spazio > 0)
        x = sinistra + spazio / 2;
    d.Pennello(Bianco, StilePennello::Vuoto);
    d.Testo(x, alto, testo, QRect(int(sinistra), int(alto), int(destra - sinistra), int(basso - alto)));
    if (m_opzioni.SpazioDati && Contorni())
        d.Rettangolo(sinistra, alto, destra, basso);
}

void DisegnoEtichette::Voce(const RecParEtc2& r, const QString& valore)
{
    if (!r.DisParamOk && r.Lung1 >= 1) {
        QString v = valore.trimmed();
        if (!v.isEmpty()) {
            // Added only to a value that is not empty, so a blank field does not print a lone
            // prefix or suffix.
            if (!r.Prefisso.trimmed().isEmpty())
                v = r.Prefisso + QLatin1Char(' ') + v;
            if (!r.Suffisso.trimmed().isEmpty())
                v = v + QLatin1Char(' ') + r.Suffisso;
            // Replaced after the joining, so tags in the prefix and suffix work too.
            v = SostituisciTag(v);
            // Right alignment pushes against the right edge (code 1),
            // centred stays 2, anything else is left.
            const int codice = r.Alln1 == 3 ? 1 : r.Alln1 == 2 ? 2 : 0;
            Testo(v, codice, r, r.Size1);
        }
    }
    // The barcode gets the plain value, without prefix, suffix or replaced tags, and is tried even
    // when the text is switched off.
    Code128(r, valore);
}

void DisegnoEtichette::Code128(const RecParEtc2& r, const QString& valore)
{
    if (r.DisCodBarOk || r.hCodBar <= 0)
        return;
    // The item's own module width counts from just above 0.01; below that the nominal one of the
    // set is used.
    const double modulo = r.sCodBar > 0.01 ? r.sCodBar : P().ModuloNominale;
    if (modulo <= 0)
        return;
    QString v = valore;
    if (P().MaxCaratteriCodice > 0)
        v = v.left(P().MaxCaratteriCodice);
    // A blank value has no modules and draws nothing.
    if (const int64_t moduli = ModuliCode128(v).size(); moduli > 0) {
        const rPostoCodice posto =
            PostoCodiceEtichetta(moduli, 0, r.xCodBar, r.yCodBar, r.hCodBar, modulo, Riquadro());
        if (posto.Disegna) {
            LegameCodiceBarre legame{m_d, [this](double x) { return X(x); }, [this](double y) { return Y(y); }, 0};
            CodificaCode128(legame, v, posto.X, posto.Y, posto.Altezza, posto.Modulo, P().RiduzioneModulo);
        } else if (r.DisParamOk || r.Lung1 < 1 || r.y1 < 1) {
            // The value replaces the barcode only where the item prints no text of its own, under
            // the same conditions that stop Voce and Testo; otherwise it would appear twice. It is
            // the full value, not the one cut to the maximum length.
            TestoAlPostoDelCodice(valore, r, r.xCodBar, r.yCodBar, r.hCodBar);
        }
    }
    m_d->Pennello(Bianco, StilePennello::Vuoto);
    DimenticaFont();
}

void DisegnoEtichette::EAN(const QString& valore)
{
    const rParametriEtichette& p = P();
    if (p.CodiceAltezza <= 0 || p.ModuloNominale <= 0 || !TestoEANValido(valore))
        return;
    // Seven digits are the data of an EAN-8: without its check digit a
    // scanner rejects the symbol, so the label completes it.
    const QString testo = valore.size() == 7 ? valore + CifraControlloEAN(valore) : valore;
    const bool ean13 = PosizioniEAN(testo).size() == 13;
    // The leading digit of an EAN-13 is printed left of the start guard.
    const int64_t anticipo = ean13 && p.StampaCifreCodice ? 7 : 0;
    // The digits are given room on the left only when they are printed on an EAN-13; otherwise the
    // symbol may start right at the box edge.
    const rPostoCodice posto = PostoCodiceEtichetta(ModuliEAN(testo).size(), anticipo, p.CodiceDistSinistra,
                                                    p.CodiceDistSuperiore, p.CodiceAltezza, p.ModuloNominale,
                                                    Riquadro());
    if (posto.Disegna) {
        LegameCodiceBarre legame{m_d, [this](double x) { return X(x); }, [this](double y) { return Y(y); }, 0};
        legame.contornoCifre = m_opzioni.SpazioDati && Contorni();
        CodificaEAN(legame, testo, p.StampaCifreCodice, posto.X, posto.Y, posto.Altezza, posto.Modulo,
                    p.RiduzioneModulo);
    } else {
        // Unlike Code128, no text of an item stands beside this code, so the value is printed in
        // any case, as it was passed in and without an added check digit.
        RecParEtc2 r;
        r.Cart1 = QStringLiteral("Arial");
        r.Size1 = 8;
        TestoAlPostoDelCodice(valore, r, p.CodiceDistSinistra, p.CodiceDistSuperiore, p.CodiceAltezza);
    }
    m_d->Pennello(Bianco, StilePennello::Vuoto);
    DimenticaFont();
}

void DisegnoEtichette::TestoAlPostoDelCodice(const QString& valore, const RecParEtc2& r, double x, double y,
                                             double altezza)
{
    const rRiquadroEtichetta box = Riquadro();
    const double sinistra = std::max(x, box.Sinistra);
    const double alto = std::max(y, box.Alto), basso = std::min(y + altezza, box.Basso);
    // Whole millimetres of width, as every text box of a label has.
    const double larghezza = std::floor(std::min(box.Destra - sinistra, 1000.0));
    // The cap of 1000 above keeps the width finite for an unbounded box, so it can become an int;
    // less than 1 mm, or no height, leaves no place for text.
    if (larghezza < 1 || basso <= alto)
        return;
    RecParEtc2 t = r;
    if (t.Cart1.trimmed().isEmpty())
        t.Cart1 = QStringLiteral("Arial");
    t.Lung1 = int(larghezza);
    t.x1 = sinistra;
    // Testo centres on y1, so the middle of the clamped height is passed.
    t.y1 = (alto + basso) / 2;
    Testo(valore.trimmed(), 0, t, t.Size1 > 0 ? t.Size1 : 8);
}

void DisegnoEtichette::Immagine(int i)
{
    const RecImmagineEtichetta& im = P().ImmaginiEtichetta[size_t(i - 1)];
    if (!im.Inserire)
        return;
    // A photo needs both the photo option and a material in column 3.
    const bool foto = DirLavoro.GestioneFoto && !Cella(3).isEmpty();
    QString nome;
    // For pictures 1 to 3 a later source overrides an earlier one: note, then edge banding, then
    // photo. The fixed name is used only when no source is chosen, so a chosen source that finds
    // nothing leaves the picture out.
    if (i <= 3) {
        if (im.DaFoto && foto)
            nome = ChiamaCollegamento(FileFotoArticolo, Cella(3));
        if (im.DaBordatura && Parametri.GestioneBordatura && !Cella(2).isEmpty())
            nome = FileBordoEtichetta(Cella(2));
        if (im.DaNote && !Cella(DatiEtichette.ColonnaNote).isEmpty())
            nome = Cella(DatiEtichette.ColonnaNote);
        if (!im.DaFoto && !im.DaBordatura && !im.DaNote)
            nome = im.NomeFile;
    } else {
        // Picture 4 works the other way round: the first name found wins, from its data column,
        // then the photo, then the fixed name. Its source flags are not looked at.
        nome = Cella(DatiEtichette.colonnaImmagine4());
        if (nome.isEmpty() && foto)
            nome = ChiamaCollegamento(FileFotoArticolo, Cella(3));
        if (nome.isEmpty())
            nome = im.NomeFile;
    }
    if (nome.trimmed().isEmpty())
        return;
    const QString file = FileArchivio(nome);
    // Failed reads are kept as empty pictures too, so a missing file is not tried again for each
    // label. A file changed on disk is not read again while this object lives.
    auto trovata = m_immagini.find(file);
    if (trovata == m_immagini.end()) {
        QImageReader lettore(file);
        // Applies the orientation stored in the file, so the width and height used below are those
        // of the upright picture.
        lettore.setAutoTransform(true);
        trovata = m_immagini.insert(file, lettore.read());
    }
    // A file that is missing, unreadable or empty is skipped alike: an empty
    // picture has no width to take the automatic bottom from.
    const QImage& figura = *trovata;
    if (figura.isNull() || figura.width() <= 0) {
        if (m_erroreImmagine) {
            m_erroreImmagine = false;
            MostraErrore3(QStringLiteral("File immagine"), QStringLiteral(" \"") + nome + QStringLiteral("\" "),
                          QStringLiteral("non trovato"));
        }
        return;
    }
    // Without a bottom the height follows the picture's ratio: 800 by 600 pixels from X 10 to 50
    // give 600 * 40 / 800 = 30, so with DaY 5 the bottom is 35.
    const int64_t basso = im.AY >= 1
        ? im.AY
        : im.DaY + ArrotondaPari(double(figura.height()) * double(im.AX - im.DaX) / double(figura.width()));
    // The size is the difference of the converted edges, so right and bottom land where X and Y
    // place them.
    m_d->Immagine(figura, X(im.DaX), Y(im.DaY), X(im.AX) - X(im.DaX), Y(double(basso)) - Y(im.DaY));
}

void DisegnoEtichette::Etichetta(int riga, int copia)
{
    const rParametriEtichette& p = P();
    // Row and copy must be set first, since Cella and the tags read them.
    m_riga = riga;
    m_copia = copia;
    if (p.StampaCodiceBarre) {
        // The reference may carry more after a space; only its first word is encoded, so "1234567
        // HL" gives "1234567".
        const QString valore = p.CodiceValoreFisso ? p.ValoreCodiceFisso.trimmed()
                                                   : Cella(2).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        EAN(valore);
        m_d->Pennello(Bianco, StilePennello::Vuoto);
    }
    // Pictures come before constants and fields, so that texts lie on top of them.
    for (int i = 1; i <= NumeroImmaginiEtichetta; ++i)
        Immagine(i);
    // A constant without a width is skipped whole, its barcode included.
    for (int k = 0; k < NumeroCampiEtichetta; ++k)
        if (p.CostantiEtichetta[size_t(k)].Lung1 > 0)
            Voce(p.CostantiEtichetta[size_t(k)], p.TestiCostanti[size_t(k)]);
    // Fields past the 90 of the set are not drawn; the computed ones follow
    // the plain fields, each drawn once.
    const int campi = std::min(DatiEtichette.Tabella.colCount() - 1, NumeroCampiEtichetta);
    for (int n = 1; n <= campi; ++n)
        if (!CampoCalcolato(n))
            Voce(p.CampiEtichetta[size_t(n - 1)], ValoreCampo(n));
    // The test leaves 16, 20 and 19 in bar mode, where the others belong to the plain fields
    // above. These are drawn whatever the number of columns in the table.
    const int calcolati[] = {15, 17, 18, 21, 22, 16, 20, 19};
    for (int n : calcolati)
        if (CampoCalcolato(n))
            Voce(p.CampiEtichetta[size_t(n - 1)], ValoreCampo(n));
}

} // namespace bralvo
