// The drawing elements of a template page (see template_drawing.h).
#include "documents/template_drawing.h"

#include "documents/document_data.h"

#include "reports/barcodes.h"
#include "reports/print_document.h"

#include "foundation/dates.h"
#include "foundation/file_system.h"
#include "foundation/messages.h"
#include "foundation/number_format.h"
#include "foundation/paths.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bralvo {

// Draws the texts, barcodes, figures and images of the template in ModelloStampa on one current
// target, turning its millimetres into device units. ImpostaDestinazioneDocumento must come first,
// then ImpostaScaleDocumento, because XDocumento and YDocumento read the scales and offset it
// leaves. StampaCampo resolves the tags of a value and hands each part to StampaTestoModello,
// which fits the font to the box and draws. Pen, brush and font go through small helpers, which
// remember the last brush colour and font. Texts, EAN codes and figures repeat themselves half a
// form away for the double print. All of it is shared state, so renderings cannot overlap.
double ScalaXDocumento = 0;
double ScalaYDocumento = 0;
int64_t OffsetDocumento = 0;
int64_t AltezzaModulo = 0;
int64_t RigaDettaglioCorrente = 0;
int64_t PaginaDocumento = 1;
int64_t PagineDocumento = 0;
bool RettangoliDati = false;
bool LineeSpesseAnteprima = false;

