// The drawing layer of the plan renderer (see plan_primitives.h).
#include "reports/plan_primitives.h"

#include "reports/plan_view_inputs.h"

#include "foundation/messages.h"
#include "foundation/program_parameters.h"
#include "foundation/settings_files.h"
#include "foundation/text_utils.h"
#include "foundation/working_mode.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace bralvo {

// The two flags are read afresh at each target lookup, so changing one redirects the very next
// call. The cached pen, brush and font are not resent by the change: the new target gets them when
// a setter next sends them.
bool AnteprimaAttiva = false;
bool StampanteAttiva = false;
QImage BitmapPiano;

double ScalaX = 1.0;
double ScalaY = 1.0;
int64_t OffsetX1 = 0;
int64_t OffsetX2 = 0;
int64_t OffsetY = 0;
int64_t AltezzaPiano = 0;
int64_t LimiteDestro = 0;

bool InizioDocumento = false;
bool UltimoPiano = false;
bool PdfInterrotto = false;

namespace {

// Built at the first call and kept for the whole run. It holds the address of BitmapPiano, so
// pictures made through it land in that global.
DestinazioneImmagine& DestinazioneBitmap()
{
    static DestinazioneImmagine d(&BitmapPiano);
    return d;
}

// Plain pointers that are never deleted here: whoever installs a target keeps it alive until it is
// replaced or set back to nullptr.
DestinazioneDisegno* g_anteprima = nullptr;
DestinazioneDisegno* g_stampante = nullptr;
DestinazioneDisegno* g_pdf = nullptr;

// The font cache (logical size, before the per-target rule).
rFont g_font;
// Logical size as callers ask for it, not the points sent. AzzeraCacheFont puts it at -1, which
// differs from a real size and so makes the next ImpostaDimFont send.
int64_t g_dimFont = 8;

// Pen and brush in use, so that shapes can put them back.
int64_t g_colorePenna = 0;
int64_t g_spessorePenna = 1;
int64_t g_colorePennello = 0xFFFFFF;
StilePennello g_stilePennello = StilePennello::Pieno;

constexpr int64_t Bianco = 0xFFFFFF;

// Works on a copy, so the cache keeps the logical size and the points are worked out anew for each
// target. With logical size 8 and a CarattereBase of 2 the printer gets 10 points and the PDF page
// 2 / 2 + 8 = 9. Without a target nothing is sent, but the cache keeps the setting.
void InviaFont()
{
    if (DestinazioneDisegno* d = DestinazioneCorrente()) {
        rFont f = g_font;
        switch (TipoCorrente()) {
        case TipoDestinazione::Anteprima: f.Punti = Vicino(double(g_dimFont) * ZoomDisegno * FattoreTesto); break;
        case TipoDestinazione::Stampante: f.Punti = CarattereBase() + g_dimFont; break;
        case TipoDestinazione::Pdf: f.Punti = CarattereBase() / 2 + g_dimFont; break;
        }
        d->Font(f);
    }
}

void InviaPenna()
{
    if (DestinazioneDisegno* d = DestinazioneCorrente())
        d->Penna(g_colorePenna, g_spessorePenna);
}

void InviaPennello()
{
    if (DestinazioneDisegno* d = DestinazioneCorrente())
        d->Pennello(g_colorePennello, g_stilePennello);
}

// The rectangle on the target, as each kind draws it: the PDF page widens
// the right and bottom edges by 2 so adjoining outlines meet.
void RettangoloDispositivo(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    if (!d)
        return;
    if (TipoCorrente() == TipoDestinazione::Pdf) {
        x2 += 2;
        y2 += 2;
    }
    d->Rettangolo(x1, y1, x2, y2);
}

// The preview shows hatches whatever the settings say. On paper the answer depends on the output
// and on whether the mark belongs to a piece or to a remnant.
bool TratteggioConsentito(bool pezzi)
{
    const rParametriProgramma& p = Parametri;
    switch (TipoCorrente()) {
    case TipoDestinazione::Anteprima: return true;
    case TipoDestinazione::Stampante: return pezzi ? p.EvidenziaPezziStampe : p.EvidenziaRestiStampe;
    case TipoDestinazione::Pdf: return pezzi ? p.EvidenziaPezziPdf : p.EvidenziaRestiPdf;
    }
    return false;
}

// Translates the kind of RettangoloPieno into the code of LineeTratteggio. Kinds with a code are
// drawn line by line over a white fill; -1 (kinds 0, 1 and 6 among them) leaves the fill to the
// target's own brush style.
int CodiceTratteggio(int kind)
{
    switch (kind) {
    case 2: return 3;
    case 3: return 4;
    case 4: return 0;
    case 5: return 2;
    case 7: return 1;
    default: return -1;
    }
}

// Division rounded down also below zero, for a positive b: -7 by 3 gives -3, where plain C++
// division gives -2. The hatch grid needs this for rectangles that begin at negative coordinates.
int64_t DivPavimento(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

// ---- Targets ----

void ImpostaDestinazione(TipoDestinazione tipo, DestinazioneDisegno* destinazione)
{
    switch (tipo) {
    case TipoDestinazione::Anteprima: g_anteprima = destinazione; break;
    case TipoDestinazione::Stampante: g_stampante = destinazione; break;
    case TipoDestinazione::Pdf: g_pdf = destinazione; break;
    }
}

// Can return nullptr for printer and PDF, so callers test the result before drawing. The preview
// falls back on the bitmap target and is never null.
DestinazioneDisegno* DestinazioneCorrente()
{
    if (AnteprimaAttiva)
        return g_anteprima ? g_anteprima : &DestinazioneBitmap();
    return StampanteAttiva ? g_stampante : g_pdf;
}

// Answers from the flags alone: with both off it says Pdf even when no PDF target is installed.
TipoDestinazione TipoCorrente()
{
    if (AnteprimaAttiva)
        return TipoDestinazione::Anteprima;
    return StampanteAttiva ? TipoDestinazione::Stampante : TipoDestinazione::Pdf;
}

bool SuCarta() { return !AnteprimaAttiva; }

// ---- Mapping ----

int64_t Vicino(double v)
{
    // NaN and infinities become 0, because converting them to an integer is undefined in C++. In
    // the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v))
        return 0;
    // Far beyond any device, but kept inside the 64-bit range.
    return int64_t(std::nearbyint(std::clamp(v, -9.0e18, 9.0e18)));
}

// Both offsets are internal units and are added before scaling: with OffsetX1 10, OffsetX2 40 and
// ScalaX 0.5, x = 100 maps to 75.
int64_t CoordX(double x) { return Vicino((double(OffsetX1) + x + double(OffsetX2)) * ScalaX); }

// OffsetPagina is already in device units, so it is added after scaling and rounding; inside the
// brackets it would be scaled as well.
int64_t CoordY(double y) { return Vicino((double(OffsetY) + y) * ScalaY) + OffsetPagina; }

void CoordRettangolo(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2)
{
    x1 = CoordX(double(x1));
    x2 = CoordX(double(x2));
    y1 = CoordY(double(y1));
    y2 = CoordY(double(y2));
    // Ordering comes after mapping, so it also holds for corners given in reverse. Callers rely on
    // it when they take x2 - x1 and y2 - y1 as sizes.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
}

int64_t LarghezzaPaginaPdf() { return g_pdf ? g_pdf->Larghezza() : 0; }
int64_t AltezzaPaginaPdf() { return g_pdf ? g_pdf->Altezza() : 0; }

// ---- Fonts ----

int64_t CarattereBase() { return Parametri.VariazioneCaratteriStampa; }
// Returns a reference into Parametri: an assignment through it changes the program parameter
// itself.
int64_t& CarattereMisure() { return Parametri.DimensioneCaratteri; }

void ImpostaFont(const QString& nome)
{
    g_font.Nome = nome;
    InviaFont();
}

// An unchanged size is not sent again. The shrinking loop of TestoInBox relies on a changed one
// being sent at once, since it measures right after.
void ImpostaDimFont(int64_t n)
{
    if (n == g_dimFont)
        return;
    g_dimFont = n;
    InviaFont();
}

void ImpostaColoreFont(int64_t colore)
{
    if (colore < 0)
        colore = 0;
    g_font.Colore = colore;
    InviaFont();
}

void ImpostaStileFont(int64_t codice)
{
    if (codice == g_font.Stile)
        return;
    // The comparison above uses the code as given while the cache holds the clamped one, so a code
    // outside 0 to 4 is sent at each call.
    g_font.Stile = std::clamp<int64_t>(codice, 0, 4);
    InviaFont();
}

void ImpostaOrientamentoFont(int64_t decimiDiGrado)
{
    if (decimiDiGrado == g_font.Orientamento)
        return;
    g_font.Orientamento = decimiDiGrado;
    InviaFont();
}

// Sends nothing by itself. The values -1 for size and colour make the next comparisons fail, and
// since InviaFont passes the whole font, style 0 travels with the next size or colour.
void AzzeraCacheFont()
{
    g_font.Colore = -1;
    g_font.Stile = 0;
    g_dimFont = -1;
}

// Measures with the font last sent to the target, so style, size and name must be set first.
// Without a target the width is 0.
int64_t LarghezzaTesto(const QString& testo)
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    return d ? d->LarghezzaTesto(testo) : 0;
}

int64_t AltezzaTesto(const QString& testo)
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    return d ? d->AltezzaTesto(testo) : 0;
}

