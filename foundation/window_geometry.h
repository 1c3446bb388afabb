// Window geometry between runs: the small ".pos" file each window keeps its
// size and position in, the rules that place a window on screen by the
// user's placement setting, and the undoing of interface scaling before a
// size is stored. Everything here works on plain values; the screens and the
// widgets are read and moved by foundation/ui/window_placement.h, so the rules
// are tested without a display.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace bralvo {

// Set from the first command-line argument (exact comparison) when the main
// window is created: "2" selects the second set of position files
// ("-2s.pos", for example for another screen layout); "0" places every window
// on the main screen whatever the placement setting.
extern bool SecondoSetPosizioni;
extern bool SchermoPrincipaleForzato;
// Sets both flags from the program's arguments (without the program name);
// with no argument both are off.
void ImpostaArgomentiPosizioni(const QStringList& argomenti);

// Width, height, top and left of a window in pixels, as the ".pos" file holds
// them and as a window applies them.
struct rPosForm {
    int Larghezza = 0;
    int Altezza = 0;
    int Alto = 0;
    int Sinistra = 0;
    bool operator==(const rPosForm&) const = default;
};

// Applied width / width after scaling, and the same for the height; both 1
// while interface scaling is off.
struct rFattoriScala {
    double Larghezza = 1;
    double Altezza = 1;
};

// What the placement rules need to know of the screens, in coordinates whose
// origin is the top-left corner of the primary screen.
struct MetricheSchermo {
    QRect principale; // the main window: MW, MH, MT (top), ML (left)
    QSize schermo;    // the primary screen: SW, SH
    QRect desktop;    // the rectangle covering all screens
};

// "Apertura delle finestre": 0 on the main screen, 1 inside the main window,
// 2 free, 3 on the first or second screen, 4 attached to the main window.
enum ModoApertura : int {
    AperturaSchermoPrincipale = 0,
    AperturaFinestraPrincipale = 1,
    AperturaLibera = 2,
    AperturaDueSchermi = 3,
    AperturaAgganciata = 4,
};
// The placement in force: 0 while SchermoPrincipaleForzato, else the setting
// (a value outside 0-4 counts as 0, its default).
int ModoAperturaFinestre();

// ---- The ".pos" file: four lines, width, height, top, left ----

// The window's file: the Sys copy when writing or when it exists, else the
// Dati copy; "-2s.pos" instead of ".pos" while SecondoSetPosizioni.
QString NomeFilePos(bool scrittura, const QString& nomeFinestra);
// One line of the file: a decimal integer, or 0 when it does not read as one.
int LeggiRigaPos(const QString& riga);
// The four values (0 each when missing or unreadable); true when the file
// could be opened.
bool LeggiFilePos(const QString& nomeFinestra, rPosForm& pos);
// Writes the file to Sys; with interface scaling on, width and height are
// first multiplied by the factors and rounded. False when it could not be
// written, which callers pass over in silence.
bool ScriviFilePos(const QString& nomeFinestra, const rPosForm& pos, const rFattoriScala& fattori);

// ---- Placement ----

// Places a window read as `pos` (zeros: no stored geometry) by the placement
// `modo`; `finestraPrincipale` when the window placed is the main window
// itself. True when the window was fitted inside the main window because it
// did not fit there as stored (the one case in which LeggiPosForm answers
// true whatever the reading gave).
bool PosizionaFinestra(rPosForm& pos, int modo, bool finestraPrincipale, const MetricheSchermo& schermo);
// Reads the window's file and places it by ModoAperturaFinestre(); the
// reading result, or true in the case above.
bool LeggiPosForm(const QString& nomeFinestra, const MetricheSchermo& schermo, bool finestraPrincipale, rPosForm& pos);
inline bool LeggiPosForm2(const QString& nomeFinestra, const MetricheSchermo& schermo, bool finestraPrincipale,
                          rPosForm& pos)
{
    return LeggiPosForm(nomeFinestra, schermo, finestraPrincipale, pos);
}

// Keeps a placed window, its frame (`cornice`) included, inside `area`, the
// available area of the screen it opens on: first narrowed and lowered to
// the area less the frame, never below `minima`, then moved in. A window
// still larger than the area keeps its frame's top-left corner inside it,
// where the title bar and the window's first controls are.
void AdattaAllArea(rPosForm& pos, const QRect& area, const QMargins& cornice, QSize minima);
// With the interface scaled by the window system (150 %) the screen's area
// and the window's frame are known only in whole scaled pixels, each rounded
// from the device's: the area may end half a scaled pixel past the screen, a
// side of the frame be a third of one wider than told, and a window fitted
// to them ran a device pixel past the screen's edge. Makes both safe for
// AdattaAllArea at the screen's `scala` (device pixels per scaled pixel): an
// edge of the area that may lie past the screen's moves in by a pixel, each
// side of a window's frame grows by one. Unscaled, both stay as given.
void AreaSicura(QRect& area, QMargins& cornice, double scala);

// ---- Interface scaling and storing at close ----

// The factors that undo the scaling: applied size / size after scaling per
// axis (0 for a size of 0).
rFattoriScala CalcolaFattoriScala(QSize applicata, QSize scalata);
// The size as it would be without interface scaling: with ScalaAttiva() each
// side times its factor, rounded; else the size itself.
QSize DimensioneNonScalata(QSize attuale, const rFattoriScala& fattori);
// Stores the geometry at close: only when the window was shown at 300 x 240
// or more and its unscaled size or its position differs from what was
// applied. True when the file was written.
bool SalvaPosForm(const QString& nomeFinestra, const rPosForm& attuale, const rPosForm& GeometriaApplicata,
                  const rFattoriScala& FattoriScala);

} // namespace bralvo