namespace {

// Neither pointer is deleted here: the caller keeps the target or the document alive for as long
// as elements are drawn. When both are set the preview wins.
DestinazioneDisegno* g_anteprima = nullptr;
DocumentoStampa* g_documento = nullptr;

// The last font sent through FontDocumento. It is not tied to a target, so on a new target a font
// equal to this one would be skipped until AzzeraFontDocumento is called.
rFont g_font;
bool g_fontNoto = false;
int64_t g_colorePennello = 0xFFFFFF;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int64_t Arrotonda(double v) { return int64_t(std::nearbyint(v)); }

// A sheet width or height of zero gives scale 0, which puts everything at the offset; an infinite
// scale could not be converted to a whole number.
double Dividi(double a, double b) { return b == 0 ? 0 : a / b; }

// With no target set this is false, because the type then counts as preview.
bool SuCartaDocumento() { return TipoDestinazioneDocumento() != TipoDestinazione::Anteprima; }

// Pen rules of every element: width at least 1, 2 wider on a small preview,
// a negative colour black.
void PennaDocumento(int64_t colore, int64_t spessore)
{
    int64_t w = std::max<int64_t>(1, spessore);
    // A width of 0 becomes 1, then 3 on a thick-lined preview. The data outlines switch the
    // thickening off.
    if (LineeSpesseAnteprima && !RettangoliDati && TipoDestinazioneDocumento() == TipoDestinazione::Anteprima)
        w += 2;
    DestinazioneDocumento().Penna(colore < 0 ? 0 : colore, w);
}

// Only the colour is remembered, not the style, so the code that restores a brush names the empty
// style itself.
void PennelloDocumento(int64_t colore, StilePennello stile)
{
    g_colorePennello = colore;
    DestinazioneDocumento().Pennello(colore, stile);
}

void FontDocumento(const QString& nome, int64_t punti, int64_t colore, int64_t stile)
{
    rFont f;
    f.Nome = nome;
    f.Punti = punti;
    f.Colore = colore;
    f.Stile = stile;
    f.StileBit = true;
    // Setting an equal font again is skipped; this holds only while nobody else changes the
    // target's font, hence AzzeraFontDocumento after each barcode.
    if (g_fontNoto && f == g_font)
        return;
    g_font = f;
    g_fontNoto = true;
    DestinazioneDocumento().Font(f);
}

// The barcode encoders get the target itself and map their millimetres through these two
// functions. What they set on the target bypasses the font and brush remembered here, so their
// callers restore the brush and forget the font afterwards.
LegameCodiceBarre Legame()
{
    LegameCodiceBarre l;
    l.destinazione = &DestinazioneDocumento();
    l.X = [](double x) { return XDocumento(x); };
    l.Y = [](double y) { return YDocumento(y); };
    l.correzioneFont = SuCartaDocumento() ? ModelloStampa.CorrezioneCaratteri : 0;
    return l;
}

// The value of a "[TSn]" or "[DTn]" tag.
QString ValoreSegnaposto(const QString& etichetta, int64_t n)
{
    // Only these header values may stand inside a text. The totals cannot: "[TS24]" is replaced by
    // nothing.
    if (etichetta == u"TS")
        return (n >= 1 && n <= 9) || (n >= 13 && n <= 16) ? ValoreTestata(n) : QString();
    return ValoreDettaglio(RigaDettaglioCorrente, n);
}

// Replaces the tags of one kind, at most 31; a tag without a number ends the
// replacement. False when a detail tag stands outside the detail rows.
bool SostituisciTipo(QString& testo, const QString& etichetta)
{
    // The limit also ends a replacement that feeds itself, as when NomeCliente holds "[TS1]" and
    // each pass puts the tag back.
    for (int volte = 0; volte < 31; ++volte) {
        int inizio = 0, fine = 0;
        if (!TrovaEtichetta(inizio, fine, etichetta, testo))
            return true;
        const int64_t n = ValoreEtichetta(etichetta, testo);
        if (n == 0)
            return true;
        if (etichetta == u"DT" && RigaDettaglioCorrente < 1)
            return false;
        // The end position is that of the tag's last character, so the length needs one more.
        testo.replace(inizio, fine - inizio + 1, ValoreSegnaposto(etichetta, n));
    }
    return true;
}

// Maps two opposite corners, at an offset in millimetres, and draws the shape chosen by the type.
// Types 5 and 6 are types 1 and 3 with a filled background; an unknown type draws nothing.
void DisegnaFigura(const FiguraSchema& f, double dx, double dy)
{
    DestinazioneDisegno& d = DestinazioneDocumento();
    PennaDocumento(f.ColoreLinee, f.Spessore);
    const int64_t ax = XDocumento(f.X1 + dx), ay = YDocumento(f.Y1 + dy);
    const int64_t bx = XDocumento(f.X2 + dx), by = YDocumento(f.Y2 + dy);
    const int64_t l = std::min(ax, bx), t = std::min(ay, by);
    int64_t r = std::max(ax, bx), b = std::max(ay, by);
    // Corners are rounded by a quarter of the shorter side: a box of 100 by 40 units gives 10, and
    // 5 on a PDF page after the halving below.
    int64_t diametro = std::min(Arrotonda(double(r - l) / 4), Arrotonda(double(b - t) / 4));
    // PDF pages draw rectangles one unit short on the right and bottom; the
    // wider edges and the smaller corners keep them like the printout.
    if (TipoDestinazioneDocumento() == TipoDestinazione::Pdf && f.Tipo != 2 && f.Tipo != 4) {
        r += 2;
        b += 2;
        diametro /= 2;
    }
    const int64_t pennello = g_colorePennello;
    switch (f.Tipo) {
    case 1: d.Rettangolo(l, t, r, b); break;
    // A line keeps the direction it was drawn in: ordering its corners would
    // turn a rising line into a falling one.
    case 2: d.Linea(ax, ay, bx, by); break;
    case 3: d.RettangoloArrotondato(l, t, r, b, diametro); break;
    case 4: d.Ellisse(l, t, r, b); break;
    case 5:
    case 6:
        PennelloDocumento(f.ColoreSfondo, StilePennello::Pieno);
        if (f.Tipo == 5)
            d.Rettangolo(l, t, r, b);
        else
            d.RettangoloArrotondato(l, t, r, b, diametro);
        // Back to an empty brush, or the outlined figures that follow would be filled and cover
        // what lies under them.
        PennelloDocumento(pennello, StilePennello::Vuoto);
        break;
    default: break;
    }
}

} // namespace

void ImpostaDestinazioneDocumento(DestinazioneDisegno* anteprima, DocumentoStampa* documento)
{
    g_anteprima = anteprima;
    g_documento = documento;
}

DestinazioneDisegno& DestinazioneDocumento()
{
    // The page is asked of the document at every call, so drawing follows when the document moves
    // to another page. Keeping the reference across a page change would defeat this.
    DestinazioneDisegno* d = g_anteprima ? g_anteprima : (g_documento ? g_documento->Pagina() : nullptr);
    if (!d)
        throw std::runtime_error("no page to draw the document on");
    return *d;
}

TipoDestinazione TipoDestinazioneDocumento()
{
    if (g_anteprima)
        return TipoDestinazione::Anteprima;
    // Asking the type without a target does not throw, unlike asking for the target itself.
    return g_documento ? g_documento->Tipo() : TipoDestinazione::Anteprima;
}

