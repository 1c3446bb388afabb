// The materials' windows and services into the hooks: the materials window,
// the cost analysis (which reads the order's totals through the main
// window's hook), the item photos, and what the optimiser, the tables and
// the labels ask the materials table. Called once at start-up, before any
// window exists (app/links.h).
#pragma once

namespace bralvo {

void InstallaCollegamentiMateriali();

} // namespace bralvo
