// Window geometry on real windows: reads the screens and the main window for
// the placement rules of foundation/window_geometry.h, applies the placed
// geometry and the interface scaling to a widget when it is shown, and stores
// it when the window is closed. Positions are kept relative to the primary
// screen's corner, so a file written on one layout reads the same way on
// another. Where the platform does not let programs position their windows
// (Wayland), windows keep their stored size and the platform places them.
#pragma once

#include "foundation/window_geometry.h"

#include <QString>

class QWidget;

namespace bralvo {

// The main window the others are placed against, set when it is created.
// Until one is set, the first top-level main window found serves. Setting
// it also starts fitting every window to its screen when shown.
void ImpostaFinestraPrincipale(QWidget* finestra);
QWidget* FinestraPrincipale();

// Whether the platform lets a program move its windows.
bool PosizioniApplicabili();

// The primary screen, the desktop and the main window (when there is none,
// the primary screen stands for it), in placement coordinates.
MetricheSchermo LeggiMetricheSchermo();

// A top-level window's size and position in placement coordinates, both of
// its own area (the frame left out), as ApplicaGeometria applies them.
rPosForm GeometriaFinestra(const QWidget* finestra);
// Gives the window the size, and the position where the platform allows.
void ApplicaGeometria(QWidget* finestra, const rPosForm& pos);
// Fits `pos`, as placed for the window, inside the available area of the
// screen it opens on, the window's frame included (AdattaAllArea); the
// frame of a window not yet framed is taken as the main window's.
void AdattaAlloSchermo(const QWidget* finestra, rPosForm& pos);
// The same for the window as it is now; applied when it changes. Every
// window is fitted this way when shown, once the main window is set.
void AdattaFinestraAlloSchermo(QWidget* finestra);
// With interface scaling on (ScalaAttiva), scales the window and its
// controls (ScalaFinestra) and answers the factors that undo it for its
// size; both 1 when scaling is off.
rFattoriScala ScalaConFattori(QWidget* finestra);

// What a window keeps between showing and closing.
struct StatoPosForm {
    rPosForm GeometriaApplicata;
    rFattoriScala FattoriScala;
};
// When the window is shown: reads and places its stored geometry
// (LeggiPosForm), applies it and scales the window.
StatoPosForm RipristinaPosForm(QWidget* finestra, const QString& nomeFinestra);
// When the window is closed: stores its geometry (SalvaPosForm). Where
// positions cannot be applied the applied position is kept, so that the
// platform's placement does not overwrite the stored one. True when the file
// was written.
bool MemorizzaPosForm(const QWidget* finestra, const QString& nomeFinestra, const StatoPosForm& stato);
// Both, by themselves: the window restores its geometry (and is scaled) when
// it is first shown, and stores it each time it is hidden (closed, or a
// dialog ended).
void RicordaPosForm(QWidget* finestra, const QString& nomeFinestra);

} // namespace bralvo