void ImpostaScaleDocumento()
{
    const rModelloStampa& m = ModelloStampa;
    DestinazioneDisegno& d = DestinazioneDocumento();
    // A sheet height of 0 or 1 stands for none given, and the height then follows the A4
    // proportion: a width of 210 gives 297, a width of 148 gives 209.
    AltezzaModulo = m.AltezzaFoglio > 1 ? m.AltezzaFoglio : Arrotonda(double(m.LarghezzaFoglio) * 297 / 210);
    if (TipoDestinazioneDocumento() == TipoDestinazione::Anteprima) {
        // Both axes share the scale taken from the width; the bitmap's height is not read. A
        // bitmap 1000 wide and a sheet of 210 give 980 / 210, about 4.67 units per millimetre.
        ScalaXDocumento = ScalaYDocumento = Dividi(double(d.Larghezza()) * 0.98, double(m.LarghezzaFoglio));
        OffsetDocumento = 3;
        return;
    }
    // A PDF page's device units already carry the PDF factor.
    ScalaXDocumento = Dividi(double(d.Larghezza()), double(m.LarghezzaFoglio));
    // Without a sheet height the vertical scale copies the horizontal one, so shapes keep their
    // proportions.
    ScalaYDocumento = m.AltezzaFoglio > 1 ? Dividi(double(d.Altezza()), double(m.AltezzaFoglio)) : ScalaXDocumento;
    OffsetDocumento = 0;
}

int64_t XDocumento(double x)
{
    // Positions only: the left margin and the offset are part of the result. A length must be
    // multiplied by the scale alone, as StampaTestoModello does for the box width.
    return Arrotonda((double(ModelloStampa.SpazioSinistra) + x) * ScalaXDocumento) + OffsetDocumento;
}

int64_t YDocumento(double y)
{
    return Arrotonda((double(ModelloStampa.SpazioIniziale) + y) * ScalaYDocumento) + OffsetDocumento;
}

// Whole millimetres, the half dropped: a form 297 high puts its second copy 148 lower.
int64_t MetaAltezzaModulo() { return AltezzaModulo / 2; }
int64_t MetaLarghezzaModulo() { return ModelloStampa.LarghezzaFoglio / 2; }

void AzzeraFontDocumento() { g_fontNoto = false; }

int64_t FontTestoDocumento(const QString& nome, int64_t dimensione, int64_t colore, int64_t stile)
{
    const int64_t punti = dimensione + (SuCartaDocumento() ? ModelloStampa.CorrezioneCaratteri : 0);
    FontDocumento(nome, punti, colore, stile < 1 || stile > 15 ? 0 : stile);
    return punti;
}

void StampaEANDocumento(const QString& testo, double x, double y, double altezza, double modulo)
{
    const rModelloStampa& m = ModelloStampa;
    const int64_t pennello = g_colorePennello;
    // With both double-print flags set the code is drawn three times: in place, below and to the
    // right, with no copy on the diagonal.
    auto disegna = [&](double dx, double dy) {
        CodificaEAN(Legame(), testo, m.CifreCodiceDettaglio, x + dx, y + dy, altezza, modulo,
                    double(m.RiduzioneModulo));
    };
    disegna(0, 0);
    if (m.StampaDoppiaVerticale)
        disegna(0, double(MetaAltezzaModulo()));
    if (m.StampaDoppiaOrizzontale)
        disegna(double(MetaLarghezzaModulo()), 0);
    PennelloDocumento(pennello, StilePennello::Vuoto);
    AzzeraFontDocumento();
}

