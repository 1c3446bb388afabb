// What the main window hands to the plan drawing: the zoom and the text size
// of the screen drawing, the option that shows cut numbers, the six view
// options of the "Tagli" tab and the way to find an item's photo. The main
// window keeps these values current; the drawing only reads them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace bralvo {

// Zoom of the screen drawing (0.5 to 10) and size factor of its texts (0.05
// to 6); both 1 until the main window changes them.
extern double ZoomDisegno;
extern double FattoreTesto;
// The main window's option that shows the cut numbers in drawings.
extern bool NumeriTagliVisibili;

// The view options of a drawing ("Resti", "Pezzi", "Tagli", "Scritte",
// "Colori", "Foto").
struct OpzioniDisegno {
    bool Resti = true;   // remnants and waste; off: the stock item gets the break mark
    bool Pezzi = true;   // produced pieces
    bool Tagli = true;   // cut lines
    bool Scritte = true; // texts inside pieces, remnants, waste and stock
    bool Colori = true;  // colour and grain marks, coloured cut numbers
    bool Foto = false;   // photo column (with photo management on)
};

// The full path of the photo of an item or material code. The main window
// installs its photo lookup; until then no item has a photo.
extern std::function<QString(const QString& codice)> FileFotoPiano;

// Whether drawing the plans again at another scale takes long enough to show
// the wait window "Elaboro Disegno": more than 300 pieces a plan on average
// (exactly: 601 pieces on 2 plans are more). Never without plans.
bool DisegnoLento(int64_t pezzi, int64_t piani);

} // namespace bralvo