const rFont& FontCorrente() { return g_font; }
int64_t DimFontCorrente() { return g_dimFont; }

// ---- Pens and brushes ----

int64_t ColoreStampa(int64_t c)
{
    const rParametriProgramma& p = Parametri;
    switch (TipoCorrente()) {
    case TipoDestinazione::Anteprima: return c;
    case TipoDestinazione::Stampante: return p.EvidenziaColoriStampe ? c : 0;
    case TipoDestinazione::Pdf: return p.EvidenziaColoriPdf ? c : 0;
    }
    return 0;
}

void ImpostaPenna(int64_t colore)
{
    if (colore < 0)
        colore = 0;
    // The cache holds the colour after the paper filter. Code that saves and restores it must
    // write the variable directly, not pass it through here a second time.
    g_colorePenna = SuCarta() ? ColoreStampa(colore) : colore;
    InviaPenna();
}

void SpessorePenna(int64_t spessore)
{
    g_spessorePenna = spessore <= 0 ? 1 : spessore;
    InviaPenna();
}

// Unlike ImpostaPenna this applies no paper filter: a caller that wants one passes the colour
// through ColoreStampa first, as RettangoloPieno does.
void ImpostaPennello(int64_t colore, StilePennello stile)
{
    g_colorePennello = colore;
    g_stilePennello = stile;
    InviaPennello();
}

