// The documents' windows into the hooks: the label window on a result grid.
// Called once at start-up, before any window exists (app/links.h).
#pragma once

namespace bralvo {

void InstallaCollegamentiDocumenti();

} // namespace bralvo