// The box starts at x, is `lunghezza` millimetres wide and has y at its middle height. Its height
// is that of the text in the font first asked for.
void StampaTestoModello(const QString& testo, AllineaTesto allineamento, const QString& font, int64_t colore,
                        int64_t dimensione, int64_t stile, double lunghezza, double y, double x)
{
    QString t = testo.trimmed();
    if (RettangoliDati && t.isEmpty())
        t = QStringLiteral("...");
    // A length or a y below 1 leaves the text out, even when the data boxes are shown; x has no
    // such limit.
    if (t.isEmpty() || lunghezza < 1 || y < 1)
        return;
    DestinazioneDisegno& d = DestinazioneDocumento();
    const bool pdf = TipoDestinazioneDocumento() == TipoDestinazione::Pdf;
    if (stile < 1 || stile > 15)
        stile = 0;
    int64_t punti = FontTestoDocumento(font, dimensione, colore, stile);

    const int64_t sinistra = XDocumento(x);
    const int64_t w = Arrotonda(lunghezza * ScalaXDocumento);
    const int64_t destra = sinistra + w;
    const int64_t h = d.AltezzaTesto(t);
    const int64_t alto = YDocumento(y) - h / 2;
    // The PDF engine sets text a little wider than it measures.
    auto misura = [&] {
        const int64_t tw = d.LarghezzaTesto(t);
        return pdf ? Arrotonda(double(tw) * 1.08) : tw;
    };
    int64_t tw = misura();
    if (ModelloStampa.RiduzioneAutomatica && w < tw) {
        // The size drops one at a time and is measured again after each step, down to 3. A text
        // still too wide at 3 is drawn all the same, from the left edge. The size starts from the
        // one corrected for paper, not from the template's.
        do {
            --punti;
            FontDocumento(font, punti, colore, stile);
            tw = misura();
        } while (w < tw && punti > 3);
    }
    // A text made smaller to fit keeps the foot of the box it was measured
    // in, so it stands on the line of its neighbours (a heading shrunk in a
    // narrow column stood higher than the others, its top where theirs is).
    int64_t testa = alto;
    // A box 20 units high whose text shrank to 14 starts its text 6 units lower.
    if (const int64_t ridotta = d.AltezzaTesto(t); ridotta < h)
        testa = alto + (h - ridotta);
    // The gap is 2 units at the left and 3 at the right, or less when the box has less room to
    // spare. With a box of 100 and a text of 99 the right gap is 1, so the text does not cross the
    // left edge.
    int64_t xt = sinistra + std::max<int64_t>(0, std::min<int64_t>(w - tw, 2));
    if (tw < w && allineamento == AllineaTesto::Destra)
        xt = destra - tw - std::min<int64_t>(w - tw, 3);
    else if (tw < w && allineamento == AllineaTesto::Centro)
        xt = sinistra + (w - tw) / 2;
    d.Testo(xt, testa, t, QRect(int(sinistra), int(alto), int(w), int(h)));
    // The outline keeps the height measured before any shrinking, so it shows the box and not the
    // reduced text.
    if (RettangoliDati) {
        PennaDocumento(0, 1);
        d.Rettangolo(sinistra, alto, destra, alto + h);
    }
}

AllineaTesto AllineamentoCampo(int64_t codice, AllineaTesto predefinito)
{
    // The hundreds only ask for the caption (see StampaCampo): 3 and 103 both align right. Codes
    // outside 1 to 3 take the default.
    switch (codice % 100) {
    case 1: return AllineaTesto::Sinistra;
    case 2: return AllineaTesto::Centro;
    case 3: return AllineaTesto::Destra;
    default: return predefinito;
    }
}