void PennelloBianco() { ImpostaPennello(Bianco, StilePennello::Pieno); }

// ---- Shapes ----

void Linea(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (DestinazioneDisegno* d = DestinazioneCorrente())
        d->Linea(x1, y1, x2, y2);
}

void Rettangolo(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    CoordRettangolo(x1, y1, x2, y2);
    // The test is made on mapped values: a thin strip may have a size in internal units and still
    // round to none on the device. As a line it stays visible.
    if (x1 == x2 || y1 == y2) {
        Linea(x1, y1, x2, y2);
        return;
    }
    // On paper a pattern brush left by an earlier call would fill the outline, so it turns solid
    // in the same colour. The change stays in force after the call.
    if (SuCarta() && g_stilePennello != StilePennello::Pieno)
        ImpostaPennello(g_colorePennello, StilePennello::Pieno);
    RettangoloDispositivo(x1, y1, x2, y2);
}

// Draws in layers: fill and outline first, then the hatch lines on top, which the fill would
// otherwise cover. Afterwards the earlier brush colour is back but its style is solid, and the pen
// keeps the colour of this call.
void RettangoloPieno(int kind, bool pezzi, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t colore)
{
    CoordRettangolo(x1, y1, x2, y2);
    ImpostaPenna(colore);
    if (x1 == x2 || y1 == y2) {
        Linea(x1, y1, x2, y2);
        return;
    }
    const int codice = CodiceTratteggio(kind);
    const int64_t precedente = g_colorePennello;
    if (codice >= 0)
        ImpostaPennello(Bianco, StilePennello::Pieno);
    else
        ImpostaPennello(SuCarta() ? ColoreStampa(colore) : colore,
                        static_cast<StilePennello>(std::clamp(kind, 0, 7)));
    RettangoloDispositivo(x1, y1, x2, y2);
    ImpostaPennello(precedente, StilePennello::Pieno);
    // When the settings forbid the hatch on this output, the rectangle stays white with its
    // outline.
    if (codice >= 0 && TratteggioConsentito(pezzi))
        LineeTratteggio(codice, x1, y1, x2, y2);
}

