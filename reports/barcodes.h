// The barcode encoders: Code 128 in code set B with a leading FNC1 (the form
// of reference codes) and EAN-13 / EAN-8. Encoding gives a module string
// ("1" a bar module, "0" a space module) and exists once; drawing takes the
// caller's target and its two mappings from the caller's length unit
// (millimetres for templates and labels, internal units for plans) to device
// units, so plans, templates and labels share it.
//
// No quiet zone is drawn or reserved: the first bar starts at x and the
// caller leaves the space around the symbol.
#pragma once

#include "reports/drawing_target.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace bralvo {

// ---- Encoding ----

// Symbol values of the text: start B (104), FNC1 (102), one per UTF-16 code
// unit of the text as given (32..126 become 0..94, any other "?"), then the
// check value. Empty for a text that is blank after trimming.
std::vector<int> ValoriCode128(const QString& testo);
// The module string of the symbol, stop included; empty when nothing is drawn.
QString ModuliCode128(const QString& testo);

// True when the text can be drawn as an EAN: at least 7 characters, all digits.
bool TestoEANValido(const QString& testo);
// The positions of the symbol: 13 (more than 8 characters; 12 get a leading
// "0") or 8, a missing position as a blank, characters beyond ignored. The
// last position is taken as given: no check digit is computed (a caller
// that needs one has CifraControlloEAN, foundation/working_mode.h). Empty
// when the text is not valid.
QString PosizioniEAN(const QString& testo);
// The module string (95 modules for EAN-13, 67 for EAN-8); blanks encode as
// 0. Empty when the text is not valid.
QString ModuliEAN(const QString& testo);

// ---- Drawing ----

// Where a symbol goes: the target and the mappings of the caller's unit to
// device units, one per axis. `correzioneFont` is added to every digit font
// size (the template renderer's correction on paper).
struct LegameCodiceBarre {
    DestinazioneDisegno* destinazione = nullptr;
    std::function<int64_t(double)> X;
    std::function<int64_t(double)> Y;
    int64_t correzioneFont = 0;
    // The labels' "Lo spazio dei dati": each EAN digit box outlined.
    bool contornoCifre = false;
};

// Draws the Code 128 symbol of the text with its top-left corner at (x, y).
// `riduzione` is the percentage of one module taken off the right edge of
// every bar. Nothing when the height or the module is not positive or the
// text is blank. Leaves the brush black and solid.
void CodificaCode128(const LegameCodiceBarre& legame, const QString& testo, double x, double y, double altezza,
                     double modulo, double riduzione);
// Draws the EAN symbol, with its digits under the bars when `cifre` is set.
void CodificaEAN(const LegameCodiceBarre& legame, const QString& testo, bool cifre, double x, double y,
                 double altezza, double modulo, double riduzione);

} // namespace bralvo
