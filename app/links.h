// The links between the program's subsystems: every hook through which one
// subsystem reaches the windows or services of another (the main window's
// materials, cost, parameters, import, export, label, report and help
// windows; the materials table's services; the availability summary; the
// grid, wait, login and calculator windows of the foundation).
//
// Each subsystem's window library installs the hooks it answers through one
// call of the same form (its *_links.h); this calls them all.
//
// Installed once, before any window is created: a window decides at its
// creation which commands it offers from the hooks that are set, so a hook
// set later would leave its commands hidden until some later refresh. A hook
// that reaches a long-lived window finds it when it is used, so the windows
// may be created in any order afterwards.
#pragma once

namespace bralvo {

void InstallaCollegamenti();

} // namespace bralvo