void LineeTratteggio(int codice, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    // A rectangle under 3 units on either side gets no hatch; the smallest step is 3 as well.
    if (!d || codice < 0 || x2 - x1 < 3 || y2 - y1 < 3)
        return;
    // The step is a hundredth of the target's width, held within 3 to 300, so the density looks
    // alike across resolutions: a width of 1600 gives 16.
    const int64_t s = LimitaInt64(Vicino(double(d->Larghezza()) / 100.0), 3, 300);
    const int64_t w = x2 - x1, h = y2 - y1;
    if (codice <= 2) {
        // t is the distance from a corner along two edges at once: one line end runs along the top
        // and then down a side, the other down the opposite side and then along the bottom. For a
        // 10 x 6 rectangle at (0, 0) with step 3, t = 9 gives the line (9, 0) to (3, 6) in the
        // first set and (1, 0) to (7, 6) in the mirrored one. Code 1 draws both.
        for (int64_t t = s; t < w + h; t += s) {
            if (codice == 0 || codice == 1) {
                const int64_t ax = t <= w ? x1 + t : x2 - 1, ay = t <= w ? y1 : y1 + t - w;
                const int64_t bx = t <= h ? x1 : x1 + t - h, by = t <= h ? y1 + t : y2;
                d->Linea(ax, ay, bx, by);
            }
            if (codice == 1 || codice == 2) {
                const int64_t ax = t <= w ? x2 - t : x1, ay = t <= w ? y1 : y1 + t - w;
                const int64_t bx = t <= h ? x2 : x2 - (t - h), by = t <= h ? y1 + t : y2;
                d->Linea(ax, ay, bx, by);
            }
        }
        return;
    }
    // Aligned to absolute multiples of the step, so the hatches of
    // neighbouring rectangles continue each other.
    if (codice == 3)
        for (int64_t y = (DivPavimento(y1, s) + 1) * s; y < y2; y += s)
            d->Linea(x1, y, x2, y);
    else if (codice == 4)
        for (int64_t x = (DivPavimento(x1, s) + 1) * s; x < x2; x += s)
            d->Linea(x, y1, x, y2);
}

