// The drawing of the "Tagli" page: the current plan drawn at the page's
// scale by the plan renderer, in a plan view widget that takes the place of
// the page's picture, with the zoom and text-size commands, the single plan
// preview, and the view boxes ("Pezzi", "Tagli", "Scritte", "Resti",
// "Colori", "Foto") that change the drawing at once. The zoom factors are
// those of the plan navigation (Zoom); the drawing reads them as ZoomDisegno
// and FattoreTesto.
#pragma once

#include "plan_view_inputs.h"
#include "string_grid.h"

#include <QObject>

#include <cstdint>

class QAction;
class QMenu;
class QToolButton;

namespace bralvo {

class ComandiUscitaPiani;
class PlanViewWidget;
class TForm1;

class VistaPianoTagli final : public QObject, private GridListener {
public:
    explicit VistaPianoTagli(TForm1& f);
    ~VistaPianoTagli() override;

    PlanViewWidget* ScrollBox_Tg = nullptr;
    QToolButton* ToolButton54 = nullptr;       // "Zoom -"
    QToolButton* ToolButton55 = nullptr;       // "Zoom +"
    QToolButton* ToolButton20_zoom = nullptr;  // "Zoom" with PopupMenu_zoom
    QToolButton* ToolButton8_CarMeno = nullptr;
    QToolButton* ToolButton8_CarPiu = nullptr;
    QToolButton* ToolButton8_CarZoom = nullptr; // with PopupMenu_CarZoom
    QToolButton* ToolButton71 = nullptr;       // "Anteprima"
    QToolButton* ToolButton_RidIngr = nullptr; // hides or shows the plan table
    QAction* IngrandisciRiduci1 = nullptr;     // the same in the table's pop-up menu
    bool TabellaNascosta = false;
    QMenu* PopupMenu_zoom = nullptr;
    QAction* Attuale1_Dis = nullptr;
    QMenu* PopupMenu_CarZoom = nullptr;
    QAction* Attuale1_Car = nullptr;
    // The print, PDF and preview commands of the page (plan_output_commands.h).
    ComandiUscitaPiani* Comandi = nullptr;

    // A drawing made now covers a redraw still waiting for the event loop.
    void Disegnato() { m_pendente = false; }
    // Asks for one redraw once the event loop is back; several requests
    // before then draw once.
    void ridisegnaPoi();

private:
    // The plan table is refilled whenever the plan shown or the results
    // change: the drawing follows it, once the event loop is back.
    void gridCellsChanged(int, int, int, int) override { ridisegnaPoi(); }
    void gridShapeChanged() override { ridisegnaPoi(); }

    TForm1& m_form;
    bool m_pendente = false;
};

// Builds the drawing into the Tagli page and binds its commands; the window
// keeps the result (it is a child of the window).
VistaPianoTagli* CreaVistaPiano(TForm1& f);

// The six view boxes of the page.
OpzioniDisegno OpzioniDisegnoTagli(const TForm1& f);
// The boxes that depend on others: "N." is shown while the cut numbering is
// on and "Tagli" is ticked, and the drawing shows cut numbers while "N." is
// shown and ticked (NumeriTagliVisibili); "Scritte" is shown while "Pezzi",
// "Resti" or "Tagli" is ticked, "Colori" while "Pezzi" is ticked or "N." is
// shown. The plan table's cut colours follow "N." and "Colori".
void AggiornaOpzioniDisegnoTagli(TForm1& f);
// The diagonal of the drawing shown, in pixels (0 without one): the
// preview and the plan catalogue scale their texts by it.
double DiagonaleDisegno(const TForm1& f);

// Draws the current plan when the Tagli page is the current page and has
// been shown, no run is in progress and the window is not closing; with no
// plan the drawing is emptied.
void RidisegnaPianoTagli(TForm1& f);
// The same once the event loop is back (a plan shown whose table reads as
// the one before still gets its drawing).
void RidisegnaPianoTagliPoi(TForm1& f);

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

} // namespace bralvo
