// The one drawing interface of plans, report pages, templates and labels: a
// canvas in device units that a preview bitmap, a printer page or a PDF page
// stands behind. Callers that follow rules which differ per output ask the
// target only for its kind; everything else is the same call on every target.
//
// Colours are system colour values (red in the low byte, 255 red, 16711680
// blue). Rectangles follow the classic canvas convention: the right and
// bottom edges are exclusive, so (10, 10, 20, 20) covers 10 x 10 units.
//
// DestinazionePainter draws through a QPainter on any paint device: a QImage
// (the preview bitmap, see DestinazioneImmagine), a QPrinter or a QPdfWriter.
// Font faces of the other platform are mapped to their free metric twins
// (FontSistema), so texts measure as they were designed.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPdfWriter;

namespace bralvo {

enum class TipoDestinazione { Anteprima, Stampante, Pdf };

// Brush styles, numbered like the fill kinds of the plan drawing.
enum class StilePennello {
    Pieno = 0,
    Vuoto = 1,
    Orizzontale = 2,
    Verticale = 3,
    DiagonaleAvanti = 4,
    DiagonaleIndietro = 5,
    Croce = 6,
    CroceDiagonale = 7,
};

// Font style codes: 0 normal, 1 bold, 2 italic, 3 bold and italic, 4 underlined.
// With `StileBit` (templates and tabular reports) Stile holds style bits
// instead: 1 bold, 2 italic, 4 underline, 8 strike-out, combined freely.
struct rFont {
    QString Nome = QStringLiteral("Arial");
    int64_t Punti = 8;        // point size on the target
    int64_t Colore = 0;
    int64_t Stile = 0;
    int64_t Orientamento = 0; // tenths of a degree: 0 or 900 (text running upward)
    bool StileBit = false;

    bool operator==(const rFont&) const = default;
};

// The face that stands for a face name on this platform: "Arial" is Liberation
// Sans (its metric twin), "Courier New" Liberation Mono; "Small Fonts", a tiny
// bitmap face without a free twin, is Liberation Sans Narrow; other names pass
// unchanged.
QString FontSistema(const QString& nome);

class DestinazioneDisegno {
public:
    virtual ~DestinazioneDisegno() = default;

    virtual TipoDestinazione Tipo() const = 0;
    // Device size of the drawing surface (bitmap, printer page, PDF page).
    virtual int64_t Larghezza() const = 0;
    virtual int64_t Altezza() const = 0;

    // A new drawing surface of that size; only a preview target has one to
    // make. False, and nothing to draw on, when the size cannot be made.
    virtual bool NuovaBitmap(int64_t larghezza, int64_t altezza) { return false; }
    // The drawing is complete: a preview bitmap may now be shown or copied.
    virtual void Termina() {}

    virtual void Penna(int64_t colore, int64_t spessore) = 0;
    virtual void Pennello(int64_t colore, StilePennello stile) = 0;
    virtual void Font(const rFont& font) = 0;

    virtual void Linea(int64_t x1, int64_t y1, int64_t x2, int64_t y2) = 0;
    // Outline with the pen, inside with the brush.
    virtual void Rettangolo(int64_t x1, int64_t y1, int64_t x2, int64_t y2) = 0;
    virtual void Poligono(const std::vector<QPoint>& punti) = 0;
    // As Rettangolo, with corners rounded on a circle of that diameter.
    virtual void RettangoloArrotondato(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t diametro) = 0;
    // The ellipse inside the rectangle (edges exclusive as for Rettangolo).
    virtual void Ellisse(int64_t x1, int64_t y1, int64_t x2, int64_t y2) = 0;
    // Text with its top-left corner (of the unrotated text) at (x, y), kept
    // inside `ritaglio` when it is valid. With a solid brush the text's own
    // box is painted in the brush colour first.
    virtual void Testo(int64_t x, int64_t y, const QString& testo, const QRect& ritaglio) = 0;
    virtual int64_t LarghezzaTesto(const QString& testo) = 0;
    virtual int64_t AltezzaTesto(const QString& testo) = 0;
    // The picture stretched into the rectangle.
    virtual void Immagine(const QImage& immagine, int64_t x, int64_t y, int64_t larghezza, int64_t altezza) = 0;
};

// Draws on the device of an active painter; the caller begins and ends it.
class DestinazionePainter : public DestinazioneDisegno {
public:
    DestinazionePainter(QPainter& painter, TipoDestinazione tipo);

    TipoDestinazione Tipo() const override { return m_tipo; }
    int64_t Larghezza() const override;
    int64_t Altezza() const override;

    void Penna(int64_t colore, int64_t spessore) override;
    void Pennello(int64_t colore, StilePennello stile) override;
    void Font(const rFont& font) override;
    void Linea(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void Rettangolo(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void Poligono(const std::vector<QPoint>& punti) override;
    void RettangoloArrotondato(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t diametro) override;
    void Ellisse(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void Testo(int64_t x, int64_t y, const QString& testo, const QRect& ritaglio) override;
    int64_t LarghezzaTesto(const QString& testo) override;
    int64_t AltezzaTesto(const QString& testo) override;
    void Immagine(const QImage& immagine, int64_t x, int64_t y, int64_t larghezza, int64_t altezza) override;

protected:
    DestinazionePainter(TipoDestinazione tipo) : m_tipo(tipo) {}
    void Collega(QPainter* painter);
    QPainter* m_painter = nullptr;

private:
    TipoDestinazione m_tipo;
    rFont m_font;
    int64_t m_coloreFont = 0;
    int64_t m_colorePennello = 0xFFFFFF;
    StilePennello m_stilePennello = StilePennello::Pieno;
};

// The preview target: draws into a bitmap of its own that it makes at every
// NuovaBitmap. A size whose pixels would not fit in memory is refused.
class DestinazioneImmagine final : public DestinazionePainter {
public:
    // The bitmap is written to *bitmap (kept by the caller).
    explicit DestinazioneImmagine(QImage* bitmap);
    ~DestinazioneImmagine() override;

    int64_t Larghezza() const override;
    int64_t Altezza() const override;
    bool NuovaBitmap(int64_t larghezza, int64_t altezza) override;
    void Termina() override;

private:
    QImage* m_bitmap;
    std::unique_ptr<QPainter> m_proprio;
};

// The largest preview bitmap made: at most 32767 pixels a side and 1 GiB of
// pixels, beyond which the bitmap is refused rather than risked.
inline constexpr int64_t LatoMassimoBitmap = 32767;
inline constexpr int64_t ByteMassimiBitmap = int64_t(1) << 30;
bool BitmapAmmessa(int64_t larghezza, int64_t altezza);

// A PDF writer whose device units are its page points times FattorePdf, so
// that font points are taken at 72 x FattorePdf dots per inch.
void ImpostaRisoluzionePdf(QPdfWriter& writer);

} // namespace bralvo