namespace {

// Takes device points and maps nothing. The brush colour is put back afterwards with a solid
// style, while the pen stays at the colour given.
void PoligonoPieno(StilePennello stile, const std::vector<QPoint>& punti, int64_t colore)
{
    ImpostaPenna(colore);
    const int64_t precedente = g_colorePennello;
    ImpostaPennello(colore, stile);
    if (DestinazioneDisegno* d = DestinazioneCorrente())
        d->Poligono(punti);
    ImpostaPennello(precedente, StilePennello::Pieno);
}

// The picture in a photo file. A print run draws the photo of the same
// material on plan after plan, and the preview draws it again at each zoom:
// the last picture read is kept while its file stays the same.
QImage FotoDaFile(const QString& file)
{
    // Path, modification time and size together identify the picture. A failed read is stored as a
    // null image too, so an unreadable file is not tried again until one of the three changes.
    struct Letta {
        QString file;
        QDateTime modificato;
        qint64 dimensione = -1;
        QImage foto;
    };
    static Letta ultima;
    const QFileInfo info(file);
    if (!info.exists())
        return {};
    if (info.filePath() != ultima.file || info.lastModified() != ultima.modificato
        || info.size() != ultima.dimensione) {
        QImageReader lettore(file);
        // Must precede read(): it applies the orientation stored in the file, so width and height
        // are those of the upright picture.
        lettore.setAutoTransform(true);
        ultima = {info.filePath(), info.lastModified(), info.size(), lettore.read()};
    }
    return ultima.foto;
}

} // namespace

void Triangolo(StilePennello stile, QPoint p1, QPoint p2, QPoint p3, int64_t colore)
{
    PoligonoPieno(stile, {p1, p2, p3}, colore);
}

void Poligono8(StilePennello stile, const std::array<QPoint, 8>& punti, int64_t colore)
{
    PoligonoPieno(stile, std::vector<QPoint>(punti.begin(), punti.end()), colore);
}

// Blanks one upper corner of the piece and outlines the cut. The legs equal the mapped height, but
// the horizontal one stops at the far side of a narrow piece. For x 100 to 400 and y 50 to 80 the
// left mark is (100, 50), (130, 50), (100, 80) and the right one (400, 80), (400, 50), (370, 50).
void TriangoloTaglio45(bool sinistra, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t colore)
{
    CoordRettangolo(x1, y1, x2, y2);
    if (x1 == x2 || y1 == y2)
        return;
    const int64_t h = y2 - y1;
    QPoint a, b, c;
    if (sinistra) {
        a = QPoint(int(x1), int(y1));
        b = QPoint(int(std::min(x1 + h, x2)), int(y1));
        c = QPoint(int(x1), int(y2));
    } else {
        a = QPoint(int(x2), int(y2));
        b = QPoint(int(x2), int(y1));
        c = QPoint(int(std::max(x2 - h, x1)), int(y1));
    }
    // The white fill comes first because it covers the old corner lines; the three edges are then
    // drawn over it in the piece's colour.
    Triangolo(StilePennello::Pieno, a, b, c, Bianco);
    ImpostaPenna(colore);
    Linea(a.x(), a.y(), b.x(), b.y());
    Linea(b.x(), b.y(), c.x(), c.y());
    Linea(c.x(), c.y(), a.x(), a.y());
}

// ---- Texts ----

void TestoInBox(const QString& testo, int allineamento, const QString& nomeFont, double x, double y,
                double larghezza, int64_t stile, int64_t dimensione, int64_t colore)
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    if (!d || Vuoto(testo) || larghezza < 1 || y < 1)
        return;
    // The whole font must be in place before the first measurement below, because the width
    // depends on style, size and name.
    ImpostaStileFont(stile);
    ImpostaDimFont(dimensione);
    if (colore != g_font.Colore)
        ImpostaColoreFont(colore);
    if (nomeFont != g_font.Nome)
        ImpostaFont(nomeFont);
    const int64_t box = Vicino(larghezza);
    int64_t tw = LarghezzaTesto(testo);
    if (tw > box) {
        // The size drops by one until the text fits or the floor is reached: from 12 the loop
        // tries 11, 10 and so on, no lower than 6. The smaller size stays in the cache until the
        // next ImpostaDimFont.
        const int64_t pavimento = LimitaInt64(Vicino(double(dimensione) * 0.5), 5, dimensione);
        int64_t n = dimensione;
        do {
            --n;
            ImpostaDimFont(n);
            tw = LarghezzaTesto(testo);
        } while (tw > box && n > pavimento);
    }
    const int64_t left = Vicino(x);
    // y is the vertical middle of the text, not its top. The height is measured after any
    // shrinking, so smaller text stays centred on the same line.
    const int64_t alto = Vicino(y) - AltezzaTesto(testo) / 2;
    int64_t inizio = 0;
    // With left 10, a box of 100 and a text of 60, left alignment starts at 12, right at 10 + 40 -
    // 3 = 47 and centred at 30. The min() shortens the margin when less room than that is left.
    if (allineamento == 0 || tw >= box)
        inizio = left + std::min<int64_t>(2, box - tw);
    else if (allineamento == 1)
        inizio = left + box - tw - std::min<int64_t>(3, box - tw);
    else
        inizio = left + (box - tw) / 2;
    const int64_t altezza = AltezzaTesto(testo);
    d->Testo(inizio, alto, testo, QRect(int(left), int(alto), int(box), int(altezza)));
}

