// The drawing of the "Tagli" page: the current plan drawn at the page's
// scale by the plan renderer, in a plan view widget that takes the place of
// the page's picture, with the zoom and text-size commands, the single plan
// preview, and the view boxes ("Pezzi", "Tagli", "Scritte", "Resti",
// "Colori", "Foto") that change the drawing at once. The zoom factors are
// those of the plan navigation (Zoom); the drawing reads them as ZoomDisegno
// and FattoreTesto.
#pragma once

#include "mainwindow/ui/result_pages.h"
#include "reports/plan_view_inputs.h"

#include <cstdint>

namespace bralvo {

struct rSorgentePiani;

// Builds the drawing into the Tagli page and binds its commands; the window
// keeps the result (it is a child of the window).
VistaPianoTagli* CreaVistaPiano(TForm1& f);

// The six view boxes of the page.
OpzioniDisegno OpzioniDisegnoTagli(const TForm1& f);

// What the print and PDF commands take from the window: the plans in output
// order, the plan shown, the material of the totals page, the order's name
// and the view boxes of the Tagli page.
rSorgentePiani SorgentePianiDi(const TForm1& f);
// The diagonal of the drawing shown, in pixels (0 without one): the
// preview and the plan catalogue scale their texts by it.
double DiagonaleDisegno(const TForm1& f);

// Draws the current plan when the Tagli page is the current page and has
// been shown, no run is in progress and the window is not closing; with no
// plan the drawing is emptied.
void RidisegnaPianoTagli(TForm1& f);
// The same at the end of a run, once its results are shown: the plan lists
// are at rest then, though the run is not yet over, and the questions and
// messages of its end must stand over the new solution's drawing.
void DisegnaPianoFineRun(TForm1& f);

// Zoom of the drawing (kept between 0.5 and 10) and size factor of its texts
// (kept between 0.05 and 6), then the page is refreshed and redrawn.
void ApplicaZoom(TForm1& f, double fattore);
void ApplicaCarattere(TForm1& f, double fattore);
// The percentages behind the hints of the zoom and text-size commands.
void AggiornaDidascalieZoom(TForm1& f);

// Gives the plan table (Panel_Tg) `altezza` pixels of the Tagli page's
// splitter, kept between 132 and the whole splitter; the drawing takes the
// rest. Nothing while the splitter has no room yet.
void ImpostaAltezzaPannelloTagli(TForm1& f, int altezza);
// The height the plan table has now in the splitter; while it is hidden, or
// before the splitter has room, the height it is to get back.
int AltezzaPannelloTagliMostrata(const TForm1& f);

// Hides the plan table so that the drawing gets its room, or shows it again
// at the height it had (kept between 132 and 9999); the commands' captions
// and hints tell what the next click does. A reset shows the table.
void RiduciIngrandisciDisegno(TForm1& f, bool azzera);

// The single preview of the current plan with the page's view boxes.
void AnteprimaPianoCorrente(TForm1& f);

// "Zoom 100%": the drawing and its texts back to their normal size.
void Zoom1001Click(TForm1& f);

} // namespace bralvo
