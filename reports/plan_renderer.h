// The plan renderer: draws one cutting plan (one used stock item with
// everything placed on it) on the preview bitmap, the printer page or the PDF
// page through the drawing layer (plan_primitives.h). It decides how much of
// the stock item is shown, the margins and the scale, then draws the stock
// item, remnants, waste, pieces with their texts and marks, the cuts and their
// numbers. It reads the plan lists and changes nothing in them (the axes are
// exchanged for vertical drawing during the render only).
#pragma once

#include "cutting/plan_lists.h"
#include "reports/plan_view_inputs.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace bralvo {

// Device units per millimetre of the sheet (portrait A4 when the target is
// narrower than the page is high, else landscape), for the page texts.
extern double MillimetroX;
extern double MillimetroY;

// On paper the render hands over to the page text block and page flow,
// which the plan pages install; the caption and repeat count are the
// render's arguments.
extern std::function<void(const QString& didascalia, const rNodoPiano& piano, int64_t ripetizioni)>
    ContinuaPaginaPiano;

// Draws the plan of `piano`, a record of ListePiano.ListaDisponibili (as
// CercaPanDisp gives it, with the plan number written into it). `anteprima`
// draws into BitmapPiano; otherwise `pdf` chooses the PDF page over the
// printer. The area (device units) sets the scale on the preview; on every
// target nothing is drawn unless it is at least 30 wide and 10 high.
// `ripetizioni` is the number of stock items cut with this plan (0 when not
// grouped), printed by the page flow.
void StampaPianoTaglio(const QString& didascalia, Nodo piano, bool anteprima, int64_t larghezzaArea,
                       int64_t altezzaArea, bool pdf, const OpzioniDisegno& opzioni, int64_t ripetizioni);

// Steps of a render, also used by the page flow and the thumbnails.

// The texts inside a rectangle of a record: "P", "R", "S" or a piece's
// reference with its sizes; `larghezza` 0 or less means the net width.
void TestiPezzo(const rNodoPiano& record, const QString& testo, bool pezzo, int64_t larghezza);
// The measures on the sides of a piece; true when all three texts found room.
bool MisureSuiLatiPezzo(const QString& etichetta, bool ruotato, int64_t larghezzaNetta, int64_t altezzaNetta,
                        int64_t x1, int64_t y1, int64_t x2, int64_t y2);
void NumeroTaglio(const rNodoPiano& taglio, int64_t altezzaNetta, int64_t larghezzaDisegnata);
// The break mark of a drawing shortened to `lunghezza`.
void SegnoInterruzione(const rNodoPiano& record, int64_t lunghezza);

} // namespace bralvo