void StampaCampo(const RecParDoc2& campo, const QString& valore, const QString& didascalia,
                 AllineaTesto predefinito)
{
    const rModelloStampa& m = ModelloStampa;
    if (CampoAttivo(campo)) {
        // The font is held by reference, so a part must not outlive the field it was built from.
        struct Parte {
            int64_t alln;
            const QString& font;
            int64_t colore, dimensione, stile;
            double lunghezza, y, x;
        };
        const Parte parti[] = {
            {campo.Alln1, campo.Cart1, campo.Colr1, campo.Size1, campo.Styl1t, campo.Lung1, campo.y1, campo.x1},
            {campo.Alln2, campo.Cart2, campo.Colr2, campo.Size2, campo.Styl2t, campo.Lung2, campo.y2, campo.x2},
        };
        for (const Parte& p : parti) {
            QString testo = valore;
            // An alignment code of 100 or more puts the caption before the value. An empty value
            // stays empty, so no caption stands alone on the page.
            if (p.alln >= 100 && !didascalia.isEmpty())
                testo = valore.isEmpty() ? QString() : didascalia + u' ' + valore;
            if (!testo.trimmed().isEmpty()) {
                if (!campo.Prefisso.trimmed().isEmpty())
                    testo = campo.Prefisso + u' ' + testo;
                if (!campo.Suffisso.trimmed().isEmpty())
                    testo = testo + u' ' + campo.Suffisso;
            }
            // Tags are replaced after the joining, so they also work in the caption, the prefix
            // and the suffix. A detail tag outside the detail rows empties the whole text, these
            // pieces included.
            testo = SostituisciSegnaposto(testo);
            const AllineaTesto a = AllineamentoCampo(p.alln, predefinito);
            StampaTestoModello(testo, a, p.font, p.colore, p.dimensione, p.stile, p.lunghezza, p.y, p.x);
            if (m.StampaDoppiaVerticale)
                StampaTestoModello(testo, a, p.font, p.colore, p.dimensione, p.stile, p.lunghezza,
                                   p.y + double(MetaAltezzaModulo()), p.x);
            if (m.StampaDoppiaOrizzontale)
                StampaTestoModello(testo, a, p.font, p.colore, p.dimensione, p.stile, p.lunghezza, p.y,
                                   p.x + double(MetaLarghezzaModulo()));
        }
    }
    // The barcode has its own switch, and a height of zero or less also leaves it out.
    if (campo.DisCodBarOk || campo.hCodBar <= 0)
        return;
    // A field without a module of its own, 0.01 or less, takes the template's.
    const double modulo = campo.sCodBar > 0.01 ? campo.sCodBar : m.ModuloNominale;
    if (modulo <= 0)
        return;
    // The code carries the bare value, without caption, prefix or suffix. It is cut after the tags
    // are replaced, so the limit counts the characters really encoded.
    QString codice = SostituisciSegnaposto(valore);
    if (m.MaxCaratteriCodice > 0)
        codice = codice.left(int(m.MaxCaratteriCodice));
    const int64_t pennello = g_colorePennello;
    PennaDocumento(0, 1);
    CodificaCode128(Legame(), codice, campo.xCodBar, campo.yCodBar, campo.hCodBar, modulo,
                    double(m.RiduzioneModulo));
    PennelloDocumento(pennello, StilePennello::Vuoto);
    AzzeraFontDocumento();
}

// A type without a case gives an empty text, which prints nothing.
QString ValoreTestata(int64_t tipo)
{
    const rDatiDocumento& dd = DatiDocumento;
    QString v;
    switch (tipo) {
    case 1: v = dd.NomeCliente; break;
    case 2: v = dd.IndirizzoCliente; break;
    case 3: v = dd.CittaCliente; break;
    case 4: v = dd.Annotazione1; break;
    case 5: v = dd.Annotazione2; break;
    case 6: v = dd.Annotazione3; break;
    case 7: v = dd.RiferimentoDocumento; break;
    case 8:
        if (dd.DataDocumento != 0)
            v = TestoData(DataOraDaValore(dd.DataDocumento).date());
        break;
    case 9:
        if (dd.DataDocumento > 1000)
            v = QStringLiteral("%1").arg(AnnoOggi, 2, 10, QLatin1Char('0'));
        break;
    case 13: v = QString::number(PaginaDocumento); break;
    case 14: v = QStringLiteral("* * * SEGUE * * *"); break;
    case 15:
    case 16: {
        // The unit goes to one of two fields: "kg", in any case and spacing, fills type 15 and
        // leaves 16 empty, and any other unit does the reverse.
        const bool kg = TogliSpazi(dd.UnitaDocumento).compare(QStringLiteral("KG"), Qt::CaseInsensitive) == 0;
        if (kg == (tipo == 15))
            v = dd.UnitaDocumento;
        break;
    }
    case 21: v = dd.PezziTotali; break;
    case 22: v = dd.TotaleImponibile; break;
    case 23: v = dd.TotaleImposta; break;
    case 24: v = dd.TotalePreventivo; break;
    case 25: v = dd.AliquotaIva; break;
    case 26: v = dd.ScontoPercento; break;
    case 27: v = dd.ImportoSconto; break;
    case 28: v = dd.NettoDaPagare; break;
    case 29: v = dd.CostoBordatura; break;
    case 30: v = dd.CostoTaglioUnitario; break;
    case 31: v = dd.CostoTaglioFisso; break;
    case 32: v = dd.SuperficieDocumento; break;
    case 33: v = dd.PesoDocumento; break;
    case 34: v = dd.VolumeDocumento; break;
    default: break;
    }
    return v.trimmed();
}