void TestoInRettangolo(const QString& testo, bool& posizionato, int modo, int64_t x1, int64_t y1, int64_t x2,
                       int64_t y2, int allineamento, bool soloMisura)
{
    posizionato = false;
    DestinazioneDisegno* d = DestinazioneCorrente();
    if (!d)
        return;
    // Width and height are those of the horizontal text; the rotated branch swaps their roles
    // instead of measuring again.
    const int64_t tw = LarghezzaTesto(testo);
    const int64_t th = AltezzaTesto(testo);
    const int64_t w = x2 - x1, h = y2 - y1;
    // Horizontal wins when both directions fit. When neither does, mode 0 is taken and its size
    // test below then returns with `posizionato` false.
    if (modo == 2) {
        if (w >= tw && h >= th)
            modo = 0;
        else if (w >= th && h >= tw)
            modo = 1;
        else
            modo = 0;
    }
    const bool pdf = TipoCorrente() == TipoDestinazione::Pdf;
    // The rectangle as given: the text is kept inside it whatever the
    // rounding of the placement below.
    const int64_t rx1 = x1, ry1 = y1, rx2 = x2, ry2 = y2;
    int64_t ox = 0, oy = 0;
    QRect ritaglio;
    if (modo != 1) {
        // This test also keeps the clamps below valid: std::clamp needs its lower bound not above
        // the upper one, which holds only if the text fits.
        if (w < tw || h < th)
            return;
        // For a rectangle from 0 to 100 across and 0 to 30 down, a 40 x 10 text gets ox = 29, and
        // oy = 10 when centred, 20 at the bottom and 1 at the top.
        x1 = (x1 + x2 - tw) / 2 - 1;
        x2 = x1 + tw + 2;
        if (allineamento == 1)
            y1 = (y1 + y2 - th) / 2 - 1;
        else if (allineamento == 2)
            y1 = y2 - th - 1;
        y2 = y1 + th + 1;
        ox = std::clamp(x1, rx1, rx2 - tw);
        oy = std::clamp(y1 + 1, ry1, ry2 - th);
        // The clip is the text's own box: the text starts at its origin, so
        // a clip moved in by a unit or two cut the first digit's edge and
        // the tops of the letters ("880" read like "380").
        ritaglio = QRect(int(ox), int(oy), int(tw), int(th));
    } else {
        if (w < th || h < tw)
            return;
        // The origin of rotated text is its lower end. In a height from 0 to 100 a text 40 long
        // gives y1 = 29, y2 = 73 and oy = 72, so it covers 32 to 72. The lower clamp bound ry1 +
        // tw keeps its upper end inside the rectangle.
        y1 = (y1 + y2 - tw - 1) / 2;
        y2 = y1 + tw + 4;
        if (allineamento == 1)
            x1 = (x1 + x2 - th) / 2 - 1;
        else if (allineamento == 2)
            x1 = x2 - th - 1;
        x2 = x1 + th + 1;
        ox = std::clamp(x1 + 1, rx1, rx2 - th);
        oy = std::clamp(y2 - 1, ry1 + tw, ry2);
        // Turned a quarter to the left the text runs up from its origin.
        ritaglio = QRect(int(ox), int(oy - tw), int(th), int(tw));
    }
    posizionato = true;
    if (soloMisura)
        return;
    if (pdf) {
        // The PDF page has no opaque text background: paint the white box.
        const int64_t penna = g_colorePenna;
        const int64_t pennello = g_colorePennello;
        const StilePennello stile = g_stilePennello;
        // The pen colour is set directly because ImpostaPenna would pass white through
        // ColoreStampa, which turns it black when PDF colours are off and would frame the text.
        g_colorePenna = Bianco;
        InviaPenna();
        ImpostaPennello(Bianco, StilePennello::Pieno);
        // QRect::right() and bottom() lie one unit inside the true edge, hence the + 1. The call
        // goes straight to the target, since RettangoloDispositivo would widen the box by 2.
        d->Rettangolo(ritaglio.left(), ritaglio.top(), ritaglio.right() + 1, ritaglio.bottom() + 1);
        ImpostaPennello(pennello, stile);
        g_colorePenna = penna;
        InviaPenna();
    }
    if (modo == 1)
        ImpostaOrientamentoFont(900);
    d->Testo(ox, oy, testo, ritaglio);
    // Back to horizontal at once: the orientation lives in the shared font cache, and later texts
    // would otherwise come out rotated.
    if (modo == 1)
        ImpostaOrientamentoFont(0);
}

