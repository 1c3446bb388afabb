// The drawing layer of the cutting-plan renderer: lines, rectangles, fills and
// hatches, texts in boxes and rectangles, the 45-degree end marks and the
// photo column, in the internal length units of a plan (first size along x,
// second size along y) mapped to the device units of one target at a time.
//
// The target is chosen by two flags, as the renderer sets them: the preview
// bitmap when AnteprimaAttiva, else the printer page when StampanteAttiva,
// else the current PDF page. Each of the three is an object of the drawing
// interface (drawing_target.h) installed here; the preview defaults to the
// program's plan bitmap BitmapPiano. The rules that differ per output (pen and
// fill colours on paper, font sizes, hatches, the PDF corrections) are taken
// from the kind of the target in use.
//
// Like the plan lists this is program-wide state of the user-interface thread.
#pragma once

#include "reports/drawing_target.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>

namespace bralvo {

// ---- Targets ----

extern bool AnteprimaAttiva;
extern bool StampanteAttiva;
// The plan picture of screen and preview renders, made anew at every preview
// render by the default preview target; null after a refused size.
extern QImage BitmapPiano;

// Installs the object behind a target kind; nullptr puts back the default
// (the BitmapPiano target for the preview, nothing for printer and PDF).
void ImpostaDestinazione(TipoDestinazione tipo, DestinazioneDisegno* destinazione);
// The target of the flags, nullptr when none is installed for that kind.
DestinazioneDisegno* DestinazioneCorrente();
TipoDestinazione TipoCorrente();
bool SuCarta(); // printer or PDF

// ---- Mapping ----

extern double ScalaX;        // device units per internal unit
extern double ScalaY;
extern int64_t OffsetX1;     // left margin, internal units
extern int64_t OffsetX2;     // width of the photo column, internal units (0: none)
extern int64_t OffsetY;      // top margin, internal units
extern int64_t AltezzaPiano; // device height available to one plan
extern int64_t LimiteDestro; // device right limit over which the page number is centred
// OffsetPagina (the plan's vertical device offset on its sheet) is the
// program-wide page state of working_mode.h.

// Run flags of a print or PDF run (set and read by the page flow).
extern bool InizioDocumento;
extern bool UltimoPiano;
extern bool PdfInterrotto;

// Nearest whole number, halves to the even neighbour.
int64_t Vicino(double v);

int64_t CoordX(double x);
int64_t CoordY(double y);
// Maps the four values and orders them so that x1 <= x2 and y1 <= y2.
void CoordRettangolo(int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2);
// Device size of the current PDF page (page units times FattorePdf); 0
// without a PDF target.
int64_t LarghezzaPaginaPdf();
int64_t AltezzaPaginaPdf();

// ---- Fonts ----

void ImpostaFont(const QString& nome);
// The logical size n: preview nearest(n x ZoomDisegno x FattoreTesto) points,
// printer CarattereBase + n, PDF CarattereBase div 2 + n.
void ImpostaDimFont(int64_t n);
void ImpostaColoreFont(int64_t colore);
void ImpostaStileFont(int64_t codice);
// Rotated (900) or horizontal (0) texts.
void ImpostaOrientamentoFont(int64_t decimiDiGrado);
// The next size, colour and style reach the target whatever the cache holds
// (colour -1, style 0, as at the start of a page).
void AzzeraCacheFont();
int64_t LarghezzaTesto(const QString& testo);
int64_t AltezzaTesto(const QString& testo);
// The cache: font name, logical size, colour, style.
const rFont& FontCorrente();
int64_t DimFontCorrente();

// The font size added on the printer (half of it on PDF pages), and the
// starting size of texts inside pieces: program parameters.
int64_t CarattereBase();
int64_t& CarattereMisure();

// ---- Pens and brushes ----

// The colour on paper: c on the printer with colours in prints and on the
// PDF page with colours in PDF, else black. The preview never filters.
int64_t ColoreStampa(int64_t c);
void ImpostaPenna(int64_t colore);
void SpessorePenna(int64_t spessore);
void ImpostaPennello(int64_t colore, StilePennello stile);
void PennelloBianco();

// ---- Shapes ----

// Device units.
void Linea(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
// Internal units; a rectangle that maps to no width or no height is the line
// between its corners.
void Rettangolo(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
// Internal units; kind 0 solid, 1 outline only, 2 horizontal, 3 vertical, 4
// one diagonal, 5 the other diagonal, 6 cross, 7 both diagonals. `pezzi`
// marks the colour marks of pieces (their hatch follows the pieces setting
// on paper, the others the remnants setting).
void RettangoloPieno(int kind, bool pezzi, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t colore);
// Device units; codes 0 one diagonal set, 1 both, 2 the other set, 3
// horizontal, 4 vertical.
void LineeTratteggio(int codice, int64_t x1, int64_t y1, int64_t x2, int64_t y2);
// Device points.
void Triangolo(StilePennello stile, QPoint p1, QPoint p2, QPoint p3, int64_t colore);
void Poligono8(StilePennello stile, const std::array<QPoint, 8>& punti, int64_t colore);
// Internal units: the mark of a 45-degree end of a bar piece.
void TriangoloTaglio45(bool sinistra, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t colore);

// ---- Texts ----

// Device units. Align 0 left, 1 right, other centred; shrinks a text wider
// than the box down to half its size (at least 5).
void TestoInBox(const QString& testo, int allineamento, const QString& nomeFont, double x, double y,
                double larghezza, int64_t stile, int64_t dimensione, int64_t colore);
// Device units. Mode 0 horizontal, 1 rotated by 90 degrees, 2 whichever
// fits; alignment 1 centre, 2 bottom (right when rotated), other top (left).
// `posizionato` tells whether the text fits; with `soloMisura` nothing is
// drawn.
void TestoInRettangolo(const QString& testo, bool& posizionato, int modo, int64_t x1, int64_t y1, int64_t x2,
                       int64_t y2, int allineamento, bool soloMisura);

// ---- Pictures ----

// A new plan bitmap on the preview target. False, after an error box, when
// the bitmap is refused (too large for memory): there is nothing to draw on.
bool CreaBitmapPiano(int64_t larghezza, int64_t altezza);
// The photo of an item or material in the photo column, from y1 to y2.
void DisegnaFoto(const QString& codice, int64_t y1, int64_t y2);

} // namespace bralvo