QString ValoreDettaglio(int64_t riga, int64_t tipo)
{
    if (riga < 1 || tipo < 1)
        return {};
    // Types count from 1 and grid columns from 0; bar mode has one column less after the fifth
    // type. Type 7 reads column 6, or column 5 in bar mode.
    const int64_t colonna = ModoBarre && tipo > 5 ? tipo - 2 : tipo - 1;
    return StringGrid_DatiDett.cell(int(colonna), int(riga)).trimmed();
}

QString SostituisciSegnaposto(const QString& testo)
{
    QString t = testo;
    // Header tags go first, so a detail tag that arrives inside a header value is replaced as
    // well.
    if (!SostituisciTipo(t, QStringLiteral("TS")) || !SostituisciTipo(t, QStringLiteral("DT")))
        return {};
    return t;
}

QString SostituisciRigheInd(const QString& testo)
{
    if (!testo.contains(QStringLiteral("[RigaInd")))
        return testo;
    QString t = testo;
    for (int i = 1; i <= RigheDatiUtente; ++i) {
        const QString tag = QStringLiteral("[RigaInd%1]").arg(i);
        const qsizetype p = t.indexOf(tag);
        if (p >= 0)
            t.replace(p, tag.size(), DatiUtente[size_t(i - 1)]);
    }
    return t;
}

void DisegnaFigure(double dx, double dy)
{
    const rModelloStampa& m = ModelloStampa;
    for (const FiguraSchema& f : m.FigureSchema) {
        // An unused slot has type 0. A second corner at zero or less, or no thickness, also leaves
        // the figure out.
        if (f.Tipo <= 0 || f.X2 <= 0 || f.Y2 <= 0 || f.Spessore <= 0)
            continue;
        DisegnaFigura(f, dx, dy);
        if (m.StampaDoppiaVerticale)
            DisegnaFigura(f, dx, dy + double(MetaAltezzaModulo()));
        if (m.StampaDoppiaOrizzontale)
            DisegnaFigura(f, dx + double(MetaLarghezzaModulo()), dy);
    }
    // Thin black again, so the last figure's colour and width do not pass to what is drawn next.
    PennaDocumento(0, 1);
}

void StampaImmagine(double dx, double dy, int i, bool quarta)
{
    if (i < 1 || i > NumeroImmagini || (i == 4 && !quarta))
        return;
    const ImmagineModello& im = ModelloStampa.ImmaginiModello[size_t(i - 1)];
    if (!im.Inserire || im.NomeFile.trimmed().isEmpty())
        return;
    const QString file = findExistingPath(FileArchivio(im.NomeFile.trimmed()));
    QImage foto;
    if (fileExists(file))
        foto.load(file);
    // A picture that does not load has no size to fit: it is missing.
    if (foto.isNull() || foto.width() < 1 || foto.height() < 1) {
        MostraErrore3(QStringLiteral("File immagine \""), im.NomeFile, QStringLiteral("\" non trovato"));
        return;
    }
    double daX = double(im.DaX), aX = double(im.AX), daY = double(im.DaY), aY = double(im.AY);
    // The order of these three tests matters, as each may use what the one before filled in. With
    // neither far edge given, the height becomes 15 mm and the width follows the picture: 400 by
    // 200 pixels at 10, 20 ends at 40, 35. With one edge given, the other is derived from it.
    if (aX < 1 && aY < 1)
        aY = daY + 15;
    if (aX < 1)
        aX = daX + (aY - daY) * foto.width() / foto.height();
    if (aY < 1)
        aY = daY + (aX - daX) * foto.height() / foto.width();
    int sinistra = int(XDocumento(daX + dx)), destra = int(XDocumento(aX + dx));
    int alto = int(YDocumento(daY + dy)), basso = int(YDocumento(aY + dy));
    DestinazioneDisegno& d = DestinazioneDocumento();
    // The outline uses the corners before AdattaProporzioni takes them, so it shows the space set
    // in the template.
    if (RettangoliDati) {
        PennaDocumento(0, 1);
        d.Rettangolo(sinistra, alto, destra, basso);
    }
    AdattaProporzioni(foto.width(), foto.height(), im.CentraY, im.CentraX, sinistra, destra, alto, basso);
    d.Immagine(foto, sinistra, alto, destra - sinistra, basso - alto);
}

} // namespace bralvo
