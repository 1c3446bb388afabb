// The optimiser's windows into the optimiser's hooks: the choice of the
// optimisation type and the availability summary. Called once at start-up,
// before any window exists (app/links.h).
#pragma once

namespace bralvo {

void InstallaCollegamentiOttimizzazione();

} // namespace bralvo
