// The export and import windows into the hooks: the grid export, the text
// import, the machine files and the take-over of earlier versions' data.
// Called once at start-up, before any window exists (app/links.h).
#pragma once

namespace bralvo {

void InstallaCollegamentiScambio();

} // namespace bralvo
