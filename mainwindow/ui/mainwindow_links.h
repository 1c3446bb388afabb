// What the main window offers the other subsystems through the hooks: the
// order's totals for the cost analysis, the program's date for the about
// box, the item photos of the plan drawing (the materials' photos), and what
// the print and PDF runs draw (the plans as the window shows them, the
// totals texts).
// Called once at start-up, before any window exists (app/links.h).
#pragma once

namespace bralvo {

void InstallaCollegamentiFinestraPrincipale();

} // namespace bralvo
