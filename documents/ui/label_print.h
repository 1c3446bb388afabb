// The two ends of a label run that need the program's windows: the preview
// into the page bitmap the preview window shows, and the printer after its
// print dialog. The run itself is label_run.h.
#pragma once

#include "documents/label_renderer.h"

namespace bralvo {

// Preview: the first sheet into BitmapPagina. Printer: the print dialog
// (printing to a file allowed; nothing happens when it is cancelled), then
// the run on the program's printer. True when something was drawn.
bool AvviaStampaEtichette(bool anteprima, const rOpzioniEtichette& opzioni);

} // namespace bralvo
