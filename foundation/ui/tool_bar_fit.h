// A tool bar of captioned buttons that keeps every button in view: where the
// window is narrower than the bar at the window's font (long captions of
// some languages, a large interface scale), the captions are written
// smaller, step by step, until every button fits; the bar's overflow menu
// is left for windows too narrow even for the smallest step.
#pragma once

class QToolBar;

namespace bralvo {

// The steps: half a point each, down to three quarters of the window's
// font size.
inline constexpr double PassoCaratteriBarra = 0.5;
inline constexpr double RiduzioneMassimaBarra = 0.75;

// Fits the bar now and whenever it is resized or its buttons change.
void AdattaBarraStrumenti(QToolBar* barra);

} // namespace bralvo
