// The report windows into the hooks: the plan summary, the plan catalogue,
// the tabular print (whose "Esporta" goes through the grid export hook) and
// the text print of grids. Called once at start-up, before any window exists
// (app/links.h).
#pragma once

namespace bralvo {

void InstallaCollegamentiStampe();

} // namespace bralvo
