// The optimiser's links (see cutting_links.h).
#include "cutting/ui/cutting_links.h"

#include "cutting/ui/availability_window.h"
#include "cutting/ui/optimisation_type_window.h"

namespace bralvo {

void InstallaCollegamentiOttimizzazione()
{
    InstallaFinestraTipoOttimizzazione();
    InstallaFinestraDisponibilita();
}

} // namespace bralvo
