// The drawing elements of a template page: the millimetre mapping of the
// target, the text box with its font fitting, a whole field (two parts,
// caption, prefix, suffix, placeholders, Code 128), the placeholders inside
// texts, the schema figures and the images. The renderer (template_renderer.h)
// sets the target and the scales for each rendering; the document preview
// reads the scales back to turn a clicked pixel into millimetres.
//
// Program-wide state of the user-interface thread, like the plan drawing.
#pragma once

#include "documents/print_template.h"

#include "reports/drawing_target.h"

#include <QString>

#include <cstdint>

namespace bralvo {

class DocumentoStampa;

extern double ScalaXDocumento; // device units per millimetre
extern double ScalaYDocumento;
extern int64_t OffsetDocumento; // 3 on the preview, 0 elsewhere
extern int64_t AltezzaModulo;   // height of one form (mm)
extern int64_t RigaDettaglioCorrente; // 0 outside the detail rows
// The page being drawn (from 1), and the page count of the last preview
// (0 when everything fitted on its first page).
extern int64_t PaginaDocumento;
extern int64_t PagineDocumento;
// Every text and image box outlined, an empty text shown as "...".
extern bool RettangoliDati;
// Pens 2 units wider on the preview (small previews of the template list).
extern bool LineeSpesseAnteprima;

// The target of the elements: the preview target, or the current page of a
// printer or PDF document. Drawing without one throws std::runtime_error.
void ImpostaDestinazioneDocumento(DestinazioneDisegno* anteprima, DocumentoStampa* documento);
DestinazioneDisegno& DestinazioneDocumento();
TipoDestinazione TipoDestinazioneDocumento();

// The scales of the target: preview by the bitmap width, printer and PDF by
// the page size over the sheet. Also sets the offset and the form height.
void ImpostaScaleDocumento();
int64_t XDocumento(double x);
int64_t YDocumento(double y);
// The offsets of the second copy of the double print (mm).
int64_t MetaAltezzaModulo();
int64_t MetaLarghezzaModulo();

// Forgets the font last set, so the next text sets it whole.
void AzzeraFontDocumento();
// Sets the font of a text of that size (corrected on paper, style bits
// outside 1 to 15 as 0); returns the size set.
int64_t FontTestoDocumento(const QString& nome, int64_t dimensione, int64_t colore, int64_t stile);

// Text alignment of StampaTestoModello.
enum class AllineaTesto { Sinistra = 0, Destra = 1, Centro = 2 };
void StampaTestoModello(const QString& testo, AllineaTesto allineamento, const QString& font, int64_t colore,
                        int64_t dimensione, int64_t stile, double lunghezza, double y, double x);

// The alignment code of a field part (modulo 100), 0 taking the default.
AllineaTesto AllineamentoCampo(int64_t codice, AllineaTesto predefinito);
// Prints both parts of an active field and its barcode (active or not).
void StampaCampo(const RecParDoc2& campo, const QString& valore, const QString& didascalia,
                 AllineaTesto predefinito);

// The EAN of a detail row, also at the double-print offsets; the brush and
// the font are given back afterwards.
void StampaEANDocumento(const QString& testo, double x, double y, double altezza, double modulo);

// The header value of type n (1 to 120), trimmed; the page count of type 35
// is the renderer's.
QString ValoreTestata(int64_t tipo);
// The value of detail column type t of a row, trimmed.
QString ValoreDettaglio(int64_t riga, int64_t tipo);
// "[TSn]" and "[DTn]" replaced by their values; a detail tag outside the
// detail rows empties the whole text.
QString SostituisciSegnaposto(const QString& testo);
// "[RigaInd1]" to "[RigaInd8]" replaced by the company lines.
QString SostituisciRigheInd(const QString& testo);

// Every schema figure, at an offset (mm).
void DisegnaFigure(double dx, double dy);
// Image i (1 to 4) at an offset (mm); image 4 only when `quarta`.
void StampaImmagine(double dx, double dy, int i, bool quarta);

} // namespace bralvo