// ---- Pictures ----

bool CreaBitmapPiano(int64_t larghezza, int64_t altezza)
{
    if (!AnteprimaAttiva)
        MostraErrore(QStringLiteral("Anteprima su video"));
    DestinazioneDisegno* d = g_anteprima ? g_anteprima : &DestinazioneBitmap();
    if (d->NuovaBitmap(larghezza, altezza)) {
        // A new surface starts with its own pen, brush and font: send ours.
        InviaPenna();
        InviaPennello();
        InviaFont();
        return true;
    }
    MostraErrore3(QStringLiteral("Il disegno è troppo grande per la memoria disponibile"),
                  QStringLiteral(" (%1 x %2) ").arg(larghezza).arg(altezza),
                  QStringLiteral("Ridurre lo zoom"));
    return false;
}

void DisegnaFoto(const QString& codice, int64_t y1, int64_t y2)
{
    DestinazioneDisegno* d = DestinazioneCorrente();
    if (!d || Vuoto(codice) || AltezzaPiano <= 0 || !FileFotoPiano)
        return;
    // The lookup may give an empty path; then nothing is drawn, as with a blank code.
    const QString file = FileFotoPiano(codice);
    if (file.isEmpty())
        return;
    const QImage foto = FotoDaFile(file);
    // A file that is no readable picture has no size to scale by: skip it.
    if (foto.isNull() || foto.width() <= 0 || foto.height() <= 0)
        return;
    const int64_t colonna = OffsetX2;
    // The photo lies inside the column that OffsetX2 normally skips, so the offset is zero during
    // the mapping. It must be restored straight after, or everything drawn later would move into
    // the column.
    OffsetX2 = 0;
    int64_t x1 = 1, x2 = colonna + 1, ya = y1, yb = y2;
    CoordRettangolo(x1, ya, x2, yb);
    OffsetX2 = colonna;
    const double bw = double(x2 - x1), bh = double(yb - ya);
    // The smaller ratio keeps the proportions and leaves about 3 units free. A 400 x 300 photo in
    // a 200 x 100 area scales by 97 / 300 to 129 x 97 and is then centred. With no photo column bw
    // is 0, the scale is negative and nothing is drawn.
    const double scala = std::min((bw - 3) / foto.width(), (bh - 3) / foto.height());
    if (scala <= 0)
        return;
    const int64_t fw = Vicino(foto.width() * scala), fh = Vicino(foto.height() * scala);
    d->Immagine(foto, x1 + (x2 - x1 - fw) / 2, ya + (yb - ya - fh) / 2, fw, fh);
}

} // namespace bralvo
