// The painter targets of the drawing interface (see drawing_target.h).
#include "reports/drawing_target.h"

#include "reports/print_bitmap.h"

#include "foundation/settings_files.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace bralvo {

namespace {

// Turns drawing calls in device units into QPainter operations. DestinazionePainter remembers the
// last brush and font, and Collega applies them again whenever a painter is attached; the pen is
// not remembered and starts as black, one unit wide. With no painter attached, drawing calls do
// nothing and text measures are 0. DestinazioneImmagine opens a painter on the caller's bitmap in
// NuovaBitmap and closes it in Termina, so drawing belongs between those two calls.
QColor ColoreQt(int64_t c)
{
    // The masks drop everything above the low 24 bits, so -1 gives white.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Qt::BrushStyle StileQt(StilePennello s)
{
    switch (s) {
    case StilePennello::Pieno: return Qt::SolidPattern;
    case StilePennello::Vuoto: return Qt::NoBrush;
    case StilePennello::Orizzontale: return Qt::HorPattern;
    case StilePennello::Verticale: return Qt::VerPattern;
    case StilePennello::DiagonaleAvanti: return Qt::FDiagPattern;
    case StilePennello::DiagonaleIndietro: return Qt::BDiagPattern;
    case StilePennello::Croce: return Qt::CrossPattern;
    case StilePennello::CroceDiagonale: return Qt::DiagCrossPattern;
    }
    // Reached only by a number cast to the enum that matches no enumerator; it fills solid.
    return Qt::SolidPattern;
}

// Clamps before narrowing, since a plain cast would wrap: 3000000000 becomes 2000000000 instead of
// a negative coordinate.
int Int(int64_t v) { return int(std::clamp<int64_t>(v, -2000000000, 2000000000)); }

} // namespace

QString FontSistema(const QString& nome)
{
    // The whole name has to match, in either case: "ARIAL" is mapped, "Arial Black" passes
    // unchanged.
    if (nome.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (nome.compare(QStringLiteral("Small Fonts"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans Narrow");
    if (nome.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return nome;
}

// ---- DestinazionePainter ----

DestinazionePainter::DestinazionePainter(QPainter& painter, TipoDestinazione tipo)
    : m_tipo(tipo)
{
    // The member defaults are already set here, so the painter starts with a solid white brush and
    // Arial 8.
    Collega(&painter);
}

void DestinazionePainter::Collega(QPainter* painter)
{
    m_painter = painter;
    // Detaching keeps the stored brush and font for the next painter.
    if (!m_painter)
        return;
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(QPen(Qt::black, 1));
    Pennello(m_colorePennello, m_stilePennello);
    Font(m_font);
}

int64_t DestinazionePainter::Larghezza() const
{
    return m_painter && m_painter->device() ? m_painter->device()->width() : 0;
}

int64_t DestinazionePainter::Altezza() const
{
    return m_painter && m_painter->device() ? m_painter->device()->height() : 0;
}

void DestinazionePainter::Penna(int64_t colore, int64_t spessore)
{
    if (!m_painter)
        return;
    // A width below 1 is raised to 1, because Qt treats a zero-width pen as a cosmetic one that
    // ignores scaling.
    QPen penna(ColoreQt(colore), double(std::max<int64_t>(1, spessore)));
    // Mitred joins keep rectangle corners sharp; QPen's default join is bevelled.
    penna.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(penna);
}

void DestinazionePainter::Pennello(int64_t colore, StilePennello stile)
{
    // Stored even without a painter, because Collega and the text background in Testo read these
    // fields later.
    m_colorePennello = colore;
    m_stilePennello = stile;
    if (m_painter)
        m_painter->setBrush(QBrush(ColoreQt(colore), StileQt(stile)));
}

void DestinazionePainter::Font(const rFont& font)
{
    m_font = font;
    if (!m_painter)
        return;
    QFont f(FontSistema(font.Nome));
    // QFont accepts only point sizes above zero, hence the lower bound.
    f.setPointSize(int(std::clamp<int64_t>(font.Punti, 1, 1000)));
    // The same number can differ between the two readings: 5 is bold and underlined as bits, but
    // plain as a code.
    if (font.StileBit) {
        f.setBold(font.Stile & 1);
        f.setItalic(font.Stile & 2);
        f.setUnderline(font.Stile & 4);
        f.setStrikeOut(font.Stile & 8);
    } else {
        f.setBold(font.Stile == 1 || font.Stile == 3);
        f.setItalic(font.Stile == 2 || font.Stile == 3);
        f.setUnderline(font.Stile == 4);
    }
    m_painter->setFont(f);
}

void DestinazionePainter::Linea(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (m_painter)
        m_painter->drawLine(Int(x1), Int(y1), Int(x2), Int(y2));
}

// QPainter strokes an outline one unit beyond the given width and height, so from 10 to 20 the
// width passed is 9 and a one-unit pen marks 10 to 19.
void DestinazionePainter::Rettangolo(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (!m_painter)
        return;
    // The outline runs on the first and the last unit inside the rectangle.
    m_painter->drawRect(QRect(Int(x1), Int(y1), Int(x2 - x1 - 1), Int(y2 - y1 - 1)));
}

void DestinazionePainter::Poligono(const std::vector<QPoint>& punti)
{
    if (m_painter && !punti.empty())
        m_painter->drawPolygon(punti.data(), int(punti.size()));
}

void DestinazionePainter::RettangoloArrotondato(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t diametro)
{
    if (!m_painter)
        return;
    // Qt takes a radius, so the diameter is halved; a negative one gives square corners.
    const double r = double(std::max<int64_t>(0, diametro)) / 2.0;
    m_painter->drawRoundedRect(QRect(Int(x1), Int(y1), Int(x2 - x1 - 1), Int(y2 - y1 - 1)), r, r);
}

void DestinazionePainter::Ellisse(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (m_painter)
        m_painter->drawEllipse(QRect(Int(x1), Int(y1), Int(x2 - x1 - 1), Int(y2 - y1 - 1)));
}

void DestinazionePainter::Testo(int64_t x, int64_t y, const QString& testo, const QRect& ritaglio)
{
    if (!m_painter || testo.isEmpty())
        return;
    // Clip, translation, rotation and pen all change below; restore gives the caller back its own
    // state.
    m_painter->save();
    // The clip is set before the translation, so it is in device units and does not turn with the
    // text. It can only narrow a clip already in force.
    if (ritaglio.isValid())
        m_painter->setClipRect(ritaglio, Qt::IntersectClip);
    const QFontMetrics fm = m_painter->fontMetrics();
    m_painter->translate(double(x), double(y));
    // QPainter turns clockwise for positive angles, so 900 becomes -90 degrees and the text runs
    // upward.
    if (m_font.Orientamento != 0)
        m_painter->rotate(-double(m_font.Orientamento) / 10.0);
    // The box is filled in the rotated system and so turns with the text. Hatched and empty
    // brushes leave the background as it is.
    if (m_stilePennello == StilePennello::Pieno)
        m_painter->fillRect(QRect(0, 0, fm.horizontalAdvance(testo), fm.height()), ColoreQt(m_colorePennello));
    m_painter->setPen(ColoreQt(m_font.Colore));
    // drawText places the baseline, so moving down by the ascent puts the top of the text at the
    // origin.
    m_painter->drawText(QPoint(0, fm.ascent()), testo);
    m_painter->restore();
}

int64_t DestinazionePainter::LarghezzaTesto(const QString& testo)
{
    return m_painter ? m_painter->fontMetrics().horizontalAdvance(testo) : 0;
}

int64_t DestinazionePainter::AltezzaTesto(const QString& testo)
{
    // The line height depends on the font alone, not on the text.
    return m_painter ? m_painter->fontMetrics().height() : 0;
}

void DestinazionePainter::Immagine(const QImage& immagine, int64_t x, int64_t y, int64_t larghezza,
                                   int64_t altezza)
{
    if (m_painter)
        PrintBitmap(*m_painter, Int(x), Int(y), Int(larghezza), Int(altezza), immagine);
}

// ---- DestinazioneImmagine ----

bool BitmapAmmessa(int64_t larghezza, int64_t altezza)
{
    // Limiting both sides first keeps the product below far from overflow.
    if (larghezza < 1 || altezza < 1 || larghezza > LatoMassimoBitmap || altezza > LatoMassimoBitmap)
        return false;
    // Four bytes a pixel, as in Format_RGB32: 20000 x 13000 needs 1040000000 bytes and passes,
    // 20000 x 14000 needs 1120000000 and is refused.
    return larghezza * altezza * 4 <= ByteMassimiBitmap;
}

DestinazioneImmagine::DestinazioneImmagine(QImage* bitmap)
    : DestinazionePainter(TipoDestinazione::Anteprima)
    , m_bitmap(bitmap)
{
}

// Ends the painter while the bitmap still exists; the caller's QImage must outlive this object.
DestinazioneImmagine::~DestinazioneImmagine() { Termina(); }

// Read from the bitmap rather than the painter, so the size stays available after Termina.
int64_t DestinazioneImmagine::Larghezza() const { return m_bitmap->width(); }
int64_t DestinazioneImmagine::Altezza() const { return m_bitmap->height(); }

bool DestinazioneImmagine::NuovaBitmap(int64_t larghezza, int64_t altezza)
{
    // The old painter must end before the image it paints on is replaced.
    Termina();
    *m_bitmap = QImage();
    if (!BitmapAmmessa(larghezza, altezza))
        return false;
    QImage nuova(int(larghezza), int(altezza), QImage::Format_RGB32);
    // QImage is null when its memory cannot be allocated; the caller's bitmap then stays null too.
    if (nuova.isNull())
        return false;
    // A new QImage has uninitialised pixels.
    nuova.fill(Qt::white);
    *m_bitmap = std::move(nuova);
    // Opened on the caller's bitmap after the move, not on the local image, which is about to go.
    m_proprio = std::make_unique<QPainter>(m_bitmap);
    Collega(m_proprio.get());
    return true;
}

void DestinazioneImmagine::Termina()
{
    if (m_proprio)
        m_proprio->end();
    m_proprio.reset();
    // Clears the base class's pointer to the deleted painter; a second Termina is harmless.
    Collega(nullptr);
}

// ---- PDF ----

void ImpostaRisoluzionePdf(QPdfWriter& writer)
{
    // With a factor of 1.5 the resolution is 108 dots per inch, so one point is 1.5 units.
    writer.setResolution(int(std::lround(72.0 * DirLavoro.FattorePdf)));
}

} // namespace bralvo
